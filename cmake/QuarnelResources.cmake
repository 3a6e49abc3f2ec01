# quarnel_add_resources(<target> <script>)
# Compiles a resource script (format at the top of platform/module/rc/quarnel_rc.cpp) with
# quarnel-rc into a C++ source of the target, so that the target's resources are found
# through its module handle. The target is an executable or a shared/module library (a
# static library has no module of its own); it is linked with the platform library.
# A script's files are tracked through the depfile quarnel-rc writes: changing any of them
# rebuilds the table. Files that the build itself makes are first made by the targets that
# quarnel_resource_script_depends names for the script.
function(quarnel_add_resources target script)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    message(FATAL_ERROR "quarnel_add_resources: ${target} is a ${type}; resources belong to a module")
  endif()
  get_filename_component(abs ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(stem ${abs} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${target}_${stem}.cpp)
  get_property(makers GLOBAL PROPERTY "QUARNEL_RESOURCE_MAKERS ${abs}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/resources
    COMMAND quarnel-rc ${abs} ${out} ${out}.d
    DEPENDS ${abs} quarnel-rc ${makers}
    DEPFILE ${out}.d
    COMMENT "Compiling resources ${stem} of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PRIVATE platform)
endfunction()

# quarnel_resource_script_depends(<script> <targets...>)
# The targets that make files the script names: every target compiling the script waits for
# them (the depfile knows the files only after a first compile).
function(quarnel_resource_script_depends script)
  get_filename_component(abs ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY "QUARNEL_RESOURCE_MAKERS ${abs}" ${ARGN})
endfunction()
