# The main window's needs in the build, included once by the program's CMakeLists.txt after the
# corvane_gui and corvane targets exist (CORVANE_DIR is the program folder):
#   - the team pickers' table model (platform_dbgrid);
#   - the button pictures of data/corvane/icons/, copied into the program folder's "icons"
#     folder, where the main window reads them.
include_guard(GLOBAL)

target_link_libraries(corvane_gui PUBLIC platform_dbgrid)

file(GLOB CORVANE_ICONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/corvane/icons/*.svg)
tarvel_ship_files(TARGET corvane_icons OUTPUT_DIR ${CORVANE_DIR}/icons
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/data/corvane/icons FILES ${CORVANE_ICONS})
add_dependencies(corvane corvane_icons)
