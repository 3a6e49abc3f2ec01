// Stream helpers shared by the bar tests: records to bytes and back.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/stream/file_stream.h"

namespace korvath::bartest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(const sys::FileStream& s)
{
    return Bytes(s.Data(), s.Data() + s.Size());
}

inline void Load(sys::FileStream& s, const Bytes& bytes)
{
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
}

} // namespace korvath::bartest
