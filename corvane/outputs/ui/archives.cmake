# The archive windows (teams and winning columns), their listings and warnings, included once by
# the program's CMakeLists.txt after the corvane_gui and corvane targets exist. The report
# templates (the listings' and the A4 report's) go into the program folder.
target_sources(corvane_gui PRIVATE
  outputs/ui/ArchiveListing.cpp
  outputs/ui/ArchiveWindow.cpp
  outputs/ui/frmcol.cpp
  outputs/ui/frmmsg.cpp
  outputs/ui/frmprcol.cpp
  outputs/ui/frmprtms.cpp
  outputs/ui/frmteams.cpp
  outputs/ui/ArchiveListing.h
  outputs/ui/ArchiveWindow.h
  outputs/ui/frmcol.h
  outputs/ui/frmmsg.h
  outputs/ui/frmprcol.h
  outputs/ui/frmprtms.h
  outputs/ui/frmteams.h)
target_link_libraries(corvane_gui PUBLIC platform_dbgrid platform_report)

set(CORVANE_REPORTS)
foreach(name repa4.rpt repcol.rpt reptms.rpt)
  add_custom_command(OUTPUT ${CORVANE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CORVANE_DATA}/reports/${name} ${CORVANE_DIR}/${name}
    DEPENDS ${CORVANE_DATA}/reports/${name}
    VERBATIM)
  list(APPEND CORVANE_REPORTS ${CORVANE_DIR}/${name})
endforeach()
add_custom_target(corvane_reports ALL DEPENDS ${CORVANE_REPORTS})
add_dependencies(corvane corvane_reports)
