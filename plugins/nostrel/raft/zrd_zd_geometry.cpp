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
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace nostrel {

namespace {

constexpr int kMinSize = 50;
constexpr int kMaxSize = 60000;
constexpr int kFlatAngle = 88; // a slope typed as 88° is taken as none
constexpr int kMinAngle = 30;

// A typed number truncated into the range of the stored u16; what is not a number gives 0.
int TruncatedNumber(const wchar_t* text) {
    const double v = sys::ParseDouble(text);
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

int SizeFromText(const wchar_t* text) {
    const double v = std::fabs(sys::ParseDouble(text));
    if (!(v < kMaxSize)) return v >= kMaxSize ? kMaxSize : kMinSize;
    return std::max(kMinSize, static_cast<int>(v));
}

} // namespace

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

void ZrdZD::ComputeOutline(Corners* top, Corners* bottom) const {
    Corners q;
    q[0] = insertPoint;
    q[1] = q[0] + xAxis * length;
    q[2] = q[1] + yAxis * width;
    q[3] = q[0] + yAxis * width;
    if (top != nullptr) WidenBySlopes(q, top);
    if (bottom != nullptr) *bottom = q;
}

void ZrdZD::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    if (out == nullptr) return;
    Corners q;
    ComputeOutline(nullptr, &q);
    out->insert(out->end(), q.begin(), q.end());
}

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
            return z > -2147483648.0 && z < 2147483647.0 ? static_cast<std::int32_t>(z) : 0;
        };
        levels[0] = level(box.max.z);
        levels[1] = level(box.min.z);
        return true;
    }
    case 2: {
        auto* box = static_cast<sys::Bound2d*>(out);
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
        if (std::any_of(slopeWidth.begin(), slopeWidth.end(), [](std::uint16_t w) { return w != 0; }))
            polylines->push_back(polyline(q));
        return true;
    }
    default:
        return AnswerMemberQuery(key, out);
    }
}

int ZrdZD::ParseSlopeWidth(const wchar_t* text) const {
    if (text == nullptr) return 0;
    // The width is kept in 16 bits: a negative one would come back as some 65 m of slope and
    // a longer one as a short remainder, so both are held at the ends of the range.
    const auto held = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 65535.0)); };
    if (text[0] != L'J' && text[0] != L'j') return held(TruncatedNumber(text));
    int angle = TruncatedNumber(text + 1);
    if (angle == kFlatAngle) return 0;
    if (angle < kMinAngle) angle = kMinAngle;
    const double run = depth / std::tan(angle * 0.01745329238474369);
    if (!(run > -2147483648.0 && run < 2147483647.0)) return 0;
    return held(std::trunc(run));
}

void ZrdZD::SetAllSlopeWidths(int value) {
    slopeWidth.fill(static_cast<std::uint16_t>(value));
}

void ZrdZD::SetTextField(int field, const wchar_t* text, int) {
    if (IsLocked() || text == nullptr) return;
    switch (field) {
    case 1:
    case 2:
    case 3:
    case 4:
        if (text[0] == L'=') {
            SetAllSlopeWidths(ParseSlopeWidth(text + 1));
        } else {
            slopeWidth[field - 1] = static_cast<std::uint16_t>(ParseSlopeWidth(text));
        }
        InvalidateModel(true);
        break;
    case 5:
        length = static_cast<std::uint16_t>(SizeFromText(text));
        InvalidateModel(true);
        break;
    case 6:
        width = static_cast<std::uint16_t>(SizeFromText(text));
        InvalidateModel(true);
        break;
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

void ZrdZD::SetRotation(double angle) {
    const bool mirrored = Mirrored();
    xAxis = sys::Point2d(std::cos(angle), std::sin(angle));
    yAxis = xAxis.Perpendicular();
    if (mirrored) yAxis = -yAxis;
}

} // namespace nostrel
