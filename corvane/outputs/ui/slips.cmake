# The bet-slip window in the build, included once by the program's CMakeLists.txt after the
# corvane_gui and corvane targets exist (CORVANE_DIR is the program folder): its sources, the
# printer object, and the ten marker pictures of data/corvane/markers/, copied into the program
# folder's "markers" folder, where the window reads them.
include_guard(GLOBAL)

target_sources(corvane_gui PRIVATE
  outputs/ui/frmprnsc.cpp
  outputs/ui/frmprnsc.h)
target_link_libraries(corvane_gui PUBLIC corvane_outputs platform_print platform_dbgrid)

set(CORVANE_MARKER_OUTPUTS "")
foreach(n RANGE 1 10)
  set(marker ${PROJECT_SOURCE_DIR}/data/corvane/markers/marc${n}.svg)
  add_custom_command(OUTPUT ${CORVANE_DIR}/markers/marc${n}.svg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DIR}/markers
    COMMAND ${CMAKE_COMMAND} -E copy ${marker} ${CORVANE_DIR}/markers/marc${n}.svg
    DEPENDS ${marker}
    VERBATIM)
  list(APPEND CORVANE_MARKER_OUTPUTS ${CORVANE_DIR}/markers/marc${n}.svg)
endforeach()
add_custom_target(corvane_markers ALL DEPENDS ${CORVANE_MARKER_OUTPUTS})
add_dependencies(corvane corvane_markers)
