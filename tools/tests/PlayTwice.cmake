# Plays a map twice over a fresh save folder and checks each run's output: the first run
# records the floor, the second starts from that record. One test, so it holds however often
# it is run. Takes PLAY, SAVES, MAP, INPUTS, FIRST and SECOND (regular expressions).
file(REMOVE_RECURSE "${SAVES}")
foreach(run FIRST SECOND)
    execute_process(COMMAND "${PLAY}" --save-folder "${SAVES}" "${MAP}" "${INPUTS}"
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${run} run ended with ${status}:\n${output}${errors}")
    endif()
    if(NOT output MATCHES "${${run}}")
        message(FATAL_ERROR "${run} run does not match\n  ${${run}}\n${output}")
    endif()
    message(STATUS "${run} run:\n${output}")
endforeach()
file(REMOVE_RECURSE "${SAVES}")
