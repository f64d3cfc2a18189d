# Runs one fuzz target deterministically: -runs and -seed fixed, the kept corpus read only (new
# inputs and any crash go to OUT, emptied first so every run starts from the same state).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -print_final_stats=1 -artifact_prefix=${OUT}/ ${OUT} ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "fuzzing ${FUZZER} failed (${result}); the input is in ${OUT}")
endif()
