// The bar items a secondary-structure wall owns: a bar row or corner-bar group laid out by the
// user (ErCiXYJ, in the wall as ErCiCGGQiangGj::XYJ) and the wall's one tie item (ErCiLaGou,
// ErCiCGGQiangGj::LaGou). Both are plain values stored inside the wall's record; the wall
// points their owner at itself whenever it holds them.
//
// Where an item's bars stand, how many there are and where the ties go: erci_bar_layout.cpp;
// building an item from picked points and its anchors to the wall's corners:
// erci_bar_anchors.cpp.
//
// Centre lines and the form's sketch line: erci_bar_shape.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class ReadStream;
class WriteStream;
}

namespace durvane {

class ErCiCGGQiangGj;

// (x, y) pairs of whole millimetres, as the anchors and the bend texts hold them.
using CoordinatePairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Every "a,b" of integers (an optional leading minus) in the text, left to right; anything
// between them is skipped. A number outside the int32 range ends the list there.
void ParseCoordinatePairs(const std::wstring& text, CoordinatePairs& out);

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
    // The bars of the item; the multiplier is 1.
    int GetCount(std::uint16_t* multiplier, int) const override;
    // The notation pattern with "[@]" made "@" and the spacing (removed in count mode).
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // Column 4 (grade and diameter) only.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // ---- from picked points and anchors (erci_bar_anchors.cpp) ----
    // The item through two elevation points of its bar and two of its layout range.
    void FromPoints(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& rangeStart,
                    const sys::Point2d& rangeEnd, std::uint8_t layerBits);
    // Start, end, range start and range end, each measured from the corner its anchor mode
    // names: x0 y0 x1 y1 x2 y2 x3 y3.
    std::array<std::int32_t, 8> GetAnchors() const;
    // Four pairs (spacing mode) or two (count mode) with "sp", "sz" or "qx"; any other
    // length changes nothing.
    void ApplyAnchors(const CoordinatePairs& pairs, const std::wstring& directionText);
    void SetRangeText(const std::wstring& text, const std::wstring& directionText);
    // Appended to the bend lists, which are not emptied first.
    void SetBendTexts(const std::wstring& startText, const std::wstring& endText);
    bool StartFromOrigin() const { return (anchorModes & 1) != 0; }
    bool EndFromFarCorner() const { return (anchorModes & 2) != 0; }

    // ---- layout (erci_bar_layout.cpp) ----
    // Where the representative bar lies across the range.
    double RowOffset() const;
    // The representative bar's two elevation points.
    void EndPoints(sys::Point2d& a, sys::Point2d& b) const;
    // The across offsets of the bars on a straight wall and in the middle layer.
    void Positions(std::vector<std::int32_t>& out) const;
    // The across offsets on the near (1) or far (2) face of an arc wall.
    void ArcFacePositions(std::vector<std::int32_t>& out, int face) const;
    // The length of one bar's main leg.
    std::int32_t BarLength() const;
    // An arc wall's row along a face.
    bool IsArcFaceRow() const;
    // The representative bar's centre line in every present layer (near, far, middle), with
    // its hooks and bends, and the vector across which the row repeats; false on an arc wall.
    bool StraightPolylines(sys::Point3d& step, std::vector<std::vector<sys::Point3d>>& lines) const;
    // The same on an arc wall, the main leg along the layer's arc; the axis the legs turn
    // about; false on a straight wall.
    bool ArcPolylines(sys::Point3d& axis, std::vector<std::vector<sys::Point3d>>& lines) const;
    // Where the bars of a row across an arc wall stand in plan, per present layer (a layer whose
    // part of the arc is empty gives no list).
    void ArcPlanPositions(std::vector<std::vector<sys::Point2d>>& out) const;
    // The bar in the elevation with its bends (no hooks), for the form's sketch.
    void SketchPolyline(std::vector<sys::PolyVertex>& out) const;
    // Bends in reverse, the main leg, the end bends and one empty leg, with the hooks' codes.
    void DescribeShape(Perform* visitor, int width, int height) const override;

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
    // The tie points; the multiplier is 1.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* out) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 2; }
    // A straight bar of the tie's length with end kinds 1 and 2.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 4 (grade and diameter) only.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // ---- layout (erci_bar_layout.cpp) ----
    // Across the wall between the covers, with 10 mm of hook at each face.
    std::int32_t TieLength() const;
    // The grid over the elevation, openings left out, carried onto the wall's axis (z the
    // height above the wall's bottom). Only for a valid notation.
    void TiePoints(std::vector<sys::Point3d>& out) const;

    // Version 0 or 1 ("err" above).
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
    bool SameAs(const ErCiLaGou& other) const;

    ErCiCGGQiangGj* owner = nullptr;
    sys::RebarTieSpec tie; // all zero: no ties
    std::wstring text;
};

} // namespace durvane
