# Creates the wine prefix (the first start takes a while) and checks that
# panelhost.exe starts in it. Run with WINEPREFIX and WINEDEBUG set.
execute_process(COMMAND wineboot -i RESULT_VARIABLE boot)
execute_process(COMMAND wineserver -w)
if(NOT boot EQUAL 0)
  message(FATAL_ERROR "wineboot -i failed: ${boot}")
endif()
execute_process(COMMAND ${WINE} ${PANELHOST} --help RESULT_VARIABLE help OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT help EQUAL 0)
  message(FATAL_ERROR "panelhost.exe --help under wine failed (${help}): ${err}")
endif()
