# Batches of sources compiled as one (QUARNEL_UNITY): most of a compile here is spent reading
# the same library and test headers again, and a batch of a folder's files reads them once.
#
# quarnel_unity_batches() runs once, at the end of the top-level CMakeLists.txt, over every
# target: each folder's C++ sources of a target go in sorted order into generated files of a
# few #include lines each (<target's build folder>/quarnel_unity/<target>_<n>.cpp), which the
# target compiles instead. A batch ends where a file's name hashes to a boundary (one name in
# QUARNEL_UNITY_BATCH), once it has half that many files, and at twice that many at most; so a
# file added to a folder joins or splits one batch and mostly leaves the others as they were. The includes are relative to
# the generated file, so that a clone in another folder hits the compiler cache.
#
# A batch whose files clash (two files of it defining the same file-scope name) still builds:
# tools/unity_cc, the compiler launcher, then compiles its files one by one and joins their
# objects into the batch's object. That costs a failed compile and parts that read the same
# headers again, so tools/test names every batch compiled in parts; the cure is to rename the
# clashing name in one of the files (QUARNEL_UNITY_REPORT=1 shows it). Two files that define
# one file-scope function with other parameters each do not clash, and a call in the later one
# could take the other's overload: unity_cc fails such a batch with both places (listed for a
# whole tree by `tools/unity_cc --overloads build`). Left out of the batches: sources with compile options,
# definitions or include folders of their own, generated sources, sources that more than one
# target compiles, and those marked SKIP_UNITY_BUILD_INCLUSION; a target with the property
# QUARNEL_NO_UNITY is left as it is.
set(QUARNEL_UNITY_BATCH 8 CACHE STRING "Files in a batch of QUARNEL_UNITY: one name in so many ends one")

function(quarnel_unity_batches)
  quarnel_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(eligible "")
  # How many targets compile each source: one compiled by several stays out of the batches
  # (a source's properties belong to its folder, not to one target).
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(no_unity ${target} QUARNEL_NO_UNITY)
    if(no_unity)
      continue()
    endif()
    list(APPEND eligible ${target})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
        get_property(users GLOBAL PROPERTY "QUARNEL_UNITY_USERS ${file}")
        set_property(GLOBAL PROPERTY "QUARNEL_UNITY_USERS ${file}" "${users}x")
      endif()
    endforeach()
  endforeach()

  math(EXPR most "${QUARNEL_UNITY_BATCH} * 2")
  math(EXPR least "${QUARNEL_UNITY_BATCH} / 2")
  foreach(target IN LISTS eligible)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
      get_property(users GLOBAL PROPERTY "QUARNEL_UNITY_USERS ${file}")
      if(NOT users STREQUAL "x" OR NOT EXISTS ${file})
        continue()
      endif()
      set(own FALSE)
      foreach(property GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                       SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY EXTERNAL_OBJECT)
        get_property(value SOURCE ${file} TARGET_DIRECTORY ${target} PROPERTY ${property})
        if(value)
          set(own TRUE)
        endif()
      endforeach()
      if(NOT own)
        list(APPEND files ${file})
      endif()
    endforeach()
    list(SORT files)
    list(LENGTH files count)
    if(count LESS 2)
      continue()
    endif()

    set(batches "")
    set(batch "")
    set(batch_dir "")
    set(n 0)
    list(APPEND files "<end>")
    foreach(file IN LISTS files)
      set(close FALSE)
      if(file STREQUAL "<end>")
        set(close TRUE)
      else()
        cmake_path(GET file PARENT_PATH dir)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        string(MD5 hash "${name}")
        string(SUBSTRING "${hash}" 0 6 hash)
        math(EXPR pick "0x${hash} % ${QUARNEL_UNITY_BATCH}")
        list(LENGTH batch size)
        if(batch AND (NOT dir STREQUAL batch_dir OR (pick EQUAL 0 AND size GREATER_EQUAL least) OR size GREATER_EQUAL most))
          set(close TRUE)
        endif()
      endif()
      if(close AND batch)
        list(LENGTH batch size)
        if(size EQUAL 1)
          # A batch of one is the file itself.
        else()
          set(unity ${binary_dir}/quarnel_unity/${target}_${n}.cpp)
          math(EXPR n "${n} + 1")
          set(text "// Made by CMake (quarnel_unity_batches): one batch of ${target}.\n")
          foreach(member IN LISTS batch)
            cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${binary_dir}/quarnel_unity OUTPUT_VARIABLE rel)
            string(APPEND text "#include \"${rel}\"\n")
          endforeach()
          # Written only when it changes, so that a new CMake run rebuilds nothing.
          file(WRITE ${unity}.new "${text}")
          file(COPY_FILE ${unity}.new ${unity} ONLY_IF_DIFFERENT)
          file(REMOVE ${unity}.new)
          list(APPEND batches ${unity})
          set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        endif()
        set(batch "")
      endif()
      if(NOT file STREQUAL "<end>")
        list(APPEND batch ${file})
        set(batch_dir ${dir})
      endif()
    endforeach()
    if(batches)
      target_sources(${target} PRIVATE ${batches})
    endif()
  endforeach()
endfunction()
