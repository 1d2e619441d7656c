# `cmake --install build --prefix DIR` gives a game that runs from DIR, wherever that is moved.
install(TARGETS hexpour DESTINATION bin)
install(DIRECTORY ${ASSET_OUTPUT}/ DESTINATION share/hexpour)
install(FILES app/hexpour.desktop DESTINATION share/applications)
install(FILES ${ASSET_SOURCE}/art/icon/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexpour.svg)
