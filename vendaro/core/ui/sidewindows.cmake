# The side windows of the main window (settings, help, information, product line), included once
# by the program's CMakeLists.txt after the vendaro_gui and vendaro targets exist: their sources,
# the shared windows they are made from, and what they read from the program folder: the help
# pages and the pictures. The product-line picture and the help's link pointer are the line's
# own, the same as Corvane's.
include_guard(GLOBAL)

target_sources(vendaro_gui PRIVATE
  core/ui/SideWindows.cpp
  core/ui/frmhelp.cpp
  core/ui/frminfo.cpp
  core/ui/frmopt.cpp
  core/ui/frmpromo.cpp
  core/ui/SideWindows.h
  core/ui/frmhelp.h
  core/ui/frminfo.h
  core/ui/frmopt.h
  core/ui/frmpromo.h)
target_link_libraries(vendaro_gui PUBLIC platform_sidewin)

set(VENDARO_SIDE_FILES pictures/info.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/promo.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/manina.svg)
foreach(n RANGE 0 21)
  list(APPEND VENDARO_SIDE_FILES help/man${n}.rtf)
endforeach()
tarvel_ship_files(TARGET vendaro_side_files OUTPUT_DIR ${VENDARO_DIR} SOURCE_DIR ${VENDARO_DATA}
  FILES ${VENDARO_SIDE_FILES})
add_dependencies(vendaro vendaro_side_files)
