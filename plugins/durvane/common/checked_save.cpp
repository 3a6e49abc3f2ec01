#include "plugins/durvane/common/checked_save.h"

#include <memory>

namespace durvane {

SaveOutcome SaveAndVerify(const sys::MemoryStream& stream, const wchar_t* path) {
    SaveOutcome outcome = SaveOutcome::kNotWritten;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!stream.SaveFile(path)) return SaveOutcome::kNotWritten;
        const std::unique_ptr<sys::MemoryStream> back = sys::MemoryStream::LoadFile(path);
        // An empty table writes nothing to compare with; the file then reads back as none.
        if (back == nullptr && stream.Size() != 0) return SaveOutcome::kNotReadBack;
        if (back == nullptr || back->Equals(&stream)) return SaveOutcome::kSaved;
        outcome = SaveOutcome::kDiffers;
    }
    return outcome;
}

} // namespace durvane
