# The help pages and the pictures of the side windows, copied into the program folder.
set(CORVANE_SIDE_FILES)
foreach(n RANGE 0 22)
  list(APPEND CORVANE_SIDE_FILES help/man${n}.rtf)
endforeach()
list(APPEND CORVANE_SIDE_FILES pictures/info.svg pictures/promo.svg pictures/manina.svg)
tarvel_ship_files(TARGET corvane_side_files OUTPUT_DIR ${CORVANE_DIR} SOURCE_DIR ${CORVANE_DATA}
  FILES ${CORVANE_SIDE_FILES})
add_dependencies(corvane corvane_side_files)
