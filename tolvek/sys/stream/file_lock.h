// Whether another program holds a file open, asked before a module writes over a drawing the
// user may still have open in a CAD program.
#pragma once

#include <string>

namespace sys {

// -1 when the file's attributes cannot be read (missing, or a bad path; told on standard
// error), 0 when it opens for reading and writing without sharing, 1 when another opening
// holds it (a sharing or lock violation), 2 for any other failure (told on standard error).
int IsFileLocked(const std::wstring& path);

} // namespace sys
