# Packs and checks every bundle under content/bundles/ with a key pair made for this run only
# (the publisher's private key never enters the tree).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(key ${OUT}/throwaway-signing-key.pem)
execute_process(COMMAND ${PACK} --new-key ${key} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "pack-bundles --new-key failed")
endif()
execute_process(COMMAND ${PACK} --check --key ${key} ${SOURCE} ${OUT} RESULT_VARIABLE packed)
file(REMOVE ${key})
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "pack-bundles --check failed")
endif()
