// The pit's answers to the calculation: the bar specification of each of its bar families
// with the fallbacks to its other layers and to the raft that holds it, whether two pits lay
// a family alike, and the direction its bars run.
#include <algorithm>
#include <cmath>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/bar_length_expression.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/readable_direction.h"

namespace nostrel {

const RebarLayerSpec* ZrdCatch::FindLayer(int param) const {
    const auto first = [this](auto matches) -> const RebarLayerSpec* {
        for (const RebarLayerSpec& layer : rebarLayers)
            if (matches(static_cast<int>(layer.code))) return &layer;
        return nullptr;
    };
    const auto exactOrBit = [&first](int mask, int exact, int bit) {
        const RebarLayerSpec* found = first([=](int code) { return (code & mask) == exact; });
        return found != nullptr ? found : first([=](int code) { return (code & bit) != 0; });
    };
    switch (param) {
    case 6: return exactOrBit(3, 1, 1);
    case 7: return exactOrBit(3, 2, 2);
    case 8:
    case 9: return first([](int code) { return code == 64; });
    case 12:
    case 13: return first([](int code) { return code == 4; });
    case 24: return exactOrBit(0x30, 0x10, 0x10);
    case 23: return exactOrBit(0x30, 0x20, 0x20);
    default: return nullptr;
    }
}

void ZrdCatch::GetRebarParam(std::uint32_t* out, int param) const {
    if (out == nullptr) return;
    const RebarLayerSpec* found = FindLayer(param);
    if (found == nullptr) {
        // The pit-mouth and horizontal bars without their own layer are laid as the
        // pit-mouth layer and the bottom bars.
        switch (param) {
        case 8: GetRebarParam(out, 24); return;
        case 9: GetRebarParam(out, 23); return;
        case 12: GetRebarParam(out, 6); return;
        case 13: GetRebarParam(out, 7); return;
        default: break;
        }
    } else {
        *out = PackedNotation(found->spec);
    }
    if (IsValidAltSpec(NotationOfPacked(*out))) return;
    int raftParam = -1;
    switch (param) {
    case 6: raftParam = 2; break;
    case 7: raftParam = 3; break;
    case 23: raftParam = 1; break;
    case 24: raftParam = 0; break;
    default: return;
    }
    if (const ZrdRaft* raft = OwningRaft(*this)) raft->GetRebarParam(out, raftParam);
}

bool ZrdCatch::MatchesRebarParam(const ZrdBase* other, int param) const {
    if (other == this) return true;
    if (other == nullptr || other->GetClassDesc() != &ClassDesc) return false;
    const ZrdCatch& pit = *static_cast<const ZrdCatch*>(other);
    if ((param == 12 || param == 13) && ((flags ^ pit.flags) & 0x02) != 0) return false;
    std::uint32_t mine = 0, theirs = 0;
    GetRebarParam(&mine, param);
    pit.GetRebarParam(&theirs, param);
    if (mine != theirs) return false;
    sys::Point2d a, b;
    MainDirection(&a, true);
    pit.MainDirection(&b, true);
    return std::fabs(a.Dot(b)) > 0.997;
}

bool ZrdCatch::MainDirection(sys::Point2d* out, bool firstDirection) const {
    sys::Point2d d(1, 0);
    const std::size_t n = vertices.size();
    if (n >= 2) {
        std::size_t c = 0;
        for (std::size_t i = 1; i < n; ++i) {
            const sys::Point2d& p = vertices[i].point;
            const sys::Point2d& q = vertices[c].point;
            if (p.y < q.y || (std::fabs(p.y - q.y) <= 2 && p.x < q.x)) c = i;
        }
        const sys::Point2d& from = vertices[c].point;
        const sys::Point2d& to = vertices[(c + 1) % n].point;
        const sys::Point2d step(to.x - from.x, to.y - from.y);
        if (step.x != 0 || step.y != 0) d = step.Normalized();
    }
    if (std::fabs(d.y) > 0.707) d = d.Perpendicular();
    if (!firstDirection) d = d.Perpendicular();
    const bool reversed = sys::MakeReadable(d);
    if (out != nullptr) *out = d;
    return reversed;
}

bool ZrdCatch::FaceSideTest(const std::vector<sys::Point3d>& points, const sys::Point3d& normal,
                            int param) const {
    const std::size_t count = vertices.size();
    if (points.empty() || count < 2) return false;
    const sys::Point2d planNormal(normal.x, normal.y);
    if (planNormal.x == 0 && planNormal.y == 0) return false;
    const sys::Point2d n = planNormal.Normalized();
    const sys::Point3d& p0 = points.front();
    const bool vertical = std::fabs(normal.z) < 1e-5;
    struct Side {
        sys::Point2d inward;
        int distance;
    };
    std::vector<Side> sides;
    for (std::size_t k = 0; k < count; ++k) {
        // The closing edge first.
        const sys::Point2d& a = vertices[(k + count - 1) % count].point;
        const sys::Point2d& b = vertices[k].point;
        const sys::Point2d step(b.x - a.x, b.y - a.y);
        if (step.x == 0 && step.y == 0) continue;
        const sys::Point2d s = step.Normalized();
        const sys::Point2d r = s.Perpendicular();
        if (std::fabs(r.Dot(n)) < 0.9997) continue;
        const int e = static_cast<int>(sys::Point2d(a.x - p0.x, a.y - p0.y).Dot(n));
        // Whether the face lies beside the edge rather than along it.
        const auto beside = [&]() {
            double lo = 0, hi = 0;
            bool first = true;
            for (const sys::Point3d& p : points) {
                const double t = sys::Point2d(p.x - a.x, p.y - a.y).Dot(s);
                lo = first ? t : std::min(lo, t);
                hi = first ? t : std::max(hi, t);
                first = false;
            }
            const double length = static_cast<int>(step.Dot(s));
            return std::min(length, hi) < std::max(lo, 0.0);
        };
        switch (param) {
        case 6:
        case 7:
        case 14:
        case 15:
            if (e > 0) continue;
            break;
        case 12:
        case 13:
            if (vertical && beside()) return true;
            if (e > 0) continue;
            break;
        case 8:
        case 9:
            if (e < 0 || beside()) continue;
            break;
        default:
            break;
        }
        sides.push_back({r, e});
    }
    if (sides.empty()) return false;
    std::stable_sort(sides.begin(), sides.end(), [](const Side& x, const Side& y) { return x.distance > y.distance; });
    const bool inner = param == 6 || param == 7 || (param >= 12 && param <= 15);
    return inner ? sides.front().inward.Dot(n) < 0 : sides.back().inward.Dot(n) > 0;
}

int ZrdCatch::HookLength(const sys::GradeDiameter& bar) const {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    return EvaluateBarLength(hook, bar, FloorConcreteGrade(floor, kFoundationFamily));
}

std::wstring ZrdCatch::FormatSpecPair(int group) const {
    const auto first = [this](auto matches) -> const sys::RebarAltSpacingSpec* {
        for (const RebarLayerSpec& layer : rebarLayers)
            if (matches(static_cast<int>(layer.code))) return &layer.spec;
        return nullptr;
    };
    const auto preferred = [&first](auto narrow, int bit) {
        const sys::RebarAltSpacingSpec* found = first(narrow);
        return found != nullptr ? found : first([bit](int code) { return (code & bit) != 0; });
    };
    const sys::RebarAltSpacingSpec *a = nullptr, *b = nullptr;
    if (group == 1) {
        a = preferred([](int code) { return (code & 3) == 1; }, 1);
        b = preferred([](int code) { return (code & 3) == 2; }, 2);
    } else {
        a = preferred([](int code) { return (code & 0x40) != 0 && code < 192; }, 0x40);
        b = preferred([](int code) { return (code & 0x80) != 0 && code < 192; }, 0x80);
    }
    const sys::RebarAltSpacingSpec none;
    return nostrel::FormatSpecPair(a != nullptr ? *a : none, b != nullptr ? *b : none);
}

} // namespace nostrel
