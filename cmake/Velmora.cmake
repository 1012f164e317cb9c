# Shared compile settings and the small helpers every area uses to declare its targets.

add_compile_options(-Wall -Wextra -Wpedantic)
# A warning clang gives that GCC leaves out of -Wall, so a GCC build catches it too.
add_compile_options(-Wmismatched-tags)
# The element states compare through a virtual operator== that takes the base state, and
# declare operator!= beside it; the language's later rule for that case (which GCC follows)
# takes the declared comparison without looking at reversed ones, where clang 14 warns.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Wno-ambiguous-reversed-operator)
endif()
# The simulation's f32 results must be the same on every target: no fused multiply-add
# contraction, which GCC applies by default wherever the target has FMA (every ARM64 phone).
add_compile_options(-ffp-contract=off)
if(VELMORA_WERROR)
    add_compile_options(-Werror)
endif()

# The fuzz targets run under AddressSanitizer and UndefinedBehaviorSanitizer; the same build
# runs the whole suite with them.
set(sanitizers ${VELMORA_SANITIZE})
if(VELMORA_FUZZ)
    if(NOT sanitizers)
        set(sanitizers address,undefined)
    elseif(NOT sanitizers MATCHES "address")
        message(FATAL_ERROR "VELMORA_FUZZ needs AddressSanitizer, not ${sanitizers}")
    endif()
endif()
if(sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${sanitizers})
endif()
# Coverage for the fuzzer in every object: a target's inputs mostly reach library code. It
# costs the tests little, and links without the fuzzer (the sanitizer runtime has the hooks);
# only the fuzz targets link the fuzzer itself, with its main.
if(VELMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# velmora_library(name SOURCES ... DEPS ...): one static library of an area.
function(velmora_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${name})
    # Built only where a threaded test links it.
    if(VELMORA_THREADED_ONLY)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# velmora_tests(name SOURCES ... DEPS ... [THREADED]): a GoogleTest executable registered with
# CTest. THREADED tests also run in the ThreadSanitizer build and carry the label "threaded".
function(velmora_tests name)
    cmake_parse_arguments(ARG "THREADED" "" "SOURCES;DEPS" ${ARGN})
    if(VELMORA_THREADED_ONLY AND NOT ARG_THREADED)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    set(labels unit)
    if(ARG_THREADED)
        set(labels threaded)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES LABELS "${labels}")
endfunction()

# velmora_area_tests(name DEPS ... [EXTRA_SOURCES ...] [THREADED_DEPS ...]): the tests of the
# calling folder. Every *Test.cpp joins the program `name`; every *ThreadedTest.cpp joins
# `name`_threaded, which also runs under ThreadSanitizer. EXTRA_SOURCES (shared fixtures) go
# into both.
function(velmora_area_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES;THREADED_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    file(GLOB threaded CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*ThreadedTest.cpp)
    if(threaded)
        list(REMOVE_ITEM sources ${threaded})
    endif()
    if(sources)
        velmora_tests(${name} SOURCES ${sources} ${ARG_EXTRA_SOURCES} DEPS ${ARG_DEPS})
    endif()
    if(threaded)
        velmora_tests(${name}_threaded
            SOURCES ${threaded} ${ARG_EXTRA_SOURCES}
            DEPS ${ARG_DEPS} ${ARG_THREADED_DEPS}
            THREADED)
    endif()
endfunction()
