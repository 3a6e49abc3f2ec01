# The thread tree's programs built from their thread suites alone (tools/tsan).
#
# QUARNEL_THREAD_SUITES lists "<program>=<gtest filter>" entries. quarnel_thread_suites() runs
# at the end of the top-level CMakeLists.txt, before the precompiled headers and the batches
# are laid out, and leaves each such program only the sources that its filter's suites need:
# a test file (one with a TEST-style macro) stays when one of its TEST, TEST_F, TEST_P or
# INSTANTIATE_TEST_SUITE_P lines is of one of the suites, a file with no test in it (a
# fixture, a helper, a test environment) always stays. The filter then runs exactly the tests
# it runs in the whole program, as gtest's own macros are the only way tests are written here.
# A suite that no source defines fails the configure, so a renamed or moved
# suite cannot leave the thread tree quietly testing less. The test tree sets no entry and
# keeps its programs whole.
set(QUARNEL_THREAD_SUITES "" CACHE STRING
  "Test programs built from some of their suites only: <program>=<Suite.*:Suite.Test...> entries")

function(quarnel_thread_suites)
  foreach(entry IN LISTS QUARNEL_THREAD_SUITES)
    if(NOT entry MATCHES "^([A-Za-z0-9_]+)=(.+)$")
      message(FATAL_ERROR "QUARNEL_THREAD_SUITES: \"${entry}\" is not <program>=<filter>")
    endif()
    set(target ${CMAKE_MATCH_1})
    string(REPLACE ":" ";" patterns "${CMAKE_MATCH_2}")
    if(NOT TARGET ${target})
      message(FATAL_ERROR "QUARNEL_THREAD_SUITES: no program ${target}")
    endif()
    set(suites "")
    foreach(pattern IN LISTS patterns)
      # Only positive patterns of whole suite names say which files hold the tests.
      if(NOT pattern MATCHES "^([A-Za-z0-9_]+/)?([A-Za-z_][A-Za-z0-9_]*)(/[0-9]+)?\\.([A-Za-z0-9_/]+|\\*)$")
        message(FATAL_ERROR "QUARNEL_THREAD_SUITES: ${target}: \"${pattern}\" names no one suite")
      endif()
      list(APPEND suites ${CMAKE_MATCH_2})
    endforeach()
    list(REMOVE_DUPLICATES suites)
    quarnel_thread_suites_sources(${target} "${suites}")
  endforeach()
endfunction()

# Keeps of the target's sources those that the suites need (see above).
function(quarnel_thread_suites_sources target suites)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(kept "")
  set(named "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
    # Generated sources (the resources) and headers are not tests.
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$" OR NOT EXISTS ${file})
      list(APPEND kept ${source})
      continue()
    endif()
    file(READ ${file} text)
    if(NOT text MATCHES "(^|\n)[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\\(|INSTANTIATE_(TYPED_)?TEST_SUITE_P[ \t]*\\(")
      list(APPEND kept ${source})
      continue()
    endif()
    set(keep FALSE)
    foreach(suite IN LISTS suites)
      if(text MATCHES "(TEST(_F|_P)?|TYPED_TEST(_P)?|TYPED_TEST_SUITE(_P)?)[ \t\n]*\\([ \t\n]*${suite}[ \t\n]*,"
         OR text MATCHES "INSTANTIATE_(TYPED_)?TEST_SUITE_P[ \t\n]*\\([ \t\n]*[A-Za-z0-9_]*[ \t\n]*,[ \t\n]*${suite}[ \t\n]*,")
        set(keep TRUE)
        list(APPEND named ${suite})
      endif()
    endforeach()
    if(keep)
      list(APPEND kept ${source})
    endif()
  endforeach()
  foreach(suite IN LISTS suites)
    if(NOT suite IN_LIST named)
      message(FATAL_ERROR "QUARNEL_THREAD_SUITES: no source of ${target} defines the suite ${suite}")
    endif()
  endforeach()
  list(LENGTH sources all)
  list(LENGTH kept left)
  message(STATUS "${target}: ${left} of ${all} sources hold or serve the suites ${suites}")
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()
