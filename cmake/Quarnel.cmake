# Build helpers shared by every folder.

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
  gtest_discover_tests(${Q_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
    PROPERTIES TIMEOUT 300)
endfunction()

# quarnel_bench(NAME <target> SOURCES <files...> LIBS <targets...>)
function(quarnel_bench)
  cmake_parse_arguments(Q "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${Q_NAME} ${Q_SOURCES})
  target_link_libraries(${Q_NAME} PRIVATE ${Q_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/QuarnelResources.cmake)
