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

# lld, where installed, links the large test programs of the sanitizer builds several times
# faster than the system linker.
find_program(VELMORA_LLD ld.lld)
if(VELMORA_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# A test program's time goes into the code it drives, which keeps its build's optimisation;
# the tests' own code is most of what a build compiles, and compiles two to three times
# faster unoptimised. No fuzz target reaches it, so it carries no fuzzer coverage either.
set(velmora_test_compile_options -O0)
if(VELMORA_FUZZ)
    list(APPEND velmora_test_compile_options -fno-sanitize=fuzzer-no-link)
endif()

# GoogleTest, GoogleMock and the standard headers the tests use are half of a test file's
# compile under GCC: every test program reads them from one precompiled header. The target
# that makes it defines nothing but what GoogleTest needs, since a precompiled header is
# refused where a macro it was made with is missing.
function(velmora_test_precompiled_headers)
    if(TARGET velmora_test_headers)
        return()
    endif()
    add_library(velmora_test_headers OBJECT ${PROJECT_SOURCE_DIR}/testsupport/PrecompiledTestHeaders.cpp)
    target_compile_options(velmora_test_headers PRIVATE ${velmora_test_compile_options})
    # ccache can keep objects made with the header only when it holds no time stamp.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(velmora_test_headers PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    target_link_libraries(velmora_test_headers PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(velmora_test_headers PRIVATE
        <gmock/gmock.h> <gtest/gtest.h>
        <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional>
        <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <thread>
        <unordered_map> <utility> <vector>)
endfunction()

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

# velmora_tests(name SOURCES ... DEPS ... [THREADED] [COST seconds]): a GoogleTest executable
# registered with CTest. THREADED tests also run in the ThreadSanitizer build and carry the
# label "threaded". A program holding tests that run for tens of seconds gives their COST, so
# that a run with no timings of its own yet starts them first instead of waiting on them last.
function(velmora_tests name)
    cmake_parse_arguments(ARG "THREADED" "COST" "SOURCES;DEPS" ${ARGN})
    if(VELMORA_THREADED_ONLY AND NOT ARG_THREADED)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${velmora_test_compile_options})
    velmora_test_precompiled_headers()
    target_precompile_headers(${name} REUSE_FROM velmora_test_headers)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    set(labels unit)
    if(ARG_THREADED)
        set(labels threaded)
    endif()
    set(cost 0)
    if(ARG_COST)
        set(cost ${ARG_COST})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES LABELS "${labels}" COST ${cost})
endfunction()

# velmora_area_tests(name DEPS ... [EXTRA_SOURCES ...] [THREADED_DEPS ...] [COST seconds]
# [THREADED_COST seconds]): the tests of the calling folder. Every *Test.cpp joins the program
# `name`; every *ThreadedTest.cpp joins `name`_threaded, which also runs under
# ThreadSanitizer. EXTRA_SOURCES (shared fixtures) go into both.
function(velmora_area_tests name)
    cmake_parse_arguments(ARG "" "COST;THREADED_COST" "DEPS;EXTRA_SOURCES;THREADED_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    file(GLOB threaded CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*ThreadedTest.cpp)
    if(threaded)
        list(REMOVE_ITEM sources ${threaded})
    endif()
    if(sources)
        velmora_tests(${name} SOURCES ${sources} ${ARG_EXTRA_SOURCES} DEPS ${ARG_DEPS}
            COST ${ARG_COST})
    endif()
    if(threaded)
        velmora_tests(${name}_threaded
            SOURCES ${threaded} ${ARG_EXTRA_SOURCES}
            DEPS ${ARG_DEPS} ${ARG_THREADED_DEPS}
            THREADED COST ${ARG_THREADED_COST})
    endif()
endfunction()
