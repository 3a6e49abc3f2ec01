// A module table file written through the library's atomic save and read back for
// comparison: up to three tries, no pause between them, stopping at the first read-back that
// matches or at once when the file cannot be read back at all.
#pragma once

#include "tolvek/sys/stream/memory_stream.h"

namespace durvane {

enum class SaveOutcome {
    kSaved,        // written and read back equal
    kNotWritten,   // the save itself failed; the old file is unchanged
    kNotReadBack,  // written, but it could not be read back
    kDiffers,      // written three times and read back different each time
    kKeptUnread,   // not written: the file could not be read when the project opened
};

SaveOutcome SaveAndVerify(const sys::MemoryStream& stream, const wchar_t* path);

} // namespace durvane
