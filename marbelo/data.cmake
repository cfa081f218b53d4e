# What Marbelo ships in its program folder (MARBELO_DIR), from the text sources of data/marbelo/,
# in the one target marbelo_data: the patterns of consecutive numbers (none excluded at the
# start), the settings "mbprint.ini" (the advice opens at the first start) and the pictures.
tarvel_ship_files(TARGET marbelo_data OUTPUT_DIR ${MARBELO_DIR} SOURCE_DIR ${MARBELO_DATA}
  FILES consec.dat mbprint.ini pictures/splash.svg pictures/marbelo.svg)
add_dependencies(marbelo marbelo_data)
