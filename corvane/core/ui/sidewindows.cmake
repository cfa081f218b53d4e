# The help pages and the pictures of the side windows, copied into the program folder.
set(CORVANE_SIDE_FILES)
foreach(n RANGE 0 22)
  list(APPEND CORVANE_SIDE_FILES help/man${n}.rtf)
endforeach()
list(APPEND CORVANE_SIDE_FILES pictures/info.svg pictures/promo.svg pictures/manina.svg)

set(CORVANE_SIDE_OUTPUTS)
foreach(f ${CORVANE_SIDE_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${CORVANE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CORVANE_DATA}/${f} ${CORVANE_DIR}/${name}
    DEPENDS ${CORVANE_DATA}/${f}
    VERBATIM)
  list(APPEND CORVANE_SIDE_OUTPUTS ${CORVANE_DIR}/${name})
endforeach()
add_custom_target(corvane_side_files ALL DEPENDS ${CORVANE_SIDE_OUTPUTS})
add_dependencies(corvane corvane_side_files)
