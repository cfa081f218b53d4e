# What Vendaro ships in its program folder (VENDARO_DIR), built from the text sources of
# data/vendaro/ into the one target vendaro_data, on which the executable depends.

# The databases, built from their SQL text; "vds.ini" and "Sist.bak" carry no password. The teams
# database has Corvane's layout and ships the same example teams.
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/vds.ini SQL ${VENDARO_DATA}/vds.sql)
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/Sist.bak SQL ${VENDARO_DATA}/sist.sql)
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/Squadre.mdb
  SQL ${PROJECT_SOURCE_DIR}/data/corvane/squadre.sql PASSWORDS ${VENDARO_PASSWORDS} PASSWORD_KEY teams)
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/arc_vd.mdb
  SQL ${VENDARO_DATA}/arc_vd.sql PASSWORDS ${VENDARO_PASSWORDS} PASSWORD_KEY columns)
# The A4 report's database: its empty template and the copy the report writes over.
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/stama4.bak
  SQL ${VENDARO_DATA}/stama4.sql PASSWORDS ${VENDARO_PASSWORDS} PASSWORD_KEY report)
tarvel_ship_database(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/stama4.mdb
  SQL ${VENDARO_DATA}/stama4.sql PASSWORDS ${VENDARO_PASSWORDS} PASSWORD_KEY report)
tarvel_write_passwords(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/passwords.conf
  PASSWORDS ${VENDARO_PASSWORDS})

# The splash, the help pages, the pictures of the side windows and the templates of the archive
# listings. The product-line picture and
# the help's link pointer are the line's own, the same as Corvane's.
set(VENDARO_FILES pictures/splash.svg pictures/info.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/promo.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/manina.svg
  reports/repcol.rpt ${PROJECT_SOURCE_DIR}/data/corvane/reports/reptms.rpt)
foreach(n RANGE 0 21)
  list(APPEND VENDARO_FILES help/man${n}.rtf)
endforeach()
tarvel_ship_files(TARGET vendaro_data OUTPUT_DIR ${VENDARO_DIR} SOURCE_DIR ${VENDARO_DATA}
  FILES ${VENDARO_FILES})
# The bet-slip picture behind the main window's controls, at the client area's size (10590 x 6780
# twips, 15 twips to a pixel), and the pictures of its buttons in the "icons" folder.
tarvel_ship_picture(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/Schedvdc.jpg
  SVG ${VENDARO_DATA}/pictures/schedvdc.svg WIDTH 706 HEIGHT 452)
file(GLOB VENDARO_ICONS CONFIGURE_DEPENDS ${VENDARO_DATA}/icons/*.svg)
tarvel_ship_files(TARGET vendaro_data OUTPUT_DIR ${VENDARO_DIR}/icons SOURCE_DIR ${VENDARO_DATA}/icons
  FILES ${VENDARO_ICONS})
# The tick of the derived formulas switched on, the line's own picture.
tarvel_ship_picture(TARGET vendaro_data OUTPUT ${VENDARO_DIR}/spun.bmp
  SVG ${PROJECT_SOURCE_DIR}/data/corvane/pictures/spun.svg WIDTH 13 HEIGHT 13)

# The A4 report's template.
tarvel_ship_files(TARGET vendaro_data OUTPUT_DIR ${VENDARO_DIR} SOURCE_DIR ${VENDARO_DATA} FILES reports/repa4.rpt)
# The ten markers of the bet slips, in the "markers" folder, where the display window reads them.
set(VENDARO_MARKERS)
foreach(n RANGE 1 10)
  list(APPEND VENDARO_MARKERS marc${n}.svg)
endforeach()
tarvel_ship_files(TARGET vendaro_data OUTPUT_DIR ${VENDARO_DIR}/markers SOURCE_DIR ${VENDARO_DATA}/markers
  FILES ${VENDARO_MARKERS})

add_dependencies(vendaro vendaro_data)
