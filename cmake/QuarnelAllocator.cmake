# The allocator of the program and the benchmarks. The calculations make and free many
# small blocks at once (a beam's bars, runs and point paths, some 1 800 blocks a beam,
# most of them 64 bytes or less, all freed when the beam is done), past what glibc's thread
# cache holds, so glibc's allocator takes a third of a beam's time in its bins; a
# thread-caching allocator serves them from per-thread size classes. The plug-ins are
# loaded into the program and take its malloc, so linking it into the executable covers
# them too.
#
# QUARNEL_ALLOCATOR: mimalloc (Debian's libmimalloc-dev, listed in tools/packages.txt),
# tcmalloc (libgoogle-perftools-dev) or jemalloc (libjemalloc-dev), neither installed by
# tools/setup, or system (glibc's). jemalloc, a little slower on the beams, made the model load
# (700 000 fresh entities) about 1.6 times slower. mimalloc's threads allocate from pages of
# their own, where tcmalloc's pass blocks through shared lists: with the batch's worker threads
# kept between batches, two threads of the beam batch came to 1.89 times one at 1 000 beams and
# 1.81 at 10 000 with mimalloc, against 1.71 and 1.64 with tcmalloc (medians of 21 runs each,
# two cores; bench/allocator_threads_bench shows the bare blocks: ×2.0 against ×1.7). Alone a
# calculation is some 3-5 % slower with it (a one-thread batch of 1 000 beams 116 ms against
# 112), which leaves the beams well above their 6 000 per CPU-second; the model load is faster
# (65 ms against 74 in one run side by side on a core each, 0.49 of a raw read against 0.45).
# Its segments take large pages, from a range of address space taken at the start
# (cmake/mimalloc_options.cpp).
# Builds with sanitizers ignore it: AddressSanitizer and ThreadSanitizer bring their own
# allocator, and it must see every block.
set(QUARNEL_ALLOCATOR "mimalloc" CACHE STRING "Allocator of the program and the benchmarks: mimalloc, tcmalloc, jemalloc or system")
set_property(CACHE QUARNEL_ALLOCATOR PROPERTY STRINGS mimalloc tcmalloc jemalloc system)

# quarnel_link_allocator(<targets...>): links each executable among them with the chosen
# allocator (the others are left as they are).
function(quarnel_link_allocator)
  # The ThreadSanitizer tree passes its flags by hand, without QUARNEL_SANITIZE.
  if(QUARNEL_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR QUARNEL_ALLOCATOR STREQUAL "system")
    return()
  endif()
  if(QUARNEL_ALLOCATOR STREQUAL "jemalloc")
    set(names jemalloc)
  elseif(QUARNEL_ALLOCATOR STREQUAL "mimalloc")
    set(names mimalloc)
  elseif(QUARNEL_ALLOCATOR STREQUAL "tcmalloc")
    # The minimal library: the allocator without the heap profiler and its signal handlers.
    set(names tcmalloc_minimal)
  else()
    message(FATAL_ERROR "QUARNEL_ALLOCATOR is ${QUARNEL_ALLOCATOR}: mimalloc, tcmalloc, jemalloc or system")
  endif()
  find_library(QUARNEL_ALLOCATOR_LIBRARY_${QUARNEL_ALLOCATOR} NAMES ${names})
  set(library ${QUARNEL_ALLOCATOR_LIBRARY_${QUARNEL_ALLOCATOR}})
  if(NOT library)
    message(FATAL_ERROR "No ${names} library for QUARNEL_ALLOCATOR=${QUARNEL_ALLOCATOR}: run tools/setup, "
                        "or configure with -DQUARNEL_ALLOCATOR=system")
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    # Kept as a dependency even where the linker drops libraries nothing names: the program
    # names malloc, which the C library also defines.
    target_link_options(${target} PRIVATE -Wl,--push-state,--no-as-needed ${library} -Wl,--pop-state)
    if(QUARNEL_ALLOCATOR STREQUAL "mimalloc")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/mimalloc_options.cpp)
    endif()
  endforeach()
endfunction()
