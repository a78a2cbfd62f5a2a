# cmake -DGENERATOR=... -DTABLE=committed.cpp -DOUT=fresh.cpp -P CheckTable.cmake: fails when the
# committed table differs from the one the generator writes now. The first line, which names
# the ICU version, is not compared: a newer ICU that spells every character alike changes nothing.
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed (${result})")
endif()
file(READ ${TABLE} committed)
file(READ ${OUT} fresh)
string(REGEX REPLACE "^[^\n]*\n" "" committed "${committed}")
string(REGEX REPLACE "^[^\n]*\n" "" fresh "${fresh}")
if(NOT committed STREQUAL fresh)
  message(FATAL_ERROR "${TABLE} is not what this machine's ICU gives (${OUT}): spray names "
                      "would change. Run tools/update-name-table and mention the change.")
endif()
