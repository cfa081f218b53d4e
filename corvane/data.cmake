# What Corvane ships in its program folder (CORVANE_DIR), built from the text sources of
# data/corvane/ into the one target corvane_data, on which the executable depends.

# The databases, built from their SQL text and keyed with their passwords, and the passwords file.
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/ttc.ini
  SQL ${CORVANE_DATA}/ttc.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY settings)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/sist.bak
  SQL ${CORVANE_DATA}/sist.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY work)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/sist.mdb
  SQL ${CORVANE_DATA}/sist.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY work)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/stampa.bak
  SQL ${CORVANE_DATA}/stampa.sql)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/stampa.mdb
  SQL ${CORVANE_DATA}/stampa.sql)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/Squadre.mdb
  SQL ${CORVANE_DATA}/squadre.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY teams)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/stama4.bak
  SQL ${CORVANE_DATA}/stama4.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY report)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/stama4.mdb
  SQL ${CORVANE_DATA}/stama4.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY report)
tarvel_ship_database(TARGET corvane_data OUTPUT ${CORVANE_DIR}/colonne.mdb
  SQL ${CORVANE_DATA}/colonne.sql PASSWORDS ${CORVANE_PASSWORDS} PASSWORD_KEY columns)
tarvel_write_passwords(TARGET corvane_data OUTPUT ${CORVANE_DIR}/passwords.conf
  PASSWORDS ${CORVANE_PASSWORDS})

# The prepared reduced systems, checked and built from their text tables.
file(GLOB CORVANE_SISRID CONFIGURE_DEPENDS ${CORVANE_DATA}/sisridsw/*.txt)
add_custom_command(OUTPUT ${CORVANE_DIR}/sisridsw.mdb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DIR}
  COMMAND mksisrid ${CORVANE_DATA}/sisridsw ${CORVANE_DIR}/sisridsw.mdb
  DEPENDS mksisrid ${CORVANE_SISRID}
  COMMENT "Checking and building sisridsw.mdb"
  VERBATIM)
add_custom_target(corvane_sisrid DEPENDS ${CORVANE_DIR}/sisridsw.mdb)
add_dependencies(corvane_data corvane_sisrid)

# The help pages, the pictures of the splash and the side windows, the report templates of the
# listings and the A4 report.
set(CORVANE_FILES pictures/splash.svg pictures/info.svg pictures/promo.svg pictures/manina.svg
  reports/repa4.rpt reports/repcol.rpt reports/reptms.rpt)
foreach(n RANGE 0 22)
  list(APPEND CORVANE_FILES help/man${n}.rtf)
endforeach()
tarvel_ship_files(TARGET corvane_data OUTPUT_DIR ${CORVANE_DIR} SOURCE_DIR ${CORVANE_DATA}
  FILES ${CORVANE_FILES})
# The tick of the derived formulas switched on.
tarvel_ship_picture(TARGET corvane_data OUTPUT ${CORVANE_DIR}/spun.bmp
  SVG ${CORVANE_DATA}/pictures/spun.svg WIDTH 13 HEIGHT 13)
# The main window's button pictures, in the "icons" folder, and the ten markers of the bet slips,
# in the "markers" folder, where the windows read them.
file(GLOB CORVANE_ICONS CONFIGURE_DEPENDS ${CORVANE_DATA}/icons/*.svg)
tarvel_ship_files(TARGET corvane_data OUTPUT_DIR ${CORVANE_DIR}/icons SOURCE_DIR ${CORVANE_DATA}/icons
  FILES ${CORVANE_ICONS})
set(CORVANE_MARKERS)
foreach(n RANGE 1 10)
  list(APPEND CORVANE_MARKERS marc${n}.svg)
endforeach()
tarvel_ship_files(TARGET corvane_data OUTPUT_DIR ${CORVANE_DIR}/markers SOURCE_DIR ${CORVANE_DATA}/markers
  FILES ${CORVANE_MARKERS})

add_dependencies(corvane corvane_data)
