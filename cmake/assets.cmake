# Puts together <build>/assets, which the programs find beside themselves: the JSON resources as they are,
# the art as PNG at twice its native size, the fonts, and the synthesised sounds.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)

function(copy_asset source name)
  add_custom_command(OUTPUT ${ASSET_OUTPUT}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT}/${name})
  set(built_assets ${built_assets} ${ASSET_OUTPUT}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/*.json)
foreach(resource ${resources})
  copy_asset(${ASSET_SOURCE}/${resource} ${resource})
endforeach()

find_file(MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis OTF REQUIRED)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu TTF REQUIRED)
copy_asset(${MAIN_FONT} fonts/main.otf)
copy_asset(${FALLBACK_FONT} fonts/fallback.ttf)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/art/*.svg)
foreach(drawing ${drawings})
  string(REGEX REPLACE "svg$" "png" picture ${ASSET_OUTPUT}/${drawing})
  add_custom_command(OUTPUT ${picture} DEPENDS ${ASSET_SOURCE}/${drawing} COMMENT "Rendering ${drawing}"
    COMMAND ${RSVG_CONVERT} --zoom 2 --output ${picture} ${ASSET_SOURCE}/${drawing})
  list(APPEND built_assets ${picture})
endforeach()

# One run makes every clip, so the first stands for them all.
add_custom_command(OUTPUT ${ASSET_OUTPUT}/sounds/fx_0.wav DEPENDS hexpour-sounds COMMENT "Synthesising the sounds"
  COMMAND hexpour-sounds ${ASSET_OUTPUT}/sounds)
list(APPEND built_assets ${ASSET_OUTPUT}/sounds/fx_0.wav)

add_custom_target(assets DEPENDS ${built_assets})
