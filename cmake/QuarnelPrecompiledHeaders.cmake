# Precompiled headers of the test, TSan and fuzz trees: the standard headers (and GoogleTest)
# that nearly every object reads are compiled once per tree instead of once per object, a
# second or more of each compile under the sanitizers. One header for each kind of object, as
# GCC and clang take a precompiled header only with the settings it was made with: the test
# programs (-fPIE), the fuzz targets (-fPIE, -fsanitize=fuzzer) and the libraries (-fPIC).
# A target reuses the one made for all (REUSE_FROM) and records its path in QUARNEL_PCH_HEADER
# (quarnel_path_definitions puts it before a header of its own). A test object whose libraries
# add flags that change the header (-pthread, with pango and cairo, defines _REENTRANT) reads
# the headers as before: GCC says so (-Winvalid-pch) and goes on; such a library takes a header
# made with -pthread.

# Clang's own commands, as CMake writes them, name the header behind -Xclang, where the
# compiler cache leaves the path absolute, so that a clone in another folder finds none of
# the objects that use it. The driver's -include-pch is a path the cache makes relative to
# the checkout. The compiled header gets a name that neither the driver nor the cache looks
# for beside an -include (.pch, .gch, .pth): the header's own compile includes the header
# text, and would otherwise be handed the compiled header it is about to replace.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_PCH_EXTENSION .ast)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE> -include <PCH_HEADER>)
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -include <PCH_HEADER> -x c++-header)
endif()

# quarnel_test_precompiled_headers(<target>)
# With QUARNEL_TEST_PCH, a test program's sources start from one precompiled header of
# GoogleTest and the standard headers that most tests include.
option(QUARNEL_TEST_PCH "Compile the test programs against one precompiled header" OFF)
function(quarnel_test_precompiled_headers target)
  quarnel_program_precompiled_header(${target} quarnel_test_pch
    LIBS GTest::gtest SETUP quarnel_test_compile_options
    HEADERS <gtest/gtest.h> <algorithm> <cmath> <cstdint> <filesystem> <fstream> <functional>
      <memory> <string> <vector>)
endfunction()

# quarnel_fuzz_precompiled_headers(<target>)
# With QUARNEL_TEST_PCH, a fuzz target's source starts from one precompiled header of the
# standard headers that the targets and their harness (fuzz/fuzz_support.h) include, made with
# the targets' own -fsanitize=fuzzer, as clang takes a header only with its users' settings.
function(quarnel_fuzz_precompiled_headers target)
  quarnel_program_precompiled_header(${target} quarnel_fuzz_pch OPTIONS -fsanitize=fuzzer
    HEADERS <algorithm> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
      <functional> <map> <memory> <string> <string_view> <system_error> <utility> <vector>)
endfunction()

# quarnel_program_precompiled_header(<target> <header target> HEADERS <headers...>
#   [OPTIONS <flags...>] [LIBS <targets...>] [SETUP <function>])
# With QUARNEL_TEST_PCH, an executable's sources (-fPIE) reuse the header target made for all
# programs of its kind, made the first time with the flags, the libraries' include paths and
# the setup function (called with the header target) that its programs are compiled with.
function(quarnel_program_precompiled_header target name)
  if(NOT QUARNEL_TEST_PCH)
    return()
  endif()
  cmake_parse_arguments(Q "" "SETUP" "HEADERS;OPTIONS;LIBS" ${ARGN})
  if(NOT TARGET ${name})
    quarnel_precompiled_header_target(${name} -fPIE ${Q_HEADERS})
    target_compile_options(${name} PRIVATE ${Q_OPTIONS})
    target_link_libraries(${name} PRIVATE ${Q_LIBS})
    if(Q_SETUP)
      cmake_language(CALL ${Q_SETUP} ${name})
    endif()
  endif()
  quarnel_reuse_precompiled_header(${target} ${name})
endfunction()

