// Reads shared by the module's record readers: counts that a damaged or forged record may
// carry are refused when negative, and lists are grown element by element as the data
// comes, so that a count never sizes memory the data does not back.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/stream/read_stream.h"

namespace durvane {

// A signed var-int count; "err" when negative.
inline std::int32_t ReadVarCount(sys::ReadStream& s) {
    const std::int32_t n = s.ReadVarInt();
    if (n < 0) throw "err";
    return n;
}

// An unsigned var-int count; "err" beyond the int32 range.
inline std::int32_t ReadVarUCount(sys::ReadStream& s) {
    const std::uint32_t n = s.ReadVarUInt();
    if (n > 0x7FFFFFFFu) throw "err";
    return static_cast<std::int32_t>(n);
}

inline std::wstring ReadText(sys::ReadStream& s) {
    std::wstring text;
    s.ReadWString(text);
    return text;
}

} // namespace durvane
