# Runs one fuzz target deterministically: -runs and -seed fixed, the kept corpus read only (new
# inputs and any crash go to OUT, emptied first so every run starts from the same state). The
# content files named in CONTENT (split at |) are linked from a folder of their own beside OUT, as
# libFuzzer reads a corpus by folders.
file(REMOVE_RECURSE ${OUT} ${OUT}-content)
file(MAKE_DIRECTORY ${OUT})
set(corpora)
if(EXISTS ${CORPUS})
  list(APPEND corpora ${CORPUS})
endif()
if(CONTENT)
  string(REPLACE "|" ";" content "${CONTENT}")
  file(MAKE_DIRECTORY ${OUT}-content)
  foreach(file IN LISTS content)
    get_filename_component(name ${file} NAME)
    file(CREATE_LINK ${file} ${OUT}-content/${name} SYMBOLIC)
  endforeach()
  list(APPEND corpora ${OUT}-content)
endif()
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -print_final_stats=1 -artifact_prefix=${OUT}/ ${OUT} ${corpora}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "fuzzing ${FUZZER} failed (${result}); the input is in ${OUT}")
endif()
