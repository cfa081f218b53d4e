# What Mindvault ships in its program folder (MINDVAULT_DIR), built from the text sources of
# data/mindvault/ into the one target mindvault_data, on which the executable depends.

# The four effects and the music, written from their descriptions; the music lasts 151.5 s, just
# under the 152 s after which the game's music loop plays it again.
foreach(effect click clear win lose)
  tarvel_ship_sound(TARGET mindvault_data OUTPUT ${MINDVAULT_DIR}/${effect}.wav
    SOURCE ${MINDVAULT_DATA}/sounds/${effect}.txt)
endforeach()
tarvel_ship_sound(TARGET mindvault_data OUTPUT ${MINDVAULT_DIR}/cheers.mid
  SOURCE ${MINDVAULT_DATA}/music/cheers.txt)

# The skin of the window: frame sides of the main and the side panels and their bodies, stretched
# to the panel's width.
foreach(picture mainleft:27 mainright:27 panelleft:23 panelright:23 mainbody:3 panelbody:3)
  string(REPLACE ":" ";" picture ${picture})
  list(GET picture 0 name)
  list(GET picture 1 width)
  tarvel_ship_picture(TARGET mindvault_data OUTPUT ${MINDVAULT_DIR}/${name}.bmp
    SVG ${MINDVAULT_DATA}/pictures/${name}.svg WIDTH ${width} HEIGHT 300)
endforeach()
# The about icon, the maker's icon, the menu's and the about box's button pictures.
foreach(picture about:32:32 brevant:32:32 giveup:16:16 help:16:16 logs:16:16 options:16:16 exit:13:11
    close:16:16 readme:16:16)
  string(REPLACE ":" ";" picture ${picture})
  list(GET picture 0 name)
  list(GET picture 1 width)
  list(GET picture 2 height)
  tarvel_ship_picture(TARGET mindvault_data OUTPUT ${MINDVAULT_DIR}/${name}.png
    SVG ${MINDVAULT_DATA}/pictures/${name}.svg WIDTH ${width} HEIGHT ${height})
endforeach()

# The read-me and the help, shown inside the game.
tarvel_ship_files(TARGET mindvault_data OUTPUT_DIR ${MINDVAULT_DIR} SOURCE_DIR ${MINDVAULT_DATA}
  FILES readme.txt mindvault.html)

add_dependencies(mindvault mindvault_data)
