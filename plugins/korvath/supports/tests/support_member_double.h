// A member of any module as the support operations see it: a class name and the answers it
// gives to the support property keys, set by the test. Its solid is a prism over its first
// outline's box between its 3D box's bottom and top.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath::testing {

// Corners run counterclockwise when x0 < x1 and y0 < y1, and the first corner is not repeated at
// the end.
inline MemberOutline Rectangle(double x0, double y0, double x1, double y1)
{
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y0), sys::PolyVertex(x1, y1), sys::PolyVertex(x0, y1)};
}

// Only the vertices count, not the bulges of the edges between them: a round column given as
// (-300, 0) and (300, 0) gets a box 600 long and 0 deep. An outline without vertices leaves the
// box as constructed.
inline sys::Bound2d BoxOf(const MemberOutline& outline)
{
    sys::Bound2d box;
    for (const sys::PolyVertex& v : outline)
        box.Extend(v.point);
    return box;
}

// An optional left unset makes its key answer false, so a member that has no answer can be told
// from one that answers zero or an empty list.
class SupportMemberDouble final : public sys::Entity {
public:
    explicit SupportMemberDouble(const std::string& className)
        : name_(className), descriptor_{name_.c_str(), &sys::Entity::ClassDesc, nullptr}
    {
    }
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }

    std::optional<MemberOutlineList> outlines;                      // keys 4, 16 and 32
    sys::Bound3d solid;                                             // key 3
    std::optional<std::int32_t> spanCount;                          // key 11
    // Each pair is top, then bottom. A list shorter than spanCount leaves the later spans without
    // an answer.
    std::vector<std::pair<int, int>> spanLevels;                    // key 12, per span
    std::optional<std::int32_t> thickness;                          // key 17
    std::optional<MemberOutline> centreLines;                       // key 19
    // A key missing from the map is not the same as one mapped to false: the first gives no
    // answer, the second answers "no".
    std::map<int, bool> flags;                                      // keys 26, 30, 1010, 1015
    std::optional<std::int32_t> grade;                              // key 1002
    bool answersSolid = true;                                       // keys 1007 and 1010 (walls)
    std::optional<std::pair<sys::Point2d, sys::Point2d>> steelLine; // key 1014
    std::optional<std::vector<std::vector<sys::Point2d>>> steelOutlines; // key 1013
    mutable std::int32_t steelElevation = 0;                        // as key 1013 was asked
    std::vector<int> spanWidths;                                    // key 115, per span
    // Counts every call of Solid, also those it refuses, and is mutable because questions come
    // through the const GetProperty.
    mutable int solidQuestions = 0;

    // The key alone decides what out is cast to, without a check, so the caller must pass the type
    // that belongs to the key. Every false return leaves out untouched.
    bool GetProperty(int key, void* out) const override
    {
        switch (key) {
        case kMemberTopBottom: {
            if (solid.IsEmpty()) return false;
            auto* levels = static_cast<std::int32_t*>(out);
            // Top goes first, and the cast drops the fraction towards zero: -600.5 becomes -600.
            levels[0] = static_cast<std::int32_t>(solid.max.z);
            levels[1] = static_cast<std::int32_t>(solid.min.z);
            return true;
        }
        case kMemberPlanBox:
            if (!outlines) return false;
            // Grows the caller's box instead of replacing it, so the result is the plan box only
            // if the caller's box started empty.
            for (const MemberOutline& o : *outlines)
                static_cast<sys::Bound2d*>(out)->ExtendBox(BoxOf(o));
            return true;
        // Answers true even with no solid set and hands back the empty box, whereas the top and
        // bottom levels are refused in that case.
        case kMemberSolidBox: *static_cast<sys::Bound3d*>(out) = solid; return true;
        case kMemberOutlines:
        case kWallOutlines:
            if (!outlines) return false;
            *static_cast<MemberOutlineList*>(out) = *outlines;
            return true;
        // Nothing but the destination is read from the query, so the same outlines are given
        // whatever else was asked for.
        case kColumnOutlineAt:
            if (!outlines) return false;
            *static_cast<ColumnOutlineQuery*>(out)->outlines = *outlines;
            return true;
        case kMemberSpanCount:
            if (!spanCount) return false;
            *static_cast<std::int32_t*>(out) = *spanCount;
            return true;
        case kMemberSpanLevels: {
            auto* query = static_cast<BeamSpanLevels*>(out);
            // With one pair set, index 0 is answered and index 1 refused. The sign is tested first
            // because a negative index cast to size_t becomes a huge number.
            if (query->index < 0 || static_cast<std::size_t>(query->index) >= spanLevels.size()) return false;
            query->levels[0] = spanLevels[static_cast<std::size_t>(query->index)].first;
            query->levels[1] = spanLevels[static_cast<std::size_t>(query->index)].second;
            return true;
        }
        case kWallThickness:
            if (!thickness) return false;
            *static_cast<std::int32_t*>(out) = *thickness;
            return true;
        case kWallCentreLines:
            if (!centreLines) return false;
            *static_cast<MemberOutline*>(out) = *centreLines;
            return true;
        case kMemberConcreteGrade:
            if (!grade) return false;
            *static_cast<std::int32_t*>(out) = *grade;
            return true;
        case kColumnSteelOutlinesAt: {
            if (!steelOutlines) return false;
            auto* query = static_cast<ColumnSteelOutlinesQuery*>(out);
            // Recorded only once the question is going to be answered; a refused question leaves
            // the previous elevation in place.
            steelElevation = query->elevation;
            *query->outlines = *steelOutlines;
            return true;
        }
        case kColumnSteelSection: {
            if (!steelLine) return false;
            auto* query = static_cast<SteelSectionQuery*>(out);
            query->points[0] = steelLine->first;
            query->points[1] = steelLine->second;
            return true;
        }
        case kBeamSpanWidth: {
            auto* query = static_cast<BeamSpanWidth*>(out);
            const auto span = static_cast<std::size_t>(query->index);
            if (query->index < 0 || span >= spanWidths.size()) return false;
            query->width = spanWidths[span];
            return true;
        }
        // This query is put to piece 0 alone, so a member with several outlines is crossed only
        // through its first.
        case kMemberSolidCrossing:
            return Solid(static_cast<SolidLineQuery*>(out)->line, 0, static_cast<SolidLineQuery*>(out)->points);
        // The meaning of this key depends on the class: for a CQiangGouJian, out is a
        // PieceLineQuery and one piece's solid is crossed; for other classes it is a plain bool
        // looked up in flags, hence the fall through to default.
        case 1010:
            if (name_ == "CQiangGouJian") {
                auto* query = static_cast<PieceLineQuery*>(out);
                return Solid(query->line, query->pieceIndex, query->points);
            }
            [[fallthrough]];
        default: {
            const auto it = flags.find(key);
            if (it == flags.end()) return false;
            *static_cast<bool*>(out) = it->second;
            return true;
        }
        }
    }

