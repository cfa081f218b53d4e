# The main window's needs in the build, included once by the program's CMakeLists.txt after the
# corvane_gui and corvane targets exist (CORVANE_DIR is the program folder):
#   - the team pickers' table model (platform_dbgrid);
#   - the button pictures of data/corvane/icons/, copied into the program folder's "icons"
#     folder, where the main window reads them.
include_guard(GLOBAL)

target_link_libraries(corvane_gui PUBLIC platform_dbgrid)

file(GLOB CORVANE_ICONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/corvane/icons/*.svg)
set(CORVANE_ICON_OUTPUTS "")
foreach(icon IN LISTS CORVANE_ICONS)
  get_filename_component(name ${icon} NAME)
  add_custom_command(OUTPUT ${CORVANE_DIR}/icons/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${CORVANE_DIR}/icons/${name}
    DEPENDS ${icon}
    VERBATIM)
  list(APPEND CORVANE_ICON_OUTPUTS ${CORVANE_DIR}/icons/${name})
endforeach()
add_custom_target(corvane_icons ALL DEPENDS ${CORVANE_ICON_OUTPUTS})
add_dependencies(corvane corvane_icons)
