# The application's own icon and its menu entry.
#
# One drawing, assets/app/lumbaroka.svg, is rendered at build time by the same tool as the game's
# icons: the hicolor sizes of a desktop menu, the mipmap densities of an Android launcher, and one
# 256-pixel copy embedded at ":/assets/app/lumbaroka.png" for the window icon. `cmake --install`
# puts the desktop entry and the icons where a Linux desktop looks for them.
include(GNUInstallDirs)

set(app_icon_svg ${CMAKE_SOURCE_DIR}/assets/app/lumbaroka.svg)
set(app_icon_out ${CMAKE_BINARY_DIR}/content/app_icon)
set(app_icon_pngs)

# render_app_icon(<png path> <size>)
function(render_app_icon png size)
  get_filename_component(dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND lumbaroka_icon_render ${app_icon_svg} ${png} ${size}
    DEPENDS ${app_icon_svg} lumbaroka_icon_render
    COMMENT "Rendering the app icon at ${size} px" VERBATIM)
endfunction()

# desktop menu: hicolor theme sizes
foreach(size 48 64 128 256 512)
  set(png ${app_icon_out}/hicolor/${size}x${size}/apps/lumbaroka.png)
  render_app_icon(${png} ${size})
  list(APPEND app_icon_pngs ${png})
  if(LUMBAROKA_APP AND NOT LUMBAROKA_FUZZ)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()

# Android launcher: one ic_launcher.png per screen density
foreach(density mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192)
  string(REPLACE ":" ";" pair ${density})
  list(GET pair 0 name)
  list(GET pair 1 size)
  set(png ${app_icon_out}/android/res/mipmap-${name}/ic_launcher.png)
  render_app_icon(${png} ${size})
  list(APPEND app_icon_pngs ${png})
endforeach()

# the window icon, embedded with the rest of the content
set(app_window_icon ${CMAKE_BINARY_DIR}/content/assets/app/lumbaroka.png)
render_app_icon(${app_window_icon} 256)
set_source_files_properties(${app_window_icon} PROPERTIES GENERATED TRUE)
qt_add_resources(lumbaroka_content "app_icon" PREFIX "/" BASE ${CMAKE_BINARY_DIR}/content FILES ${app_window_icon})

add_custom_target(lumbaroka_app_icons ALL DEPENDS ${app_icon_pngs})

if(LUMBAROKA_APP AND NOT LUMBAROKA_FUZZ)
  install(FILES ${app_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/app/lumbaroka.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
