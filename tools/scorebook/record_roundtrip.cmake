# Reads a seeded match's record (record_match.cmake) back with the scorebook and compares the card
# it prints with the one the game printed; every delivery's striker must be the scoring's, and the
# record must add up by the Laws (scorebook --check).
set(record ${DIR}/match-${SEED}.json)
if(NOT EXISTS ${record} OR NOT EXISTS ${DIR}/card-${SEED}.txt)
  message(FATAL_ERROR "seed ${SEED} was not recorded")
endif()
file(READ ${DIR}/card-${SEED}.txt card)
execute_process(COMMAND ${SCOREBOOK} --card ${record} OUTPUT_VARIABLE read ERROR_VARIABLE errors
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scorebook failed (${rc}): ${errors}")
endif()
if(NOT card STREQUAL read)
  message(FATAL_ERROR "the cards differ\nthe game's:\n${card}\nthe record's:\n${read}")
endif()
execute_process(COMMAND ${SCOREBOOK} ${record} OUTPUT_VARIABLE figures RESULT_VARIABLE rc)
if(NOT figures MATCHES "\"skipped\": *\\[\\]" OR figures MATCHES "\"strike_mismatches\": *[1-9]")
  message(FATAL_ERROR "the record does not follow the game's scoring: ${figures}")
endif()
execute_process(COMMAND ${SCOREBOOK} --check ${record} OUTPUT_VARIABLE faults RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the record does not add up:\n${faults}")
endif()
