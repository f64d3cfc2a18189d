# Runs the scorebook's check on a record that breaks the Laws and compares the faults it prints
# with the expected ones, line for line.
execute_process(COMMAND ${SCOREBOOK} --check ${MATCH} OUTPUT_VARIABLE faults ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check found nothing wrong:\n${faults}${errors}")
endif()
file(READ ${EXPECTED} expected)
string(STRIP "${faults}" faults)
string(STRIP "${expected}" expected)
if(NOT faults STREQUAL expected)
  message(FATAL_ERROR "faults differ\nexpected:\n${expected}\nactual:\n${faults}")
endif()
