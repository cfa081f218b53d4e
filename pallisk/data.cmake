# What Pallisk ships in its program folder (PALLISK_DIR), built from the text sources of
# data/pallisk/ into the one target pallisk_data, on which the executable depends.

# The settings table and the draw archive (example draws), each keyed with its password.
tarvel_ship_database(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/sen8.ini
  SQL ${PALLISK_DATA}/sen8.sql PASSWORDS ${PALLISK_PASSWORDS} PASSWORD_KEY settings)
tarvel_ship_database(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/estraz.mdb
  SQL ${PALLISK_DATA}/estraz.sql PASSWORDS ${PALLISK_PASSWORDS} PASSWORD_KEY archive)
# The sheet report's template database and the report database it is copied over at each report.
tarvel_ship_database(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/stama4.ris
  SQL ${PALLISK_DATA}/stama4.sql PASSWORDS ${PALLISK_PASSWORDS} PASSWORD_KEY report)
tarvel_ship_database(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/stama4.mdb
  SQL ${PALLISK_DATA}/stama4.sql PASSWORDS ${PALLISK_PASSWORDS} PASSWORD_KEY report)
# The dream-book, keyed with the archive's password.
tarvel_ship_database(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/smorfia.mdb
  SQL ${PALLISK_DATA}/smorfia.sql PASSWORDS ${PALLISK_PASSWORDS} PASSWORD_KEY archive)
tarvel_write_passwords(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/passwords.conf
  PASSWORDS ${PALLISK_PASSWORDS})

# The pictures, the help pages, and the animation of the splash and the wait window. The
# product-line picture and the help's link pointer are the line's own, the same as Corvane's.
set(PALLISK_FILES pictures/splash.svg pictures/info.svg pictures/attesa.svg pictures/pallisk.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/promo.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/manina.svg)
foreach(n 0 1 2 3 11 12 13 14 15 16 17 19 20 21)
  list(APPEND PALLISK_FILES help/man${n}.rtf)
endforeach()
tarvel_ship_files(TARGET pallisk_data OUTPUT_DIR ${PALLISK_DIR} SOURCE_DIR ${PALLISK_DATA}
  FILES ${PALLISK_FILES})
tarvel_ship_animation(TARGET pallisk_data OUTPUT ${PALLISK_DIR}/tarvellogo.avi
  SVG ${PALLISK_DATA}/pictures/tarvellogo.svg WIDTH 50 HEIGHT 39 FRAMES 12 FRAME_MS 100)
# The pictures of the toolbar and of the board's side menu in the "icons" folder.
file(GLOB PALLISK_ICONS CONFIGURE_DEPENDS ${PALLISK_DATA}/icons/*.svg)
tarvel_ship_files(TARGET pallisk_data OUTPUT_DIR ${PALLISK_DIR}/icons SOURCE_DIR ${PALLISK_DATA}/icons
  FILES ${PALLISK_ICONS})

# The sheet report's layout and the 14 marks of the bet slips.
tarvel_ship_files(TARGET pallisk_data OUTPUT_DIR ${PALLISK_DIR} SOURCE_DIR ${PALLISK_DATA}/reports
  FILES repa4.rpt)
set(PALLISK_SEGNI)
foreach(n RANGE 1 14)
  list(APPEND PALLISK_SEGNI segno${n}.svg)
endforeach()
tarvel_ship_files(TARGET pallisk_data OUTPUT_DIR ${PALLISK_DIR}/segni SOURCE_DIR ${PALLISK_DATA}/segni
  FILES ${PALLISK_SEGNI})

add_dependencies(pallisk pallisk_data)
