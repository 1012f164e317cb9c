# Plays every floor the floor builder lists with its route, through the play tool (and, given
# VELMORA, the desktop program offscreen), each over a fresh save folder: each must be won.
# Takes FLOORBUILDER, PLAY, MAPS (the build's maps folder), INPUTS (the routes' folder), SAVES
# and, optionally, VELMORA, EVERY (play every EVERYth floor only) and SHARD of SHARDS (of those,
# only every SHARDSth from the SHARDth, so that several runs share the spread). An endless climb is never
# won (its route's 30 levels are checked by the route test), and the climbs are played in the
# desktop's arcade scene by the arcade scene test, not as story floors here.
execute_process(COMMAND "${FLOORBUILDER}" --list OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "floorbuilder --list ended with ${status}")
endif()
if(NOT EVERY)
    set(EVERY 1)
endif()
if(NOT SHARDS)
    set(SHARDS 1)
    set(SHARD 0)
endif()
set(kept 0)
string(REPLACE "\n" ";" lines "${listing}")
set(index 0)
set(played 0)
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    math(EXPR keep "${index} % ${EVERY}")
    math(EXPR index "${index} + 1")
    if(NOT keep EQUAL 0)
        continue()
    endif()
    math(EXPR shard "${kept} % ${SHARDS}")
    math(EXPR kept "${kept} + 1")
    if(NOT shard EQUAL SHARD)
        continue()
    endif()
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 path)
    list(GET fields 2 name)
    if(path MATCHES "^arcade/ascendo_.*_endless\\.map$")
        continue()
    endif()
    file(REMOVE_RECURSE "${SAVES}/${name}")
    execute_process(COMMAND "${PLAY}" --save-folder "${SAVES}/${name}" "${MAPS}/${path}"
        "${INPUTS}/${name}.inputs" OUTPUT_VARIABLE output ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT output MATCHES "the floor is won")
        message(FATAL_ERROR "play ${path} with its route ended with ${status}:\n${output}${errors}")
    endif()
    if(VELMORA AND NOT path MATCHES "^arcade/ascendo_")
        file(REMOVE_RECURSE "${SAVES}/${name}-desktop")
        execute_process(COMMAND "${VELMORA}" --floor "${MAPS}/${path}"
            --inputs "${INPUTS}/${name}.inputs" --pictures "${SAVES}/${name}-pictures"
            --save-folder "${SAVES}/${name}-desktop"
            OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT output MATCHES "the floor was won")
            message(FATAL_ERROR "velmora ${path} with its route ended with ${status}:\n${output}${errors}")
        endif()
    endif()
    math(EXPR played "${played} + 1")
endforeach()
message(STATUS "${played} floors won")
