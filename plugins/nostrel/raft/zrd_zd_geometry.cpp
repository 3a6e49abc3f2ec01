// The pier's plan geometry (the bottom rectangle and the top outline widened by the slopes),
// its typed queries, the in-view texts of its dimensions and its transformation.
#include <algorithm>
#include <cmath>
#include <cwctype>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr double kFlatAngle = 88.0; // a slope typed as 88° is none
// This floor limits a run typed as an angle to about 1.73 times the depth: a pier 300 deep gets at
// most 519.
constexpr double kMinAngle = 30.0;
constexpr double kLargestRun = 65535.0; // the width is kept in 16 bits
// The bottom's sides as their dimension texts in the view take them.
constexpr int kLeastSide = 50;
constexpr int kMostSide = 60000;

} // namespace

// Each side's run moves the two corners at its ends, so a corner collects the runs of both sides
// that meet there. With unturned axes, the insert point at 0,0, sides of 3000 and runs of 300,
// corner 0 goes to -300,-300 and corner 2 to 3300,3300. The work is done on a copy, so in and out
// may be the same array.
void ZrdZD::WidenBySlopes(const Corners& in, Corners* out) const {
    if (out == nullptr) return;
    Corners p = in;
    if (slopeWidth[0] != 0) {
        p[0] = p[0] - yAxis * slopeWidth[0];
        p[1] = p[1] - yAxis * slopeWidth[0];
    }
    if (slopeWidth[1] != 0) {
        p[1] = p[1] + xAxis * slopeWidth[1];
        p[2] = p[2] + xAxis * slopeWidth[1];
    }
    if (slopeWidth[2] != 0) {
        p[2] = p[2] + yAxis * slopeWidth[2];
        p[3] = p[3] + yAxis * slopeWidth[2];
    }
    if (slopeWidth[3] != 0) {
        p[3] = p[3] - xAxis * slopeWidth[3];
        p[0] = p[0] - xAxis * slopeWidth[3];
    }
    *out = p;
}

// Side i lies between corners i and i+1, and side 3 closes back to corner 0; WidenBySlopes relies
// on this order. Either pointer may be null.
void ZrdZD::ComputeOutline(Corners* top, Corners* bottom) const {
    Corners q;
    q[0] = insertPoint;
    q[1] = q[0] + xAxis * length;
    q[2] = q[1] + yAxis * width;
    q[3] = q[0] + yAxis * width;
    if (top != nullptr) WidenBySlopes(q, top);
    if (bottom != nullptr) *bottom = q;
}

// Appends the bottom rectangle, without the slopes, to whatever the list already holds.
void ZrdZD::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    if (out == nullptr) return;
    Corners q;
    ComputeOutline(nullptr, &q);
    out->insert(out->end(), q.begin(), q.end());
}

// The key fixes the type that out must point to: two 32-bit integers for 1, a Bound2d for 2, a
// Bound3d for 3, a vector of polylines for 4.
bool ZrdZD::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    Corners p;
    Corners q;
    ComputeOutline(&p, &q);
    switch (key) {
    case 1: {
        if (model == nullptr) return false;
        sys::Bound3d box;
        ExtendByModelBounds(&box);
        auto* levels = static_cast<std::int32_t*>(out);
        const auto level = [](double z) {
            // Converting a double outside the int range is undefined, so such a height, or a NaN,
            // becomes 0.
            return z > -2147483648.0 && z < 2147483647.0 ? static_cast<std::int32_t>(z) : 0;
        };
        levels[0] = level(box.max.z);
        levels[1] = level(box.min.z);
        return true;
    }
    case 2: {
        auto* box = static_cast<sys::Bound2d*>(out);
        // The box is extended, not reset, so a caller can gather several members in one box.
        for (const sys::Point2d& c : p)
            box->Extend(c);
        return true;
    }
    case 3: {
        auto* box = static_cast<sys::Bound3d*>(out);
        if (model != nullptr) {
            ExtendByModelBounds(box);
            return true;
        }
        // Without a model the wider top outline is taken at both heights, from the floor's top
        // down by the depth.
        const double top = FloorTopElevation(BlockId());
        for (const sys::Point2d& c : p) {
            box->Extend(sys::Point3d(c.x, c.y, top));
            box->Extend(sys::Point3d(c.x, c.y, top - depth));
        }
        return true;
    }
    case 4: {
        auto* polylines = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        const auto polyline = [](const Corners& corners) {
            std::vector<sys::PolyVertex> line;
            for (const sys::Point2d& c : corners)
                line.emplace_back(c, 0.0);
            return line;
        };
        polylines->push_back(polyline(p));
        // With all four runs 0 the two outlines coincide, and the second would only repeat the
        // first.
        if (std::any_of(slopeWidth.begin(), slopeWidth.end(), [](std::uint16_t w) { return w != 0; }))
            polylines->push_back(polyline(q));
        return true;
    }
    default:
        return AnswerMemberQuery(key, out);
    }
}

