# Creates the wine prefix (the first start takes a while), makes it draw
# "Courier New" and "Arial" in their metric-compatible Liberation faces, as the
# native host does, and checks that panelhost.exe starts in it. Run with
# WINEPREFIX and WINEDEBUG set.
execute_process(COMMAND wineboot -i RESULT_VARIABLE boot)
if(NOT boot EQUAL 0)
  message(FATAL_ERROR "wineboot -i failed: ${boot}")
endif()
# Wine's font replacements: a face asked for by the first name is drawn in the second.
foreach(pair "Courier New=Liberation Mono" "Arial=Liberation Sans")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 face)
  list(GET pair 1 replacement)
  execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\Fonts\\Replacements" /v ${face} /t REG_SZ
                          /d ${replacement} /f
                  RESULT_VARIABLE added OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT added EQUAL 0)
    message(FATAL_ERROR "cannot set wine's font replacement ${face} -> ${replacement} (${added}): ${err}")
  endif()
endforeach()
execute_process(COMMAND wineserver -w)
execute_process(COMMAND ${WINE} ${PANELHOST} --help RESULT_VARIABLE help OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT help EQUAL 0)
  message(FATAL_ERROR "panelhost.exe --help under wine failed (${help}): ${err}")
endif()
