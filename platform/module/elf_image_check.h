// The checks a module file passes before it is mapped: the loader maps a shared object's
// segments straight from the file, so a file cut short faults (SIGBUS) inside dlopen
// instead of failing it, and a file for another machine or no program at all is only
// refused with a loader message. Internal to the layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace platform::module_detail {

// Reads `length` bytes at `offset` of the file into `out`; false when they are not all there.
using ImageReader = std::function<bool(std::uint64_t offset, void* out, std::size_t length)>;

// Whether a file of `size` bytes is a shared object that this machine's loader can map
// whole, and (with requiredExport) one that exports that function:
//   ERROR_SUCCESS
//   ERROR_BAD_EXE_FORMAT   no ELF shared object for this machine (magic, class, byte order,
//                          version, type or machine)
//   ERROR_FILE_CORRUPT     headers, segments or sections lie outside the file: a file cut
//                          short or damaged
//   ERROR_PROC_NOT_FOUND   requiredExport is not a function that the file defines in its
//                          dynamic symbol table with global or weak binding
// Every count and offset is taken from the file and checked against its size before use.
DWORD CheckElfImage(std::uint64_t size, const ImageReader& read, const char* requiredExport);

// The same for the open file descriptor fd (read with pread, which leaves its position).
DWORD CheckElfFile(int fd, const char* requiredExport);

} // namespace platform::module_detail
