# cmake -DOBJDUMP=<i686 objdump> -DMODULE=<file> -P check_module_code.cmake
#
# Fails unless a delivered module runs on the machines of the simulator's era:
# every instruction of its code is one the Pentium (P5) has, and its PE header
# is what the Windows 95 and NT 4.0 loaders take (subsystem and OS version 4.0,
# base relocations present, no TLS directory). The message names the module
# and the first offending instruction or field.
get_filename_component(name "${MODULE}" NAME)

execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn "${MODULE}"
  OUTPUT_VARIABLE code ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name}: objdump -d failed: ${error}")
endif()

# Instructions of the Pentium Pro and later: conditional moves, the compares
# that set EFLAGS, fast system calls, and what MMX, SSE and later brought
# (anything on an MMX, XMM, YMM or ZMM register, and the few without one).
set(later_mnemonics "cmov[a-z]+|fcmov[a-z]+|fu?comip?|sysenter|sysexit|rdpmc|fxsave|fxrstor|fisttp[a-z]*")
string(APPEND later_mnemonics "|emms|femms|ldmxcsr|stmxcsr|[slm]fence|clflush|movnti|prefetch[a-z0-9]*")
string(APPEND later_mnemonics "|popcnt|lzcnt|tzcnt|movbe|crc32[a-z]*")
set(later_registers "%[xyz]?mm[0-9]")

string(REPLACE ";" "\\;" code "${code}")
string(REPLACE "\n" ";" lines "${code}")
set(instructions 0)
foreach(line IN LISTS lines)
  # "  62ac1000:\tmnemonic operands"
  if(NOT line MATCHES "^ *([0-9a-f]+):\t([a-z0-9]+)(.*)$")
    continue()
  endif()
  set(address ${CMAKE_MATCH_1})
  set(mnemonic ${CMAKE_MATCH_2})
  set(operands "${CMAKE_MATCH_3}")
  math(EXPR instructions "${instructions} + 1")
  if(mnemonic MATCHES "^(${later_mnemonics})$" OR operands MATCHES "${later_registers}")
    string(STRIP "${mnemonic}${operands}" instruction)
    message(FATAL_ERROR "${name}: first post-Pentium instruction at 0x${address}: ${instruction}")
  endif()
endforeach()
if(instructions EQUAL 0)
  message(FATAL_ERROR "${name}: no code found to check")
endif()

execute_process(COMMAND ${OBJDUMP} -p "${MODULE}"
  OUTPUT_VARIABLE header ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name}: objdump -p failed: ${error}")
endif()

function(expect_field field expected)
  if(NOT header MATCHES "\n${field}\t+([0-9a-fA-F]+)")
    message(FATAL_ERROR "${name}: no ${field} in the PE header")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: ${field} is ${CMAKE_MATCH_1}, want ${expected}")
  endif()
endfunction()
expect_field(MajorOSystemVersion 4)
expect_field(MinorOSystemVersion 0)
expect_field(MajorSubsystemVersion 4)
expect_field(MinorSubsystemVersion 0)

# "Entry 5 <rva> <size> Base Relocation Directory": a DLL that cannot be
# moved fails to load wherever its preferred base is taken.
if(NOT header MATCHES "Entry 5 [0-9a-f]+ ([0-9a-f]+) Base Relocation Directory")
  message(FATAL_ERROR "${name}: no base relocation directory entry in the PE header")
endif()
if(CMAKE_MATCH_1 MATCHES "^0+$")
  message(FATAL_ERROR "${name}: no base relocations")
endif()
# Windows 95 and NT 4.0 give a DLL loaded at run time no TLS of its own.
if(NOT header MATCHES "Entry 9 ([0-9a-f]+) ([0-9a-f]+) Thread Storage Directory")
  message(FATAL_ERROR "${name}: no TLS directory entry in the PE header")
endif()
if(NOT "${CMAKE_MATCH_1}${CMAKE_MATCH_2}" MATCHES "^0+$")
  message(FATAL_ERROR "${name}: has a TLS directory")
endif()

message(STATUS "${name}: ${instructions} instructions, all of the Pentium; PE header for Windows 4.0")
