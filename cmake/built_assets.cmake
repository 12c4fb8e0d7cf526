# Assets that the build makes or copies. The game looks here for whatever assets/ does not hold.

set(BRAKKAN_BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(built_assets ALL)

find_file(BRAKKAN_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
configure_file(${BRAKKAN_FONT} ${BRAKKAN_BUILT_ASSETS}/fonts/LeagueSpartan-Bold.otf COPYONLY)

find_file(BRAKKAN_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-league-spartan NO_DEFAULT_PATH)
if(BRAKKAN_FONT_LICENCE)
    configure_file(${BRAKKAN_FONT_LICENCE} ${BRAKKAN_BUILT_ASSETS}/fonts/LICENCE COPYONLY)
endif()
