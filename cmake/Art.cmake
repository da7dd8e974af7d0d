# Baking of art and sound sources into ${CMAKE_BINARY_DIR}/assets, under the target cv_assets.
#
# Each sprite, sound and tune is its own custom command that depends on its source, so ninja bakes only what
# changed, in parallel; the atlas is packed once all sprites are baked. Sources are found by globbing art/ and by
# reading art/stock.txt, so a new file or a new line is all it takes to add one.
set(CV_ART_DIR ${CMAKE_SOURCE_DIR}/art)
set(CV_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(CV_BAKED_SPRITES ${CMAKE_BINARY_DIR}/baked/sprites)
set(CV_NODE_MODULES ${CMAKE_SOURCE_DIR}/node_modules)
set(CV_SOUNDFONT /usr/share/sounds/sf3/FluidR3Mono_GM.sf3 CACHE FILEPATH "General MIDI soundfont for the music")
set(CV_DEJAVU_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "Fallback font for names")

if(NOT EXISTS ${CV_NODE_MODULES}/fluentui-emoji/package.json)
  message(FATAL_ERROR "The stock art is not installed (node_modules is missing). Run ./dev setup, "
                      "or npm ci --ignore-scripts in ${CMAKE_SOURCE_DIR}.")
endif()
foreach(required ${CV_SOUNDFONT} ${CV_DEJAVU_FONT})
  if(NOT EXISTS ${required})
    message(FATAL_ERROR "${required} is missing: run ./dev setup to install the packages the bake needs.")
  endif()
endforeach()

set(CV_ASSET_FILES)
set(CV_SPRITE_PNGS)

# One sprite: art source -> baked PNG named by its sprite name.
function(cv_bake_sprite name svg)
  set(png ${CV_BAKED_SPRITES}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND cindervale-bake sprite ${svg} ${png} ${ARGN}
    DEPENDS ${svg} cindervale-bake
    COMMENT "Drawing ${name}"
    VERBATIM)
  set(CV_SPRITE_PNGS ${CV_SPRITE_PNGS} ${png} PARENT_SCOPE)
endfunction()

# Our own drawings: art/sprites/kit/close.svg is "kit/close".
file(GLOB_RECURSE cv_svgs CONFIGURE_DEPENDS RELATIVE ${CV_ART_DIR}/sprites ${CV_ART_DIR}/sprites/*.svg)
list(SORT cv_svgs)
foreach(svg ${cv_svgs})
  string(REGEX REPLACE "\\.svg$" "" name ${svg})
  cv_bake_sprite(${name} ${CV_ART_DIR}/sprites/${svg})
endforeach()

# Stock sprites: "name path-under-node_modules [WIDTHxHEIGHT]", one a line. Icons are drawn at twice their size
# and scaled down, which smooths their edges.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CV_ART_DIR}/stock.txt)
file(STRINGS ${CV_ART_DIR}/stock.txt cv_stock_lines)
set(cv_line_number 0)
foreach(line ${cv_stock_lines})
  math(EXPR cv_line_number "${cv_line_number} + 1")
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  list(LENGTH words count)
  list(GET words 0 name)
  if(count LESS 2 OR count GREATER 3 OR NOT name MATCHES "^[a-z0-9_]+(/[a-z0-9_]+)*$")
    message(FATAL_ERROR "art/stock.txt:${cv_line_number}: want \"folder/name package/path.svg [WxH]\", got \"${line}\"")
  endif()
  list(GET words 1 source)
  set(size 256x256)
  if(count EQUAL 3)
    list(GET words 2 size)
  endif()
  if(source MATCHES "\\.\\." OR NOT EXISTS ${CV_NODE_MODULES}/${source})
    message(FATAL_ERROR "art/stock.txt:${cv_line_number}: ${source} is not in the installed stock art")
  endif()
  if(EXISTS ${CV_ART_DIR}/sprites/${name}.svg)
    message(FATAL_ERROR "art/stock.txt:${cv_line_number}: ${name} is also drawn in art/sprites")
  endif()
  cv_bake_sprite(${name} ${CV_NODE_MODULES}/${source} --size ${size} --supersample 2)
endforeach()

# The atlas: every sprite packed onto pages of up to 4096 x 4096, the pages of art/pages.txt first, then a folder
# to a page where it fits, with borders and pivots from art/sprites.txt.
add_custom_command(
  OUTPUT ${CV_ASSETS_DIR}/atlas.json
  COMMAND cindervale-bake pack ${CV_ASSETS_DIR} ${CV_SPRITE_PNGS} --root ${CV_BAKED_SPRITES}
          --meta ${CV_ART_DIR}/sprites.txt --pages ${CV_ART_DIR}/pages.txt
  DEPENDS ${CV_SPRITE_PNGS} ${CV_ART_DIR}/sprites.txt ${CV_ART_DIR}/pages.txt cindervale-bake
  COMMENT "Packing the atlas"
  VERBATIM)
list(APPEND CV_ASSET_FILES ${CV_ASSETS_DIR}/atlas.json)

# Sound effects: art/sounds/click.txt becomes sounds/click.ogg.
file(GLOB cv_sounds CONFIGURE_DEPENDS ${CV_ART_DIR}/sounds/*.txt)
list(SORT cv_sounds)
foreach(recipe ${cv_sounds})
  get_filename_component(name ${recipe} NAME_WE)
  set(ogg ${CV_ASSETS_DIR}/sounds/${name}.ogg)
  add_custom_command(
    OUTPUT ${ogg}
    COMMAND cindervale-bake sound ${recipe} ${ogg}
    DEPENDS ${recipe} cindervale-bake
    COMMENT "Making sound ${name}"
    VERBATIM)
  list(APPEND CV_ASSET_FILES ${ogg})
endforeach()

# Music: art/music/home.abc becomes music/home.ogg, a seamless loop.
file(GLOB cv_tunes CONFIGURE_DEPENDS ${CV_ART_DIR}/music/*.abc)
list(SORT cv_tunes)
foreach(abc ${cv_tunes})
  get_filename_component(name ${abc} NAME_WE)
  set(ogg ${CV_ASSETS_DIR}/music/${name}.ogg)
  add_custom_command(
    OUTPUT ${ogg}
    COMMAND cindervale-bake tune ${abc} ${ogg} --soundfont ${CV_SOUNDFONT}
    DEPENDS ${abc} cindervale-bake
    COMMENT "Rendering tune ${name}"
    VERBATIM)
  list(APPEND CV_ASSET_FILES ${ogg})
endforeach()

# Fonts: Lilita One for titles and buttons, DejaVu Sans for whatever a player types.
foreach(pair "${CV_NODE_MODULES}/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf|lilita.ttf"
             "${CV_DEJAVU_FONT}|dejavu.ttf")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(
    OUTPUT ${CV_ASSETS_DIR}/fonts/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${CV_ASSETS_DIR}/fonts/${to}
    DEPENDS ${from}
    VERBATIM)
  list(APPEND CV_ASSET_FILES ${CV_ASSETS_DIR}/fonts/${to})
endforeach()

add_custom_target(cv_assets ALL DEPENDS ${CV_ASSET_FILES})

# A labelled picture of every sprite as the atlas holds it: cmake --build build/release --target cv_contact_sheet
add_custom_target(cv_contact_sheet
  COMMAND cindervale-bake sheet ${CV_ASSETS_DIR} ${CMAKE_BINARY_DIR}/contact_sheet.png --font ${CV_DEJAVU_FONT}
  DEPENDS ${CV_ASSETS_DIR}/atlas.json
  BYPRODUCTS ${CMAKE_BINARY_DIR}/contact_sheet.png
  COMMENT "Drawing the contact sheet into ${CMAKE_BINARY_DIR}/contact_sheet.png"
  VERBATIM)
