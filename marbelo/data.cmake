# What Marbelo ships in its program folder (MARBELO_DIR), from the text sources of data/marbelo/,
# in the one target marbelo_data: the patterns of consecutive numbers (none excluded at the
# start), the settings "mbprint.ini" (the advice opens at the first start), the pictures and the
# six help pages. The product-line picture and the help's link pointer are the line's own, the
# same as Corvane's.
set(MARBELO_FILES consec.dat mbprint.ini pictures/splash.svg pictures/marbelo.svg pictures/info.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/promo.svg
  ${PROJECT_SOURCE_DIR}/data/corvane/pictures/manina.svg)
foreach(n 0 1 2 3 4 5)
  list(APPEND MARBELO_FILES help/man${n}.rtf)
endforeach()
tarvel_ship_files(TARGET marbelo_data OUTPUT_DIR ${MARBELO_DIR} SOURCE_DIR ${MARBELO_DATA}
  FILES ${MARBELO_FILES})
add_dependencies(marbelo marbelo_data)
