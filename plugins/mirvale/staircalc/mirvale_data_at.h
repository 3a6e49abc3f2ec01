// A flight (梯段): the sloping part of a stair between two landings, of flight type AT (the
// plain flight) and the base of the other eight types. Its frame: y along the flight from its
// lower end, z up from the top of the lower landing, x across from 0 to the flight's width
// (the width belongs to the stair, which passes it in).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/mirvale/staircalc/duan_mian_data.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {
class ReadStream;
class Transaction;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace mirvale {

// The bar shapes of one flight, in its frame, all at x = 50 (they are repeated across the
// width), and the distribution positions as section-plane points (y, z), bottom layer first.
struct FlightBarLayout {
    std::vector<std::vector<sys::Point3d>> bottomBars;
    std::vector<std::vector<sys::Point3d>> topBarsLow;
    std::vector<std::vector<sys::Point3d>> topBarsHigh;
    std::vector<sys::Point2d> distributionPositions;
    int distributionCount = 0; // positions of the bottom layer
};

// What the bar layout receives: the supports from the stair, and the anchorage length la of
// the bars anchored straight into the upper landing, which the caller asks the project for.
struct FlightLayoutInputs {
    int lowSupport = 200;       // width of the member under the lower end
    int highSupport = 200;      // width of the member under the upper end
    int landingThickness = 100; // the assembly's platform slab
    bool straightAnchor = true;
    double anchorageLength = 0.0; // mm
    // The anchorage length la of a bar of that grade and diameter, for the types that anchor
    // several bars of their own specifications; unset, every bar takes anchorageLength.
    std::function<double(const sys::GradeDiameter&)> anchorage;
    double AnchorageOf(const sys::RebarSpacingSpec& spec) const {
        return anchorage ? anchorage(spec.Spec()) : anchorageLength;
    }
    // The seismic anchorage length lae, for the a/b types; unset, la stands in.
    std::function<double(const sys::GradeDiameter&)> seismicAnchorage;
    double SeismicAnchorageOf(const sys::RebarSpacingSpec& spec) const {
        return seismicAnchorage ? seismicAnchorage(spec.Spec()) : AnchorageOf(spec);
    }
};

// One bar group across the flight's width: the count and actual spacing for a nominal one.
struct BarSpread {
    int spacing = 0;
    int count = 0;
};
// Spread over the width less 50 mm at each edge; no bars (count 0) for a spacing that is not
// positive or a width that leaves no space.
BarSpread SpreadAcross(int width, int nominalSpacing);

class MirvaleData_AT {
public:
    static constexpr int kTypeCode = 1;

    MirvaleData_AT();
    virtual ~MirvaleData_AT() = default;
    MirvaleData_AT(const MirvaleData_AT&) = delete;
    MirvaleData_AT& operator=(const MirvaleData_AT&) = delete;

    virtual int TypeCode() const { return kTypeCode; }
    virtual bool IsEqual(const MirvaleData_AT& other) const;
    virtual std::unique_ptr<MirvaleData_AT> Clone() const;
    virtual void Write(sys::WriteStream* stream) const;
    virtual void Read(sys::ReadStream* stream);
    // Appends the bar shapes; lays out nothing for a flight without treads or rise.
    virtual void LayoutRebar(const FlightLayoutInputs& in, FlightBarLayout* out) const;
    // The flight of width w in its own frame: in plan its outline, tread lines and the "上"
    // arrow up the run; in 3D its risers, treads, ends, soffit and sides (turned round in a
    // mirrored frame); its edges. A flight without geometry draws nothing.
    virtual void DrawPlan(sys::WorldDraw* draw, int w) const;
    virtual void DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const;
    virtual void DrawEdges(sys::WorldDraw* draw, int w) const;
    // In the detail drawings: the n - 1 lines between the treads across the width w below the
    // origin (answers n), and the flight's section outline running in the direction (+1 or -1).
    virtual int DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w) const;
    virtual void DrawProfile(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& origin, int textHeight,
                             int direction) const;
    // Creates the flight's bars on the current floor through the transaction, owned by the
    // stair ownerId, and appends their ids: a group of longitudinal bars per laid-out shape
    // (bottom, lower top, upper top), then the distribution bars. A specification without a
    // spacing, or a width that leaves no room, gives no bars of its kind.
    virtual void GenerateRebar(sys::Transaction* transaction, int width, int lowSupport, int highSupport,
                               int landingThickness, bool straightAnchor, std::uint64_t ownerId,
                               std::vector<std::uint64_t>* ids) const;
    virtual int TotalLength() const;
    virtual void SetTotalLength(int value);
    virtual int TotalHeight() const;
    virtual void SetTotalHeight(int value);
    // Appends 0 and the heights of the n tread tops above the lower landing; answers the riser.
    double StepHeights(std::vector<double>* out) const;

    void CopyFrom(const MirvaleData_AT& other);
    // "TD1 H=120" and, outside the formwork edition, a second line "分布筋 C8@250"; at most
    // 100 characters.
    std::wstring CalloutText(bool formworkEdition) const;
    // A flight with treads and a rise has a slope; one without has no geometry to draw or lay out.
    bool HasGeometry() const { return stepCount > 0 && height > 0 && length > 0.0; }

    std::wstring name = L"TD1";
    std::int32_t stepCount = 11;
    std::int32_t height = 1600;
    std::int32_t firstRiser = 0;
    std::int32_t lastRiser = 0;
    double length = 3080.0;
    std::int32_t thickness = 120;
    sys::RebarSpacingSpec bottomBar;
    sys::RebarSpacingSpec topBarHigh;
    sys::RebarSpacingSpec topBarLow;
    sys::RebarSpacingSpec distributionBar;
    DuanMianData section;
    bool fullLengthTop = false;
    bool straightAnchor = true;
};

// A new flight of the type with that code and its defaults; null for a code that names no type.
std::unique_ptr<MirvaleData_AT> MakeFlight(int typeCode);

} // namespace mirvale
