# Run after a test program is linked: lists its GoogleTest suites into a file that the
# program's CTest include file (written by quarnel_add_test_suites) reads, so that CTest runs
# one process per suite instead of one per test.
#   cmake -D PROGRAM=<file> -D WORKING_DIRECTORY=<dir> -D OUTPUT=<file> -P QuarnelTestSuites.cmake
# The file sets quarnel_suites (the suites with at least one enabled test, in the program's
# order) and quarnel_suite_sizes (how many enabled tests each has).

# Leaks at the end of a listing are not what the tests look for; they would only fail the build.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${result}):\n${listing}${errors}")
endif()

# The listing has a line "Suite." per suite (typed and value-parameterised suites carry a
# "Prefix/" or "/N" in the name and may add "  # TypeParam = ..."), then a line "  Test" per
# test (parameterised ones may add "  # GetParam() = ..."). The printed values may hold any
# character, so they go first; what else is not a name cannot be taken for a list separator
# or a bracket of CMake's lists.
string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;\\]" " " listing "${listing}")
string(REGEX REPLACE "\r?\n" ";" lines "${listing}")
set(suites "")
set(sizes "")
set(suite "")
set(size 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    if(suite AND size GREATER 0)
      list(APPEND suites "${suite}")
      list(APPEND sizes ${size})
    endif()
    set(suite "${CMAKE_MATCH_1}")
    set(size 0)
  elseif(suite AND line MATCHES "^  ([A-Za-z_][A-Za-z0-9_/]*)$")
    set(test "${CMAKE_MATCH_1}")
    # gtest runs neither a disabled test nor any test of a disabled suite.
    if(NOT suite MATCHES "^DISABLED_" AND NOT test MATCHES "^DISABLED_")
      math(EXPR size "${size} + 1")
    endif()
  endif()
endforeach()
if(suite AND size GREATER 0)
  list(APPEND suites "${suite}")
  list(APPEND sizes ${size})
endif()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${listing}")
endif()

file(WRITE "${OUTPUT}.new" "set(quarnel_suites \"${suites}\")\nset(quarnel_suite_sizes \"${sizes}\")\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
