# Build helpers shared by every folder.
set(QUARNEL_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
# Runs a command on a virtual X display of its own (quarnel_add_test_suites' DRIVES_WINDOWS).
set(QUARNEL_ON_OWN_DISPLAY ${CMAKE_CURRENT_LIST_DIR}/../tools/on_own_display)

# quarnel_collect_targets(<dir> <out>): every target made in <dir> and the folders below it.
function(quarnel_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    quarnel_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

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

# quarnel_module_libraries(<module>)
# A plug-in module's two static libraries, which its folders fill. <module>_members holds its
# folders up to the members' rank (tools/layering/folder_order.txt) and is what the fuzz targets
# link alone; <module>_core adds the calculations, editors, commands and windows, which the
# members reach only through what the module's entry hands them. The core needs no window, so
# its tests run without a display, and the module's plug-in links it. Host and document are
# reached only through their interfaces, so the plug-ins' build of the library (tolvek_plugin)
# serves both and their tests alike.
function(quarnel_module_libraries module)
  foreach(lib ${module}_core ${module}_members)
    add_library(${lib} STATIC)
    target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC tolvek_plugin)
  endforeach()
  target_link_libraries(${module}_core PUBLIC ${module}_members)
endfunction()

# quarnel_tests(NAME <target> LIBS <targets...> [DRIVES_WINDOWS])
# One GoogleTest program from the calling folder's tests/*.cpp, registered with CTest;
# DRIVES_WINDOWS as for quarnel_add_test_suites.
function(quarnel_tests)
  cmake_parse_arguments(Q "DRIVES_WINDOWS" "NAME" "LIBS" ${ARGN})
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
  if(Q_DRIVES_WINDOWS)
    quarnel_add_test_suites(${Q_NAME} DRIVES_WINDOWS)
  else()
    quarnel_add_test_suites(${Q_NAME})
  endif()
endfunction()

# quarnel_add_test_suites(<target> [DRIVES_WINDOWS] [PROPERTIES <name> <value>...])
# Registers a GoogleTest program with CTest as one test per suite, "<target>.<Suite>", that
# runs the suite's tests in one process (--gtest_filter=<Suite>.*): starting a test process
# (sanitizers, fonts, the window layer) costs more than most tests take. A program that
# drives no window runs its small suites together, neighbours in the program's order, until
# a process has about 20 tests or 8 suites ("<target>.<Suite>+<Suite>+..."): a sanitized
# test process takes almost half a second to start and end, which on two cores was a third
# of the tests' time. The suites are
# listed each time the program is linked (QuarnelTestSuites.cmake); until then the program
# shows as one failing test "<target>_NOT_BUILT". Each suite runs in the calling folder's
# tests/ folder, may take up to 600 s, and is scheduled by its count of tests until CTest
# has timed it; PROPERTIES adds to or overrides these test properties.
#
# This is the one place that says which suites use the X display. A program marked
# DRIVES_WINDOWS runs each suite on a virtual display of its own (tools/on_own_display), so
# that one suite's windows, pointer, focus and OpenGL drawing never reach another's; its
# suites carry the label "windows" (tools/test treats their reruns apart). Every other suite
# runs with DISPLAY unset, on the layer's display-less driver: it can reach no display, and
# one that needs windows on a display fails or skips where it would otherwise have shared one.
function(quarnel_add_test_suites target)
  cmake_parse_arguments(Q "DRIVES_WINDOWS" "" "PROPERTIES" ${ARGN})
  quarnel_test_compile_options(${target})
  quarnel_test_precompiled_headers(${target})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D WORKING_DIRECTORY=${dir}
      -D OUTPUT=${suites_file} -P ${QUARNEL_CMAKE_DIR}/QuarnelTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # A changed listing script relinks the program, so that its suites are listed again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUARNEL_CMAKE_DIR}/QuarnelTestSuites.cmake)

  set(launcher "")
  if(Q_DRIVES_WINDOWS)
    set(launcher "[==[${QUARNEL_ON_OWN_DISPLAY}]==] ")
    set(properties WORKING_DIRECTORY ${dir} TIMEOUT 600 LABELS windows ${Q_PROPERTIES})
  else()
    set(properties WORKING_DIRECTORY ${dir} TIMEOUT 600 ENVIRONMENT_MODIFICATION DISPLAY=unset: ${Q_PROPERTIES})
  endif()
  set(property_text "")
  while(properties)
    list(POP_FRONT properties name value)
    string(APPEND property_text " ${name} [==[${value}]==]")
  endwhile()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  if(Q_DRIVES_WINDOWS)
    # Each suite on a display of its own.
    set(group_tests 1)
    set(group_suites 1)
  else()
    set(group_tests 20)
    set(group_suites 8)
  endif()
  file(GENERATE OUTPUT ${include_file} CONTENT
"if(EXISTS [==[${suites_file}]==])
  include([==[${suites_file}]==])
  list(LENGTH quarnel_suites quarnel_left)
  set(quarnel_name \"\")
  set(quarnel_filter \"\")
  set(quarnel_cost 0)
  set(quarnel_count 0)
  foreach(suite size IN ZIP_LISTS quarnel_suites quarnel_suite_sizes)
    if(quarnel_count EQUAL 0)
      set(quarnel_name \"\${suite}\")
      set(quarnel_filter \"\${suite}.*\")
    else()
      string(APPEND quarnel_name \"+\${suite}\")
      string(APPEND quarnel_filter \":\${suite}.*\")
    endif()
    math(EXPR quarnel_cost \"\${quarnel_cost} + \${size}\")
    math(EXPR quarnel_count \"\${quarnel_count} + 1\")
    math(EXPR quarnel_left \"\${quarnel_left} - 1\")
    if(quarnel_cost GREATER_EQUAL ${group_tests} OR quarnel_count GREATER_EQUAL ${group_suites} OR quarnel_left EQUAL 0)
      add_test(\"${target}.\${quarnel_name}\" ${launcher}[==[$<TARGET_FILE:${target}>]==] \"--gtest_filter=\${quarnel_filter}\")
      set_tests_properties(\"${target}.\${quarnel_name}\" PROPERTIES COST \${quarnel_cost}${property_text})
      set(quarnel_cost 0)
      set(quarnel_count 0)
    endif()
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# quarnel_test_compile_options(<target>)
# How a test program's own sources, and the precompiled header they read, are compiled in a
# sanitized tree. AddressSanitizer checks every access of the tests' code through a call into
# its runtime instead of writing the check out at each access (GCC does so by itself only in
# functions of 7 000 accesses or more): the same checks, reported the same way, for some 8 %
# less of the test objects' compile, the largest part of a cold build. The code the tests
# spend their time in is the libraries', which keep the checks written out; the tests ran no
# slower for it.
function(quarnel_test_compile_options target)
  if(QUARNEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE --param=asan-instrumentation-with-call-threshold=0)
  endif()
endfunction()

# quarnel_bench(NAME <target> SOURCES <files...> LIBS <targets...>)
function(quarnel_bench)
  cmake_parse_arguments(Q "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${Q_NAME} ${Q_SOURCES})
  target_link_libraries(${Q_NAME} PRIVATE ${Q_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/QuarnelResources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/QuarnelPrecompiledHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/QuarnelThreadSuites.cmake)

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

# quarnel_path_definitions(<target> [HEADERS <headers...>] DEFINITIONS <NAME>=<string literal>...)
# Strings that name a path of this clone or of its build tree. As compile definitions they
# would differ from clone to clone, so a fresh clone would find none of the objects that see
# them in the compiler cache. Each becomes instead a constant of one small generated source
# of the target (the only object that differs between clones), and the target's sources that
# name it, or include one of HEADERS that does, see NAME as that constant through a generated
# header of declarations alone, included before their first line. NAME stays usable as a
# string (an array of char, or of wchar_t for an L"" literal), but not glued to another
# literal. The sources are read when CMake runs: a source that starts to use one of the
# names needs a new CMake run (a new source in a globbed folder brings one by itself).
function(quarnel_path_definitions target)
  cmake_parse_arguments(Q "" "" "HEADERS;DEFINITIONS" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE file)
    if(EXISTS ${file} AND file MATCHES "\\.(cpp|cc|c)$")
      list(APPEND files ${file})
    endif()
  endforeach()
  # A target may call this more than once: each call has files of its own.
  get_property(calls TARGET ${target} PROPERTY QUARNEL_PATH_CALLS)
  if(NOT calls)
    set(calls 0)
  endif()
  math(EXPR calls "${calls} + 1")
  set_property(TARGET ${target} PROPERTY QUARNEL_PATH_CALLS ${calls})
  set(stem ${CMAKE_CURRENT_BINARY_DIR}/quarnel_paths/${target}_${calls})
  # One header for all calls, so that a source is given one header to include.
  get_property(declarations TARGET ${target} PROPERTY QUARNEL_PATH_DECLARATIONS)
  get_property(macros TARGET ${target} PROPERTY QUARNEL_PATH_MACROS)
  get_property(header TARGET ${target} PROPERTY QUARNEL_PATH_HEADER)
  if(NOT header)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/quarnel_paths/${target}.h)
    set_property(TARGET ${target} PROPERTY QUARNEL_PATH_HEADER ${header})
  endif()
  set(constants "")
  set(all_users "")
  foreach(definition IN LISTS Q_DEFINITIONS)
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${definition}")
    string(LENGTH "${name}" name_length)
    math(EXPR value_start "${name_length} + 1")
    string(SUBSTRING "${definition}" ${value_start} -1 value)
    if(value MATCHES "^L\"")
      set(type wchar_t)
    elseif(value MATCHES "^\"")
      set(type char)
    else()
      message(FATAL_ERROR "quarnel_path_definitions: ${name} of ${target} is not a string literal")
    endif()
    set(word "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
    # Headers that name it: their includers count as users.
    set(includes "")
    foreach(header IN LISTS Q_HEADERS)
      cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
      file(STRINGS ${path} named REGEX "${word}")
      if(named)
        cmake_path(GET path FILENAME leaf)
        string(REPLACE "." "\\." leaf "${leaf}")
        list(APPEND includes "#include \"([^\"]*/)?${leaf}\"")
      endif()
    endforeach()
    set(users "")
    foreach(file IN LISTS files)
      file(STRINGS ${file} named REGEX "${word}")
      foreach(include IN LISTS includes)
        if(NOT named)
          file(STRINGS ${file} named REGEX "${include}")
        endif()
      endforeach()
      if(named)
        list(APPEND users ${file})
      endif()
    endforeach()
    if(users)
      list(APPEND all_users ${users})
      string(APPEND declarations "extern const ${type} ${name}[];\n")
      # The macro names itself: the preprocessor does not expand it a second time.
      string(APPEND macros "#define ${name} ::quarnel_paths::${name}\n")
      string(APPEND constants "extern const ${type} ${name}[];\nconst ${type} ${name}[] = ${value};\n")
    endif()
  endforeach()
  if(NOT all_users)
    return()
  endif()
  list(REMOVE_DUPLICATES all_users)
  set_property(TARGET ${target} PROPERTY QUARNEL_PATH_DECLARATIONS "${declarations}")
  set_property(TARGET ${target} PROPERTY QUARNEL_PATH_MACROS "${macros}")
  # Written only when it changes, so that a new CMake run rebuilds nothing.
  file(WRITE ${header}.new
    "// Made by CMake (quarnel_path_definitions): the paths of this build, declared.\n#pragma once\nnamespace quarnel_paths {\n${declarations}}\n${macros}")
  file(COPY_FILE ${header}.new ${header} ONLY_IF_DIFFERENT)
  # Generated, as a value may name a target's file ($<TARGET_FILE:...>).
  file(GENERATE OUTPUT ${stem}.cpp CONTENT
    "// Made by CMake (quarnel_path_definitions): the paths of this build.\nnamespace quarnel_paths {\n${constants}}\n")
  set_source_files_properties(${stem}.cpp TARGET_DIRECTORY ${target} PROPERTIES GENERATED TRUE)
  target_sources(${target} PRIVATE ${stem}.cpp)
  # A source may be built into more than one target: each of them sees its own header.
  foreach(user IN LISTS all_users)
    get_property(given SOURCE ${user} TARGET_DIRECTORY ${target} PROPERTY QUARNEL_PATH_HEADER_${target})
    if(NOT given)
      set_property(SOURCE ${user} TARGET_DIRECTORY ${target} PROPERTY QUARNEL_PATH_HEADER_${target} TRUE)
      # GCC takes a precompiled header only before the first declaration: in a target that
      # has one (QuarnelPrecompiledHeaders.cmake) the source reads it here, first.
      # Clang is given the compiled header itself (QuarnelPrecompiledHeaders.cmake).
      set(pch "-include;$<TARGET_PROPERTY:QUARNEL_PCH_HEADER>")
      if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(pch "-include-pch;$<TARGET_PROPERTY:QUARNEL_PCH_HEADER>${CMAKE_PCH_EXTENSION};${pch}")
      endif()
      set_property(SOURCE ${user} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        "$<$<STREQUAL:$<TARGET_PROPERTY:NAME>,${target}>:$<$<BOOL:$<TARGET_PROPERTY:QUARNEL_PCH_HEADER>>:-Winvalid-pch;${pch};>-include;${header}>")
      set_property(TARGET ${target} APPEND PROPERTY QUARNEL_PATH_USERS ${user})
    endif()
  endforeach()
endfunction()

# quarnel_module_entry(<module> OUTPUT_NAME <file name> [ENTRY_LIBRARY <target>] [LIBS <targets...>]
#                      [TESTS_LOAD_MODULE] [DRIVES_WINDOWS] [TEST_DEPENDS <targets...>]
#                      [TEST_DEFINITIONS <NAME>=<string literal>...])
# A module's entry folder: the plug-in <module>_module, "<file name>.kvx" beside the program,
# with the module's resources (resources/<module>.resources), and its tests
# <module>_entry_tests. With ENTRY_LIBRARY the folder's sources but entry_point.cpp, the one
# export, go into that library (the module's core, or one the folder made on it) and the
# tests link it, so that they run the entry in their own process; the plug-in is then
# entry_point.cpp on that library. Without it the plug-in is the whole folder. The plug-in
# links LIBS besides. With TESTS_LOAD_MODULE the tests load the built plug-in instead, as the
# host does: they wait for it and TEST_DEPENDS and find it at <MODULE>_MODULE_PATH, before
# TEST_DEFINITIONS (quarnel_path_definitions). DRIVES_WINDOWS as for quarnel_add_test_suites.
function(quarnel_module_entry module)
  cmake_parse_arguments(Q "TESTS_LOAD_MODULE;DRIVES_WINDOWS" "OUTPUT_NAME;ENTRY_LIBRARY"
    "LIBS;TEST_DEPENDS;TEST_DEFINITIONS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(Q_ENTRY_LIBRARY)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/entry_point.cpp)
    target_sources(${Q_ENTRY_LIBRARY} PRIVATE ${srcs})
    set(srcs ${CMAKE_CURRENT_SOURCE_DIR}/entry_point.cpp)
  endif()
  quarnel_plugin(NAME ${module}_module OUTPUT_NAME ${Q_OUTPUT_NAME} SOURCES ${srcs}
    LIBS ${Q_ENTRY_LIBRARY} ${Q_LIBS})
  quarnel_add_resources(${module}_module resources/${module}.resources)
  # The program target (quarnel_program, in the top folder) builds every module beside it.
  set_property(GLOBAL APPEND PROPERTY QUARNEL_PROGRAM_MODULES ${module}_module)
  set(windows "")
  if(Q_DRIVES_WINDOWS)
    set(windows DRIVES_WINDOWS)
  endif()
  set(tests ${module}_entry_tests)
  if(NOT Q_TESTS_LOAD_MODULE)
    quarnel_tests(NAME ${tests} LIBS ${Q_ENTRY_LIBRARY} ${windows})
    return()
  endif()
  quarnel_tests(NAME ${tests} LIBS quarnel_plugin_testing host_shell host_frame ${windows})
  if(TARGET ${tests})
    add_dependencies(${tests} ${module}_module ${Q_TEST_DEPENDS})
    string(TOUPPER ${module} name)
    quarnel_path_definitions(${tests} DEFINITIONS ${name}_MODULE_PATH="$<TARGET_FILE:${module}_module>"
      ${Q_TEST_DEFINITIONS})
  endif()
endfunction()

# quarnel_module_in_host_tests(<module> [DEPENDS <targets...>] [HEADERS <headers...>]
#                              [DEFINITIONS <NAME>=<string literal>...])
# The tests <module>_in_host_tests of the calling folder: the module's plug-in loaded by the
# whole host, on the display, whose frame takes the program's ribbon, pictures and fonts from
# the test program's own resources. They wait for the plug-in, the files those resources
# name and DEPENDS, and find the plug-in at <MODULE>_MODULE_PATH, before DEFINITIONS (HEADERS
# and DEFINITIONS as for quarnel_path_definitions).
function(quarnel_module_in_host_tests module)
  cmake_parse_arguments(Q "" "" "DEPENDS;HEADERS;DEFINITIONS" ${ARGN})
  set(tests ${module}_in_host_tests)
  quarnel_tests(NAME ${tests} LIBS quarnel_plugin_testing ${QUARNEL_HOST_ALL} DRIVES_WINDOWS)
  if(NOT TARGET ${tests})
    return()
  endif()
  quarnel_add_resources(${tests} ${QUARNEL_HOST_PROGRAM_RESOURCES})
  add_dependencies(${tests} shx_fonts dodi_font dwg_data ${module}_module ${Q_DEPENDS})
  string(TOUPPER ${module} name)
  quarnel_path_definitions(${tests} HEADERS ${Q_HEADERS} DEFINITIONS
    ${name}_MODULE_PATH="$<TARGET_FILE:${module}_module>" ${Q_DEFINITIONS})
endfunction()
