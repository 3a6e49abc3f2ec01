// ColumnPierSettings: the defaults of a column pier under the raft (section "下柱墩").
// Only some fields are stored in the section; the others keep their values on reading.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class XmlNode;
}

namespace korvath {

class ColumnPierSettings {
public:
    std::wstring name = L"柱墩-1+";
    AltBarSpec barsX;
    AltBarSpec barsY;
    // Empty: the same as the main bars ("同主筋").
    AltBarSpec barsH;
    RebarSpecN extraBars;
    std::uint16_t width = 3000;
    std::uint16_t length = 3000;
    std::uint16_t pitDepth = 300;
    sys::Point2d axisX{1.0, 0.0};
    sys::Point2d axisY{0.0, 1.0};
    std::array<std::uint16_t, 4> slopeWidths{300, 300, 300, 300};
    std::uint8_t option1 = 0;
    std::uint8_t option2 = 9;
    std::uint8_t recognizeSpec = 0;
    std::array<std::wstring, 5> lengthTexts{L"Lae", L"0", L"200", L"30*d", L"300"};

    ColumnPierSettings();

    void SetSlopeWidths(std::uint16_t value) { slopeWidths.fill(value); }

    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
