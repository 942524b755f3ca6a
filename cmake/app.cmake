# The game: the window, its QML views and the C++ that only they need.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
  ${CMAKE_SOURCE_DIR}/src/app/world/*.cpp ${CMAKE_SOURCE_DIR}/src/app/world/*.h)
# the 3D street's own items and views (src/app/street) are the street module below
list(FILTER app_sources EXCLUDE REGEX "/main\\.cpp$")
# Every view, in qml/ and in its folders (a screen may keep its own views in qml/<screen>/).
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/qml/*.qml)

# The view-models below the window are built without QML; their type descriptions go to the
# window's module, which registers them as foreign types (src/app/game_types.h).
qt_extract_metatypes(lumbaroka_core)

# Everything but main() is a library, so the UI tests can build the same screens.
add_library(lumbaroka_app STATIC ${app_sources})
# The street screen's items sit in src/app/world; QML's type registration includes them by name.
target_include_directories(lumbaroka_app PUBLIC ${CMAKE_SOURCE_DIR}/src/app ${CMAKE_SOURCE_DIR}/src/app/world)
target_link_libraries(lumbaroka_app PUBLIC lumbaroka_content Qt6::Quick Qt6::Qml Qt6::QuickControls2)
# where the street module is found at run time: the build's QML folder, or the installed one
target_compile_definitions(lumbaroka_app PRIVATE LUMBAROKA_BUILD_QML_DIR="${CMAKE_BINARY_DIR}/qml")
qt_add_qml_module(lumbaroka_app
  URI Lumbaroka
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Lumbaroka
  QML_FILES ${qml_files}
  DEPENDENCIES QtQuick
  NO_PLUGIN_OPTIONAL)

# The 3D street: StreetScene and the Quick 3D items it fills (src/app/street) with the views
# that draw them, as the QML module Lumbaroka.Street. It is a shared library and a plugin the
# QML engine loads when the street's window imports it, so only the street screen maps Quick 3D.
# Its code calls the game's (GameScreen, the scene's game logic) from the program that loads it:
# a program using it exports its symbols and holds the whole game logic (lumbaroka_exports_street).
file(GLOB street_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/street/*.cpp ${CMAKE_SOURCE_DIR}/src/app/street/*.h)
add_library(lumbaroka_street SHARED ${street_sources})
target_include_directories(lumbaroka_street PUBLIC ${CMAKE_SOURCE_DIR}/src/app/street
  PRIVATE $<TARGET_PROPERTY:lumbaroka_app,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(lumbaroka_street PRIVATE $<TARGET_PROPERTY:lumbaroka_core,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(lumbaroka_street PUBLIC Qt6::Quick Qt6::Qml Qt6::Quick3D nlohmann_json::nlohmann_json)
set_target_properties(lumbaroka_street PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Lumbaroka/Street
  INSTALL_RPATH "$ORIGIN")
qt_add_qml_module(lumbaroka_street
  URI Lumbaroka.Street
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Lumbaroka/Street
  QML_FILES src/app/street/StreetView3D.qml
  RESOURCES src/app/street/street_lit.vert src/app/street/street_lit.frag
  DEPENDENCIES QtQuick QtQuick3D Lumbaroka)
set_target_properties(lumbaroka_streetplugin PROPERTIES INSTALL_RPATH "$ORIGIN")
# the window's views are compiled knowing the street module's types
add_dependencies(lumbaroka_app lumbaroka_street)

function(lumbaroka_exports_street target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:lumbaroka_core>
    $<TARGET_FILE:lumbaroka_app> "LINKER:--no-whole-archive")
  add_dependencies(${target} lumbaroka_street lumbaroka_streetplugin)
endfunction()

qt_add_executable(lumbaroka ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(lumbaroka PRIVATE lumbaroka_app lumbaroka_appplugin)
set_target_properties(lumbaroka PROPERTIES OUTPUT_NAME lumbaroka RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
lumbaroka_exports_street(lumbaroka)
install(TARGETS lumbaroka RUNTIME DESTINATION bin)
install(TARGETS lumbaroka_street lumbaroka_streetplugin LIBRARY DESTINATION lib/lumbaroka/qml/Lumbaroka/Street)
install(FILES ${CMAKE_BINARY_DIR}/qml/Lumbaroka/Street/qmldir ${CMAKE_BINARY_DIR}/qml/Lumbaroka/Street/lumbaroka_street.qmltypes
  DESTINATION lib/lumbaroka/qml/Lumbaroka/Street)
