# cmake -DGENERATOR=... -DTABLE=committed.cpp -DOUT=fresh.cpp -P CheckTable.cmake: fails when the
# committed table differs from the one the generator writes now. The first line, which names
# the ICU version, is not compared: a newer ICU that spells every character alike changes nothing.
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed (${result})")
endif()
file(READ ${TABLE} committed)
file(READ ${OUT} fresh)
# (REGEX REPLACE would take "^" anew after each match, and drop every line.)
foreach(table committed fresh)
  string(FIND "${${table}}" "\n" first_end)
  math(EXPR rest "${first_end} + 1")
  string(SUBSTRING "${${table}}" ${rest} -1 ${table})
endforeach()
if(NOT committed STREQUAL fresh)
  message(FATAL_ERROR "${TABLE} is not what this machine's ICU gives (${OUT}): spray names "
                      "would change. Run tools/update-name-table and mention the change.")
endif()
