// The bar items a secondary-structure wall owns: a bar row or corner-bar group laid out by the
// user (ErCiXYJ, in the wall as ErCiCGGQiangGj::XYJ) and the wall's one tie item (ErCiLaGou,
// ErCiCGGQiangGj::LaGou). Both are plain values stored inside the wall's record; the wall
// points their owner at itself whenever it holds them.
//
// STUB: the layout of the bars and ties (counts, shapes, 3D polylines), building an item from
// picked points and the anchors that keep it tied to the wall's corners come with the bar
// layout work of the secondary wall; until then GetCount and DescribeShape keep the base
// behaviour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class ReadStream;
class WriteStream;
}

namespace durvane {

class ErCiCGGQiangGj;

// One extra leg at a bar end: turned by the angle (degrees) from the leg before it.
struct ErCiBend {
    std::int32_t angle = 0;
    std::int32_t length = 0;
    bool operator==(const ErCiBend&) const = default;
};

class ErCiXYJ final : public sys::ZrRebarBase {
public:
    static constexpr int kVersion = 2;

    ErCiXYJ();
    ErCiXYJ(const ErCiXYJ&) = default;
    ErCiXYJ& operator=(const ErCiXYJ&) = default;
    ~ErCiXYJ() = default;

    std::uint64_t OwnerId() const override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 0; }

    // Versions 0 to 2 ("err" above); anchor modes only from 2.
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
    // Every stored field (the owner is not one).
    bool SameAs(const ErCiXYJ& other) const;

    ErCiCGGQiangGj* owner = nullptr;
    std::int32_t count = 0; // 0 spacing mode, else that many bars
    sys::RebarSpacingSpec spacing;
    sys::Point2d direction;
    std::int32_t alongStart = 0, alongEnd = 0;
    std::int32_t acrossStart = 0, acrossEnd = 0;
    float rowFraction = 0.5f;
    float labelFraction = 0.5f;
    std::uint8_t startHook = 0, endHook = 0;
    std::vector<ErCiBend> startBends, endBends;
    std::wstring pattern = L"[@]";
    std::uint8_t layers = 3;      // 1 near, 2 far, 4 middle
    std::uint8_t anchorModes = 3; // 1 start from the start corner, 2 end from the far corner
};

class ErCiLaGou final : public sys::ZrRebarBase {
public:
    static constexpr int kVersion = 1;

    ErCiLaGou() = default;
    ErCiLaGou(const ErCiLaGou&) = default;
    ErCiLaGou& operator=(const ErCiLaGou&) = default;
    ~ErCiLaGou() = default;

    std::uint64_t OwnerId() const override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    void AppendDescription(std::wstring* out) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 2; }

    // Version 0 or 1 ("err" above).
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
    bool SameAs(const ErCiLaGou& other) const;

    ErCiCGGQiangGj* owner = nullptr;
    sys::RebarTieSpec tie; // all zero: no ties
    std::wstring text;
};

} // namespace durvane
