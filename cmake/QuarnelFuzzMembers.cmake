# The fuzz tree builds nothing but its targets, and these reach a module only through its
# record and file readers, so its linker leaves part of each module's members library out of
# every target. fuzz/members_left_out.txt names those sources; in that tree alone, a members
# library is compiled without them. Were one of them needed after all, the link of a target
# would fail on the symbol it misses; a source the list names that is gone stops the configure.
#
# quarnel_fuzz_members(<members libraries>) drops the listed sources from the libraries.
function(quarnel_fuzz_members)
  file(STRINGS ${PROJECT_SOURCE_DIR}/fuzz/members_left_out.txt listed REGEX "^[^#]")
  set(left_out "")
  foreach(source IN LISTS listed)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
      message(FATAL_ERROR "fuzz/members_left_out.txt: no file ${source}")
    endif()
    list(APPEND left_out ${PROJECT_SOURCE_DIR}/${source})
  endforeach()
  foreach(library IN LISTS ARGN)
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    set(kept "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
      if(NOT file IN_LIST left_out)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set_property(TARGET ${library} PROPERTY SOURCES ${kept})
  endforeach()
endfunction()