private:
    // The entry and exit of the line through the piece's box prism (slab clipping).
    bool Solid(const sys::Line3d& line, int piece, std::vector<sys::Point3d>* points) const
    {
        ++solidQuestions;
        // False means the question gets no answer, while a line that misses the solid returns true
        // and adds no points. Callers can tell the two apart, so a miss must not be turned into
        // false.
        if (!answersSolid || !outlines || points == nullptr || piece < 0 ||
            static_cast<std::size_t>(piece) >= outlines->size()) {
            return false;
        }
        const sys::Bound2d box = BoxOf((*outlines)[static_cast<std::size_t>(piece)]);
        // The plan extent belongs to the piece but the z range to the whole member, so all pieces
        // share one bottom and top.
        const double lo[3] = {box.min.x, box.min.y, solid.min.z};
        const double hi[3] = {box.max.x, box.max.y, solid.max.z};
        const double o[3] = {line.origin.x, line.origin.y, line.origin.z};
        const double d[3] = {line.direction.x, line.direction.y, line.direction.z};
        // The range starts practically unbounded both ways, so the line has no beginning: a box
        // behind its origin is crossed too, at negative t.
        double t0 = -1e18, t1 = 1e18;
        for (int k = 0; k < 3; ++k) {
            // A line parallel to this pair of faces cannot be divided by d[k]. It either lies
            // outside them and misses, or puts no limit on t; lying exactly on a face counts as
            // inside.
            if (std::abs(d[k]) < 1e-12) {
                if (o[k] < lo[k] || o[k] > hi[k]) return true;
                continue;
            }
            double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
            // A negative direction meets the high face first: from 2000 towards -x over
            // 1000..1600, a is 1000 and b 400, so they trade places.
            if (a > b) std::swap(a, b);
            // The line is inside once it has entered the last slab and until it leaves the first.
            // From x 800 along +x through 1000..1600, t runs from 200 to 800, giving points at
            // 1000 and 1600.
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (t0 > t1) return true;
        // Entry comes before exit along the direction, appended to whatever the vector already
        // holds. A line touching just an edge has t0 == t1 and gives the same point twice.
        points->push_back(line.origin.Add(line.direction.Multiply(t0)));
        points->push_back(line.origin.Add(line.direction.Multiply(t1)));
        return true;
    }

    // Must stay declared before descriptor_, which is initialised from name_.c_str(); in the other
    // order the pointer would come from a string not yet constructed.
    std::string name_;
    sys::ClassDescriptor descriptor_;
};

