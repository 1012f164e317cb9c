# Plays a map twice over a fresh save folder and compares each run's whole output, byte for
# byte, with its expected file: the first run records the floor, the second starts from that
# record. Takes PLAY, WORKDIR, SAVES (relative to WORKDIR, as the output names it), MAP,
# INPUTS, FIRST and SECOND (the expected files).
file(REMOVE_RECURSE "${WORKDIR}/${SAVES}")
foreach(run FIRST SECOND)
    execute_process(COMMAND "${PLAY}" --save-folder "${SAVES}" "${MAP}" "${INPUTS}"
        WORKING_DIRECTORY "${WORKDIR}"
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${run} run ended with ${status}:\n${output}${errors}")
    endif()
    file(READ "${${run}}" expected)
    if(NOT output STREQUAL expected)
        file(WRITE "${WORKDIR}/${SAVES}-${run}.txt" "${output}")
        message(FATAL_ERROR "${run} run differs from ${${run}} (the output is in "
            "${WORKDIR}/${SAVES}-${run}.txt):\n${output}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORKDIR}/${SAVES}")
