# Runs matchstats on one record and compares its lines with the expected ones.
execute_process(COMMAND ${TOOL} ${MATCH} OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "matchstats failed (${rc}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "figures differ\nexpected:\n${expected}\nactual:\n${actual}")
endif()
