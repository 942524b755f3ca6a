# The game: the window, its QML views and the C++ that only they need.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
  ${CMAKE_SOURCE_DIR}/src/app/world/*.cpp ${CMAKE_SOURCE_DIR}/src/app/world/*.h)
list(FILTER app_sources EXCLUDE REGEX "/main\\.cpp$")
# Every view, in qml/ and in its folders (a screen may keep its own views in qml/<screen>/).
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/qml/*.qml)
# the shaders of the views' own materials, beside the views that use them
file(GLOB_RECURSE shader_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/qml/*.vert
  ${CMAKE_SOURCE_DIR}/qml/*.frag)

# The view-models below the window are built without QML; their type descriptions go to the
# window's module, which registers them as foreign types (src/app/game_types.h).
qt_extract_metatypes(lumbaroka_core)

# Everything but main() is a library, so the UI tests can build the same screens.
add_library(lumbaroka_app STATIC ${app_sources})
# The street screen's items sit in src/app/world; QML's type registration includes them by name.
target_include_directories(lumbaroka_app PUBLIC ${CMAKE_SOURCE_DIR}/src/app ${CMAKE_SOURCE_DIR}/src/app/world)
target_link_libraries(lumbaroka_app PUBLIC lumbaroka_content Qt6::Quick Qt6::Qml Qt6::QuickControls2 Qt6::Quick3D)
qt_add_qml_module(lumbaroka_app
  URI Lumbaroka
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Lumbaroka
  QML_FILES ${qml_files}
  RESOURCES ${shader_files}
  DEPENDENCIES QtQuick QtQuick3D
  NO_PLUGIN_OPTIONAL)

qt_add_executable(lumbaroka ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(lumbaroka PRIVATE lumbaroka_app lumbaroka_appplugin)
set_target_properties(lumbaroka PROPERTIES OUTPUT_NAME lumbaroka RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
install(TARGETS lumbaroka RUNTIME DESTINATION bin)
