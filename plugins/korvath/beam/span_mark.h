// SpanMark: a place along a span where a secondary beam crosses it, with the additional
// stirrups beside it and its hanger bars.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct SpanMark {
    static constexpr std::size_t kMaxText = 9;

    // Count, grade and diameter of the hanger bars.
    RebarSpecN hangerBar;
    // 0 = no hanger bars; else their bend angle in degrees (127 while being completed).
    std::uint8_t hangerFlag = 0;
    // Additional stirrups on each side of the crossing beam.
    std::uint8_t extraStirrups = 0;
    // Centre of the crossing beam from the span start, along the centre line.
    std::int32_t position = 0;
    // Width of the crossing beam.
    std::uint16_t width = 0;
    std::wstring text;

    void Write(sys::WriteStream& stream) const;
    // The text is cut to kMaxText characters.
    void Read(sys::ReadStream& stream);

    bool operator==(const SpanMark&) const = default;
};

} // namespace korvath