# quarnel_precompiled_headers()
# Runs once, at the end of the top-level CMakeLists.txt. With QUARNEL_LIBRARY_PCH, every
# library of C++ sources (static, shared, module or object) starts from one precompiled header
# of the standard headers that most library sources include. A source that reads a header of
# its build's paths (quarnel_path_definitions) reads the precompiled header itself, before
# that one: CMake would name it last, after the declarations, where GCC no longer takes it.
option(QUARNEL_LIBRARY_PCH "Compile the libraries against one precompiled header" OFF)
function(quarnel_precompiled_headers)
  quarnel_collect_targets(${PROJECT_SOURCE_DIR} targets)
  if(QUARNEL_LIBRARY_PCH)
    quarnel_library_precompiled_headers("${targets}")
  endif()
  foreach(target IN LISTS targets)
    get_target_property(header ${target} QUARNEL_PCH_HEADER)
    get_target_property(users ${target} QUARNEL_PATH_USERS)
    if(header AND users)
      set_source_files_properties(${users} TARGET_DIRECTORY ${target} PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON OBJECT_DEPENDS "${header};${header}${CMAKE_PCH_EXTENSION}")
    endif()
  endforeach()
endfunction()

function(quarnel_library_precompiled_headers targets)
  set(headers <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory>
    <ostream> <string> <string_view> <unordered_map> <utility> <vector>)
  quarnel_precompiled_header_target(quarnel_library_pch -fPIC ${headers})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(header ${target} QUARNEL_PCH_HEADER)
    get_target_property(sources ${target} SOURCES)
    if(header OR NOT sources MATCHES "\\.cpp(;|$)" OR sources MATCHES "\\.c(;|$)")
      continue()
    endif()
    # A library whose packages' compile flags carry -pthread (pango, cairo) compiles with
    # _REENTRANT defined, and GCC refuses a header made without it; it says so in its
    # CMakeLists (QUARNEL_PTHREAD_FLAGS) and takes a header made with -pthread.
    get_target_property(pthread ${target} QUARNEL_PTHREAD_FLAGS)
    if(pthread)
      if(NOT TARGET quarnel_library_pthread_pch)
        quarnel_precompiled_header_target(quarnel_library_pthread_pch "-fPIC;-pthread" ${headers})
      endif()
      quarnel_reuse_precompiled_header(${target} quarnel_library_pthread_pch)
    else()
      quarnel_reuse_precompiled_header(${target} quarnel_library_pch)
    endif()
  endforeach()
endfunction()

# quarnel_precompiled_header_target(<name> <-fPIE or -fPIC, and -pthread> <headers...>)
# An object library whose one job is to compile the headers, with the flags of its users.
function(quarnel_precompiled_header_target name code)
  set(source ${CMAKE_BINARY_DIR}/${name}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Made by CMake: the object that carries a precompiled header.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF QUARNEL_NO_UNITY ON)
  target_compile_options(${name} PRIVATE ${code})
  # Clang records the time of each file that the header is made from, which the compiler
  # cache refuses, and its absolute path, which a clone in another folder handed the header
  # by the cache does not have. Relocatable, the header names the files in the build folder
  # relative to its system root, which each tree's compiles set to their own build folder
  # (quarnel_cache_precompiled_headers).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -relocatable-pch")
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # Where CMake writes the header that its users' compiles name with -include.
  get_target_property(binary_dir ${name} BINARY_DIR)
  set_target_properties(${name} PROPERTIES
    QUARNEL_PCH_HEADER ${binary_dir}/CMakeFiles/${name}.dir/cmake_pch.hxx)
  quarnel_cache_precompiled_headers(${name})
endfunction()

function(quarnel_reuse_precompiled_header target from)
  target_precompile_headers(${target} REUSE_FROM ${from})
  get_target_property(header ${from} QUARNEL_PCH_HEADER)
  set_target_properties(${target} PROPERTIES QUARNEL_PCH_HEADER ${header})
  quarnel_cache_precompiled_headers(${target})
endfunction()

# The compiler cache takes a compile that makes or uses a precompiled header only when told
# that the header's macros and time stamps need not be hashed apart. Clang reads a relocatable
# header's files from its system root (-isysroot, which on Linux moves no search path): this
# tree's build folder, given through the driver's environment, as the cache would hash the
# folder's path in an option and keep the clones apart; the header's contents are hashed all
# the same.
function(quarnel_cache_precompiled_headers target)
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  set(settings "")
  if(launcher)
    list(APPEND settings CCACHE_SLOPPINESS=pch_defines,time_macros)
  else()
    set(launcher "")
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND settings "CCC_OVERRIDE_OPTIONS=# +-isysroot${CMAKE_BINARY_DIR}")
  endif()
  if(settings)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "env;${settings};${launcher}")
  endif()
endfunction()
