// Twist_Table: the side-bar table (腰筋表): the side bars of a beam by beam type, beam width
// and web height (or beam height).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/side_bar_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

struct TwistRow {
    // Beam types a row is meant for.
    enum : int { kAllBeams = 0, kFrameBeams = 1, kNonFrameBeams = 2 };

    // One spec per value column.
    std::vector<SideBarSpec> specs;
    int beamType = kAllBeams;

    bool operator==(const TwistRow&) const = default;
};

class Twist_Table {
public:
    static constexpr std::uint8_t kSingleSide = 0x01;
    static constexpr std::uint8_t kBeamHeight = 0x02;

    std::vector<TwistRow> rows;
    // "梁类型", "梁宽/腹板高" (or "梁宽/高"), then one height condition per value column.
    std::vector<std::wstring> header;
    // The width condition of each row.
    std::vector<std::wstring> conditions;
    bool enabled = false;
    std::uint8_t flags = 0;

    bool operator==(const Twist_Table&) const = default;

    void ResetDefaults();

    // The table gives the bar count of one side.
    bool SingleSide() const { return (flags & kSingleSide) != 0; }
    void SetSingleSide(bool on);
    // Columns are compared with the beam height instead of the web height.
    bool UseBeamHeight() const { return (flags & kBeamHeight) != 0; }
    void SetUseBeamHeight(bool on);
    void UpdateHeightHeader();

    void AddRow(const TwistRow& row) { rows.push_back(row); }
    void AddCondition(const std::wstring& text) { conditions.push_back(text); }

    // The side bars of a beam; false, and `out` left alone, when the table has none for it.
    // A web below `minWebHeight` (a rule of the beam settings) takes no side bars.
    bool Lookup(int width, int height, int slabThickness, SideBarSpec* out, BeamKind kind, int minWebHeight) const;

    // Adds the element 腰筋表 under `parent`.
    void WriteXml(sys::XmlNode* parent) const;
    // Replaces the table with what a 腰筋表 element holds.
    void ReadXml(const sys::XmlNode& element);
};

} // namespace korvath
