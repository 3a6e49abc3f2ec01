/*
 * Answers queries about a foundation member by key, turning what the member's view reports into
 * the form each key calls for. The key alone fixes the type behind the untyped out pointer, so
 * caller and case must agree on it. A false result means a null pointer, an unknown key or, for
 * the height, a member that declined.
 */
#include "plugins/korvath/foundation/foundation_member_query.h"

#include <utility>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/straight_outline_vertices.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

void FoundationMemberView::Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const {
    outlines->push_back(Footprint());
}

bool AnswerFoundationQuery(const FoundationMemberView& member, int key, void* out) {
    if (out == nullptr) return false;
    switch (key) {
    case kQueryElevations: {
        // The caller must provide room for two 32-bit values.
        auto* levels = static_cast<std::int32_t*>(out);
        member.Elevations(&levels[0], &levels[1]);
        return true;
    }
    case kQueryPlanBound:
        // The bound is extended and not reset, so extents already in it are kept and several
        // members can be gathered into one.
        for (const sys::Point2d& p : member.Footprint())
            static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    case kQueryBound: {
        auto* box = static_cast<sys::Bound3d*>(out);
        double top = 0;
        double bottom = 0;
        member.BoxLevels(&top, &bottom);
        // Each footprint corner enters at both levels, so four corners contribute eight points.
        for (const sys::Point2d& p : member.Footprint()) {
            box->Extend(sys::Point3d(p.x, p.y, top));
            box->Extend(sys::Point3d(p.x, p.y, bottom));
        }
        return true;
    }
    case kQueryOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        std::vector<std::vector<sys::Point2d>> outlines;
        member.Outlines(&outlines);
        for (const auto& outline : outlines)
            AppendStraightOutline(outline, lists);
        return true;
    }
    case kQueryParams:
        // Nothing here checks the type, so out must point to the record that this member's
        // CopyRecord writes.
        member.CopyRecord(out);
        return true;
    case kQuerySeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(member.FloorId());
        return true;
    case kQueryConcreteGrade:
        *static_cast<std::int32_t*>(out) = member.ConcreteGrade();
        return true;
    // The two raft bar answers write a single byte, unlike the 32-bit grades.
    case kQueryRaftBottomBroken:
        *static_cast<std::uint8_t*>(out) = member.RaftBottomBarsBroken() ? 1 : 0;
        return true;
    case kQueryCorners: {
        auto* corners = static_cast<FoundationCornerQuery*>(out);
        // The corner list is optional; a null pointer skips it and the top is still filled in.
        if (corners->points != nullptr) *corners->points = member.Footprint();
        corners->top = FloorTopElevation(member.FloorId()) + member.TopOffset();
        return true;
    }
    case kQueryRaftTopBroken:
        *static_cast<std::uint8_t*>(out) = member.RaftTopBarsBroken() ? 1 : 0;
        return true;
    case kQueryHeight:
        // The member itself decides whether this key is answered, so its result is passed on.
        return member.FirstTierHeight(static_cast<std::int32_t*>(out));
    default:
        return false;
    }
}

} // namespace korvath