std::optional<int> ZrdZD::ParseSlopeWidth(const wchar_t* text) const {
    if (text == nullptr) return 0;
    double run = 0.0;
    if (text[0] == L'J' || text[0] == L'j') {
        const double angle = sys::ReadTypedDecimal(text + 1);
        // Tested before the division, which would still give a run of 10 for 88 degrees at a depth
        // of 300.
        if (angle == kFlatAngle) return 0;
        // The degree factor lies just below pi/180, so J45 at depth 300 comes out a hair above 300
        // and is cut to 300, not 299. Only the run is kept: a later change of depth does not
        // recompute it.
        run = std::trunc(depth / std::tan(std::max(angle, kMinAngle) * 0.01745329238474369));
    } else {
        run = std::trunc(sys::ReadTypedDecimal(text));
    }
    // Written as a negation so that a NaN is refused too, and placed before the cast so that an
    // oversized run never reaches it.
    if (!(run >= 0.0 && run <= kLargestRun)) return std::nullopt;
    return static_cast<int>(run);
}

std::wstring ZrdZD::SlopeWidthRefusal(const wchar_t* text) {
    return std::wstring(L"放坡宽度 “") + (text != nullptr ? text : L"") + L"” 不在 0～65535 之间，请重新输入";
}

// Expects a value already checked by ParseSlopeWidth, since the cast would wrap; invalidating the
// model is left to the caller.
void ZrdZD::SetAllSlopeWidths(int value) {
    slopeWidth.fill(static_cast<std::uint16_t>(value));
}

// Fields 1 to 6 are the text keys under which WorldDraw draws the dimensions, and 7 is the name's,
// so the two must change together.
void ZrdZD::SetTextField(int field, const wchar_t* text, int) {
    if (IsLocked() || text == nullptr) return;
    switch (field) {
    case 1:
    case 2:
    case 3:
    case 4:
    {
        const bool all = text[0] == L'=';
        const std::optional<int> run = ParseSlopeWidth(all ? text + 1 : text);
        if (!run) {
            // A refused text leaves the runs and the model as they were.
            sys::ShowHostPrompt(SlopeWidthRefusal(text).c_str());
            break;
        }
        if (all)
            SetAllSlopeWidths(*run);
        else
            slopeWidth[field - 1] = static_cast<std::uint16_t>(*run);
        InvalidateModel(true);
        break;
    }
    case 5:
    case 6: {
        // The side's size whatever its sign, held to 50..60000; no number gives 50.
        const double side = std::fabs(std::trunc(sys::ReadTypedDecimal(text)));
        (field == 5 ? length : width) =
            static_cast<std::uint16_t>(std::clamp(side, 1.0 * kLeastSide, 1.0 * kMostSide));
        InvalidateModel(true);
        break;
    }
    case 7:
        number = text;
        break;
    default:
        break;
    }
}

void ZrdZD::TransformBy(const sys::Matrix44& m) {
    insertPoint = m.TransformPoint2d(insertPoint);
    xAxis = m.TransformVector2d(xAxis);
    yAxis = m.TransformVector2d(yAxis);
}

// The insert point stays, so the pier turns about its corner 0. The handedness must be read before
// the axes are overwritten.
void ZrdZD::SetRotation(double angle) {
    const bool mirrored = Mirrored();
    xAxis = sys::Point2d(std::cos(angle), std::sin(angle));
    yAxis = xAxis.Perpendicular();
    if (mirrored) yAxis = -yAxis;
}

} // namespace nostrel
