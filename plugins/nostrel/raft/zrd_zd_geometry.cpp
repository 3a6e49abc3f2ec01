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

namespace nostrel {

namespace {

constexpr int kFlatAngle = 88; // a slope typed as 88° is none
constexpr int kMinAngle = 30;
constexpr double kLargestRun = 65535.0; // the width is kept in 16 bits

// The bottom's sides as their dimension texts in the view take them.
constexpr ui::NumberField kLengthField{L"长度", 50.0, 60000.0, 0, L"mm"};
constexpr ui::NumberField kWidthField{L"宽度", 50.0, 60000.0, 0, L"mm"};
constexpr ui::NumberField kSlopeWidthField{L"放坡宽度", 0.0, kLargestRun, 0, L"mm"};
constexpr ui::NumberField kSlopeAngleField{L"放坡角度", kMinAngle, kFlatAngle, 0, L"°"};

// What the rule says of a typed text, on the prompt line; true when the number was taken.
bool Said(const ui::TypedNumber& read) {
    if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
    return read.taken;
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

ui::TypedNumber ZrdZD::ParseSlopeWidth(const wchar_t* text) const {
    if (text == nullptr) return {};
    if (text[0] != L'J' && text[0] != L'j') return ui::ReadTypedNumber(kSlopeWidthField, text);
    ui::TypedNumber read = ui::ReadTypedNumber(kSlopeAngleField, text + 1);
    if (!read.taken) return read;
    if (read.value == kFlatAngle) {
        read.value = 0.0;
        return read;
    }
    const double run = std::trunc(depth / std::tan(read.value * 0.01745329238474369));
    if (!(run <= kLargestRun)) {
        // A steep slope over a deep pier runs wider than the width can be kept.
        read.taken = false;
        read.message = std::wstring(kSlopeAngleField.name) + L" “" + text + L"” 在深度 " + std::to_wstring(depth) +
                       L" 下的放坡宽度 " + std::to_wstring(static_cast<long long>(run)) + L" 不在 0～65535 之间，请重新输入";
        return read;
    }
    read.value = run;
    return read;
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
    {
        const bool all = text[0] == L'=';
        const ui::TypedNumber run = ParseSlopeWidth(all ? text + 1 : text);
        if (!Said(run)) break;
        if (all)
            SetAllSlopeWidths(static_cast<int>(run.value));
        else
            slopeWidth[field - 1] = static_cast<std::uint16_t>(run.value);
        InvalidateModel(true);
        break;
    }
    case 5:
    case 6: {
        const ui::TypedNumber size = ui::ReadTypedNumber(field == 5 ? kLengthField : kWidthField, text);
        if (!Said(size)) break;
        (field == 5 ? length : width) = static_cast<std::uint16_t>(size.value);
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

void ZrdZD::SetRotation(double angle) {
    const bool mirrored = Mirrored();
    xAxis = sys::Point2d(std::cos(angle), std::sin(angle));
    yAxis = xAxis.Perpendicular();
    if (mirrored) yAxis = -yAxis;
}

} // namespace nostrel
