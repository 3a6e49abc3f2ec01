// A stair beam (梯梁): TL1 across the top of a flight, TL2 to TL4 around its platform. Its
// bars are kept as notation text: the stirrups with an optional leg count in parentheses on
// the first line, then the top and bottom bars, "2C18;2C16".
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace mirvale {

struct TiLiangData {
    std::wstring name = L"TL1";
    std::uint16_t width = 200;      // along the run of the stair
    std::uint16_t beamHeight = 400;
    std::wstring notation = L"C8@200\n2C18;2C16";

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

} // namespace mirvale
