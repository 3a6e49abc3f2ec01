# Build helpers shared by every folder.
set(QUARNEL_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# quarnel_library(NAME <target> [DEPS <targets...>])
# A static library of the .cpp files in the calling folder (its tests/ folder left out).
# Its headers are included from the repository root ("tolvek/sys/geometry/point2d.h").
function(quarnel_library)
  cmake_parse_arguments(Q "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${Q_NAME} STATIC ${srcs})
    target_include_directories(${Q_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${Q_NAME} PUBLIC ${Q_DEPS})
  else()
    add_library(${Q_NAME} INTERFACE)
    target_include_directories(${Q_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${Q_NAME} INTERFACE ${Q_DEPS})
  endif()
endfunction()

# quarnel_tests(NAME <target> LIBS <targets...>)
# One GoogleTest program from the calling folder's tests/*.cpp, registered with CTest.
function(quarnel_tests)
  cmake_parse_arguments(Q "" "NAME" "LIBS" ${ARGN})
  if(NOT QUARNEL_TESTS)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${Q_NAME} ${srcs})
  target_include_directories(${Q_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${Q_NAME} PRIVATE ${Q_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  quarnel_add_test_suites(${Q_NAME})
endfunction()

# quarnel_add_test_suites(<target> [PROPERTIES <name> <value>...])
# Registers a GoogleTest program with CTest as one test per suite, "<target>.<Suite>", that
# runs the suite's tests in one process (--gtest_filter=<Suite>.*): starting a test process
# (sanitizers, fonts, the window layer) costs more than most tests take. The suites are
# listed each time the program is linked (QuarnelTestSuites.cmake); until then the program
# shows as one failing test "<target>_NOT_BUILT". Each suite runs in the calling folder's
# tests/ folder, may take up to 600 s, and is scheduled by its count of tests until CTest
# has timed it; PROPERTIES adds to or overrides these test properties.
function(quarnel_add_test_suites target)
  cmake_parse_arguments(Q "" "" "PROPERTIES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D WORKING_DIRECTORY=${dir}
      -D OUTPUT=${suites_file} -P ${QUARNEL_CMAKE_DIR}/QuarnelTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # A changed listing script relinks the program, so that its suites are listed again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUARNEL_CMAKE_DIR}/QuarnelTestSuites.cmake)

  set(properties WORKING_DIRECTORY ${dir} TIMEOUT 600 ${Q_PROPERTIES})
  set(property_text "")
  while(properties)
    list(POP_FRONT properties name value)
    string(APPEND property_text " ${name} [==[${value}]==]")
  endwhile()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"if(EXISTS [==[${suites_file}]==])
  include([==[${suites_file}]==])
  foreach(suite size IN ZIP_LISTS quarnel_suites quarnel_suite_sizes)
    add_test(\"${target}.\${suite}\" [==[$<TARGET_FILE:${target}>]==] \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${target}.\${suite}\" PROPERTIES COST \${size}${property_text})
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# quarnel_bench(NAME <target> SOURCES <files...> LIBS <targets...>)
function(quarnel_bench)
  cmake_parse_arguments(Q "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${Q_NAME} ${Q_SOURCES})
  target_link_libraries(${Q_NAME} PRIVATE ${Q_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/QuarnelResources.cmake)

# quarnel_plugin(NAME <target> OUTPUT_NAME <file name> SOURCES <files...> [LIBS <targets...>]
#                [DIRECTORY <folder>])
# A plug-in module "<file name>.kvx": a shared object that links its own copy of the
# plug-ins' build of the library (tolvek_plugin), binds its own symbols first, so that its
# globals stay its own even where the host or another module defines the same names, and
# exports EntryPoint alone. It lands in the program folder unless DIRECTORY names another
# (test modules must not sit where the host looks for plug-ins).
function(quarnel_plugin)
  cmake_parse_arguments(Q "" "NAME;OUTPUT_NAME;DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_library(${Q_NAME} MODULE ${Q_SOURCES})
  set_target_properties(${Q_NAME} PROPERTIES PREFIX "" SUFFIX ".kvx" OUTPUT_NAME ${Q_OUTPUT_NAME})
  if(Q_DIRECTORY)
    set_target_properties(${Q_NAME} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${Q_DIRECTORY})
  endif()
  target_include_directories(${Q_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${Q_NAME} PRIVATE ${Q_LIBS} tolvek_plugin)
  set(exports ${QUARNEL_CMAKE_DIR}/plugin_exports.map)
  target_link_options(${Q_NAME} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined -Wl,--version-script=${exports})
  set_property(TARGET ${Q_NAME} APPEND PROPERTY LINK_DEPENDS ${exports})
endfunction()
