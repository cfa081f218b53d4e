# What Fendril ships in its program folder (FENDRIL_DIR), built from the text sources of
# data/fendril/ into the one target fendril_data, on which the executable depends.

# The work databases carry no password; the draw archive (invented example draws) is keyed.
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/sviluppo.mdb SQL ${FENDRIL_DATA}/sviluppo.sql)
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/vincite.mdb SQL ${FENDRIL_DATA}/vincite.sql)
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/spoglio.mdb SQL ${FENDRIL_DATA}/spoglio.sql)
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/tabulato.mdb SQL ${FENDRIL_DATA}/tabulato.sql)
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/statistiche.mdb SQL ${FENDRIL_DATA}/statistiche.sql)
# The dream-book (our own entries, at least one for every number) is keyed.
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/smorfia.mdb
  SQL ${FENDRIL_DATA}/smorfia.sql PASSWORDS ${FENDRIL_PASSWORDS} PASSWORD_KEY smorfia)
tarvel_ship_database(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/lotto1.mdb
  SQL ${FENDRIL_DATA}/lotto1.sql PASSWORDS ${FENDRIL_PASSWORDS} PASSWORD_KEY lotto)
tarvel_write_passwords(TARGET fendril_data OUTPUT ${FENDRIL_DIR}/passwords.conf
  PASSWORDS ${FENDRIL_PASSWORDS})

# The scheme library: the integral systems generated, the reduced ones from their text rows,
# every guarantee checked before the file is written.
file(GLOB FENDRIL_SCHEMI CONFIGURE_DEPENDS ${FENDRIL_DATA}/schemi/*.txt)
add_custom_command(OUTPUT ${FENDRIL_DIR}/dbschemi.mdb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FENDRIL_DIR}
  COMMAND mkschemi ${FENDRIL_DATA}/schemi ${FENDRIL_DIR}/dbschemi.mdb ${FENDRIL_PASSWORDS} schemi
  DEPENDS mkschemi ${FENDRIL_SCHEMI} ${FENDRIL_PASSWORDS}
  COMMENT "Checking and building the scheme library dbschemi.mdb"
  VERBATIM)
add_custom_target(fendril_data_schemi DEPENDS ${FENDRIL_DIR}/dbschemi.mdb)
add_dependencies(fendril_data fendril_data_schemi)

# The splash picture, the two pointer pictures, the information window's picture and the help
# pages; the product-line picture is the line's own, the same as Corvane's.
tarvel_ship_files(TARGET fendril_data OUTPUT_DIR ${FENDRIL_DIR} SOURCE_DIR ${FENDRIL_DATA}
  FILES pictures/splash.svg pictures/normal.svg pictures/pressed.svg pictures/info.svg
  help/intro.rtf help/principale.rtf help/compilazione.rtf help/statistiche.rtf help/smorfia.rtf
  help/stampa.rtf)
tarvel_ship_files(TARGET fendril_data OUTPUT_DIR ${FENDRIL_DIR} SOURCE_DIR ${PROJECT_SOURCE_DIR}/data/corvane
  FILES pictures/promo.svg)

# The report templates of the win check's summary and of the play report.
tarvel_ship_files(TARGET fendril_data OUTPUT_DIR ${FENDRIL_DIR} SOURCE_DIR ${FENDRIL_DATA}
  FILES reports/spoglio.rpt reports/tabulato.rpt reports/tabula1.rpt reports/tabula2.rpt)

add_dependencies(fendril fendril_data)
