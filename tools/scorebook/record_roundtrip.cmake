# Plays one seeded match with --record, reads the record back with the scorebook and compares the
# card it prints with the one the game printed; every delivery's striker must be the scoring's,
# and the record must add up by the Laws (scorebook --check).
set(work ${WORK}/record-${SEED})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${GAME} --content-dir ${CONTENT} --headless --autoplay --brisk ${ARGS} --seed ${SEED}
                  --data-dir ${work}/data --record ${work}/match.json
                OUTPUT_VARIABLE printed ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game failed (${rc})")
endif()
string(FIND "${printed}" "Toss:" at)
if(at LESS 0)
  message(FATAL_ERROR "the game printed no card:\n${printed}")
endif()
string(SUBSTRING "${printed}" ${at} -1 card)
execute_process(COMMAND ${SCOREBOOK} --card ${work}/match.json OUTPUT_VARIABLE read ERROR_VARIABLE errors
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scorebook failed (${rc}): ${errors}")
endif()
if(NOT card STREQUAL read)
  message(FATAL_ERROR "the cards differ\nthe game's:\n${card}\nthe record's:\n${read}")
endif()
execute_process(COMMAND ${SCOREBOOK} ${work}/match.json OUTPUT_VARIABLE figures RESULT_VARIABLE rc)
if(NOT figures MATCHES "\"skipped\": *\\[\\]" OR figures MATCHES "\"strike_mismatches\": *[1-9]")
  message(FATAL_ERROR "the record does not follow the game's scoring: ${figures}")
endif()
execute_process(COMMAND ${SCOREBOOK} --check ${work}/match.json OUTPUT_VARIABLE faults RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the record does not add up:\n${faults}")
endif()
file(REMOVE_RECURSE ${work})
