# The content library: everything the game reads by path, embedded as Qt resources under ":/".
add_library(lumbaroka_content STATIC)
target_link_libraries(lumbaroka_content PUBLIC lumbaroka_core)

# data files, as written
file(GLOB data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/data/*.json)
if(data_files)
  # Uncompressed: the catalog is read at every start, and parsing it from memory is all it costs.
  qt_add_resources(lumbaroka_content "data" PREFIX "/" BASE ${CMAKE_SOURCE_DIR} FILES ${data_files} OPTIONS --no-compress)
endif()

# icons: drawn as SVG, rendered to PNG at build time
file(GLOB icon_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/*.svg)
set(icon_pngs)
foreach(svg ${icon_svgs})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${CMAKE_BINARY_DIR}/content/assets/icons/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND lumbaroka_icon_render ${svg} ${png} 192
    DEPENDS ${svg} lumbaroka_icon_render
    COMMENT "Rendering icon ${name}" VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
if(icon_pngs)
  set_source_files_properties(${icon_pngs} PROPERTIES GENERATED TRUE)
  qt_add_resources(lumbaroka_content "icons" PREFIX "/" BASE ${CMAKE_BINARY_DIR}/content FILES ${icon_pngs})
endif()

# fonts, fetched by the set-up script (never committed); without them the default font is used
set(font_files)
foreach(f Nunito-ExtraBold.ttf Nunito-SemiBold.ttf)
  if(EXISTS ${LUMBAROKA_FONT_DIR}/${f})
    configure_file(${LUMBAROKA_FONT_DIR}/${f} ${CMAKE_BINARY_DIR}/content/assets/fonts/${f} COPYONLY)
    list(APPEND font_files ${CMAKE_BINARY_DIR}/content/assets/fonts/${f})
  endif()
endforeach()
if(font_files)
  # stored as they are, so the font database reads them where they lie in the program
  qt_add_resources(lumbaroka_content "fonts" PREFIX "/" BASE ${CMAKE_BINARY_DIR}/content FILES ${font_files} OPTIONS --no-compress)
else()
  message(WARNING "Nunito not found in ${LUMBAROKA_FONT_DIR}: the game will use the default font (run scripts/setup.sh)")
endif()

# translations: Qt Linguist tables keyed by the Indonesian source texts. Each part of the game
# keeps its English texts in its own table under i18n/en/; lrelease merges them into one.
file(GLOB ts_en CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/i18n/en/*.ts)
if(ts_en)
  set(qm_en ${CMAKE_BINARY_DIR}/content/i18n/lumbaroka_en.qm)
  add_custom_command(OUTPUT ${qm_en}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/content/i18n
    COMMAND Qt6::lrelease -silent ${ts_en} -qm ${qm_en}
    DEPENDS ${ts_en} COMMENT "Compiling the English table" VERBATIM)
  set_source_files_properties(${qm_en} PROPERTIES GENERATED TRUE)
  qt_add_resources(lumbaroka_content "i18n" PREFIX "/" BASE ${CMAKE_BINARY_DIR}/content FILES ${qm_en})
endif()
