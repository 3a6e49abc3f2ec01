// The stored record of a bar as bytes, and a bar read back from such bytes, for the record tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {

inline std::vector<std::uint8_t> Saved(const sys::HandledObject& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Throws what the bar's reader throws.
inline void Load(const std::vector<std::uint8_t>& bytes, sys::HandledObject& bar) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

} // namespace durvane
