# After a gauge's artwork program ran: every bitmap its .rc names is there.
# Usage: cmake -DRC=file.rc -DFROM=folder -DDRAW=name -DFILES=a.bmp|b.bmp -P check_bitmaps_drawn.cmake
# (the files named from FROM, the .rc's folder, in the message)
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}")
    file(RELATIVE_PATH shown "${FROM}" "${file}")
    message(FATAL_ERROR "${RC} names ${shown}, which ${DRAW} does not draw")
  endif()
endforeach()
