# Fails unless README.md holds every table row of docs/aircraft_model.md as it
# stands there: the rows the model's tests hold the model to are the rows
# the README shows.
#   cmake -DMODEL=docs/aircraft_model.md -DREADME=README.md -P readme_has_model_tables.cmake

cmake_policy(SET CMP0007 NEW)

# The lines of a file as a list; a semicolon inside a line is kept as <semicolon>.
function(read_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

read_lines(${MODEL} model_lines)
read_lines(${README} readme_lines)
set(missing 0)
foreach(line IN LISTS model_lines)
  if(line MATCHES "^\\|")
    list(FIND readme_lines "${line}" found)
    if(found EQUAL -1)
      string(REPLACE "<semicolon>" ";" shown "${line}")
      message("${README}: lacks this row of ${MODEL}: ${shown}")
      math(EXPR missing "${missing} + 1")
    endif()
  endif()
endforeach()
if(missing GREATER 0)
  message(FATAL_ERROR "${README}: ${missing} rows of the aircraft model's tables differ from ${MODEL}")
endif()
