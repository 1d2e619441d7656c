# A target that links `prelude` starts each source from prelude.h, compiled once. That saves a third of a build.
#
# CMake's own precompiled headers would trip clang-tidy and ccache. This one lies apart from its header, earlier on
# the include path, where only GCC's compiling pass looks for it: every other tool just reads the header.
add_library(prelude INTERFACE)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()

add_library(prelude_object OBJECT cmake/prelude.h)
set_source_files_properties(cmake/prelude.h PROPERTIES LANGUAGE CXX COMPILE_OPTIONS "-x;c++-header")
set_target_properties(prelude_object PROPERTIES CXX_COMPILER_LAUNCHER "" EXPORT_COMPILE_COMMANDS OFF)
target_link_libraries(prelude_object PRIVATE fmt::fmt)

set(compiled ${PROJECT_BINARY_DIR}/prelude)
file(MAKE_DIRECTORY ${compiled})
add_custom_target(prelude_compiled COMMENT "Placing the prelude"
  COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_OBJECTS:prelude_object> ${compiled}/prelude.h.gch)
add_dependencies(prelude_compiled prelude_object)

add_dependencies(prelude prelude_compiled)
target_link_libraries(prelude INTERFACE fmt::fmt)
target_include_directories(prelude INTERFACE ${compiled} ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(prelude INTERFACE "SHELL:-include prelude.h")
