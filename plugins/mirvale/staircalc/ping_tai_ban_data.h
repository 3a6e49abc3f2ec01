// The platform slab (平台板) beyond a flight's upper beam. Its bars are kept as notation text,
// "T:" and the top bars, a line break, "B:" and the bottom bars.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace mirvale {

struct PingTaiBanData {
    std::wstring name = L"TB1";
    std::int32_t width = 0; // along the run, beyond the first beam; set by the stair
    std::int32_t slabThickness = 100;
    std::wstring notation = L"T:C8@200\nB:C8@200";

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

} // namespace mirvale
