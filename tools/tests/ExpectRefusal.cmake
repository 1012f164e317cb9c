# Runs a tool that must refuse what it is given: passes when the tool exits with status 2 and
# its error output matches ERRORS. A run that fails any other way, a crash or a timeout
# included, does not pass. Takes COMMAND (the tool and its arguments, a list) and ERRORS (a
# regular expression).
execute_process(COMMAND ${COMMAND}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status STREQUAL "2")
    message(FATAL_ERROR "exit status ${status}, not 2:\n${output}${errors}")
endif()
if(NOT errors MATCHES "${ERRORS}")
    message(FATAL_ERROR "the error output does not match\n  ${ERRORS}\n${errors}")
endif()
