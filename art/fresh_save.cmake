# Writes the my.dat of a fresh game, only when the program folder has none:
# an existing my.dat is the player's progress.
if(NOT EXISTS "${SAVE_FILE}")
    string(ASCII 13 CR)
    set(line_end "${CR}\n")
    file(WRITE "${SAVE_FILE}"
         "sotsugyo${line_end}0${line_end}1${line_end}0${line_end}1${line_end}${line_end}${line_end}${line_end}")
endif()
