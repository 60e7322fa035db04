# The `assets` target fills the build folder's assets/ with everything that the game loads.
set(assets_from ${PROJECT_SOURCE_DIR}/assets)
set(assets_to ${CMAKE_BINARY_DIR}/assets)

find_file(TITLE_FONT RobotoSlab-Bold.otf PATHS /usr/share/fonts/opentype/roboto/slab REQUIRED)
find_file(BODY_FONT RobotoCondensed-Bold.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted REQUIRED)

# Sets `name` to the matching files and to a list of them, which changes when one of them is removed.
function(glob_assets name mode)
  file(${mode} files CONFIGURE_DEPENDS ${ARGN})
  file(CONFIGURE OUTPUT ${name}.txt CONTENT "${files}" @ONLY)
  set(${name} ${files} ${CMAKE_CURRENT_BINARY_DIR}/${name}.txt PARENT_SCOPE)
endfunction()

glob_assets(baked_sources GLOB_RECURSE ${assets_from}/art/* ${assets_from}/sound/*)
glob_assets(resources GLOB_RECURSE ${assets_from}/resources/*)
glob_assets(settings GLOB ${assets_from}/*.json)

# The baker itself skips the sheets and clips that have not changed.
add_custom_command(OUTPUT ${assets_to}/.baked
  COMMAND tindlewick-bake ${assets_from} ${assets_to}/baked
  COMMAND ${CMAKE_COMMAND} -E touch ${assets_to}/.baked
  DEPENDS tindlewick-bake ${baked_sources}
  COMMENT "Baking art and sound" VERBATIM)

add_custom_command(OUTPUT ${assets_to}/.copied
  COMMAND ${CMAKE_COMMAND} -DFROM=${assets_from} -DTO=${assets_to} -DTITLE_FONT=${TITLE_FONT} -DBODY_FONT=${BODY_FONT}
          -P ${CMAKE_CURRENT_LIST_DIR}/CopyAssets.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${assets_to}/.copied
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/CopyAssets.cmake ${resources} ${settings} ${TITLE_FONT} ${BODY_FONT}
  COMMENT "Copying resources, settings and fonts" VERBATIM)

add_custom_target(assets ALL DEPENDS ${assets_to}/.baked ${assets_to}/.copied)