// Members and their support records, kept together so that records never outlive members.
struct SupportScene {
    // Declared before supports and so destroyed after it. Holding pointers keeps the references
    // returned by Add and Gather valid while the vectors grow.
    std::vector<std::unique_ptr<SupportMemberDouble>> members;
    BeamSupportList supports;

    SupportMemberDouble& Add(const std::string& className)
    {
        members.push_back(std::make_unique<SupportMemberDouble>(className));
        return *members.back();
    }
    // Set the member's answers before calling: the record is filled here, and a later change needs
    // another Gather, which adds a second record.
    BeamSupport& Gather(SupportMemberDouble& member, int elevationOffset = 0, bool sameFloor = true,
                        bool askFrameColumn = true)
    {
        supports.push_back(std::make_unique<BeamSupport>());
        GatherBeamSupports(supports.back().get(), &member, elevationOffset, sameFloor, askFrameColumn);
        return *supports.back();
    }
    // A column standing from bottom to top over the rectangle.
    BeamSupport& Column(double x0, double y0, double x1, double y1, int bottom = 0, int top = 3000, bool frame = true)
    {
        SupportMemberDouble& m = Add("CZhuGouJian");
        m.outlines = MemberOutlineList{Rectangle(x0, y0, x1, y1)};
        m.solid = sys::Bound3d(sys::Point3d(x0, y0, bottom), sys::Point3d(x1, y1, top));
        // Has to be set before Gather, which asks for it by default.
        m.flags[kColumnIsFrame] = frame;
        return Gather(m);
    }
    BeamSupport& Wall(double x0, double y0, double x1, double y1, int thickness, int bottom = 0, int top = 3000)
    {
        SupportMemberDouble& m = Add("CQiangGouJian");
        m.outlines = MemberOutlineList{Rectangle(x0, y0, x1, y1)};
        m.solid = sys::Bound3d(sys::Point3d(x0, y0, bottom), sys::Point3d(x1, y1, top));
        // Taken as given and not compared with the rectangle, so a test may let the two differ.
        m.thickness = thickness;
        return Gather(m);
    }
};

} // namespace korvath::testing
