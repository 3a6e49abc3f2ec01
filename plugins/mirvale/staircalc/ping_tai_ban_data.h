// The platform slab (平台板) beyond a flight's upper beam. Its bars are kept as notation text,
// "T:" and the top bars, a line break, "B:" and the bottom bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {
class ReadStream;
class Transaction;
class WriteStream;
} // namespace sys

namespace mirvale {

struct PingTaiBanData {
    std::wstring name = L"TB1";
    std::int32_t width = 0; // along the run, beyond the first beam; set by the stair
    std::int32_t slabThickness = 100;
    std::wstring notation = L"T:C8@200\nB:C8@200";

    // Creates the slab's bars on the current floor through the transaction, the slab's frame
    // placed by m, across the stair's total width, between the beams of those widths.
    void GenerateRebar(sys::Transaction* transaction, const sys::Matrix44& m, int totalWidth, int tl1, int tl2,
                       int tl3, int tl4, std::uint64_t ownerId, std::vector<std::uint64_t>* ids) const;

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

} // namespace mirvale
