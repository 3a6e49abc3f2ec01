/*
 * Gathers the members around a beam or a line as outline records in one shared list, and keeps the
 * registry of beam junctions already dealt with. CollectBeamFormNeighbours picks entities of one
 * floor by class and plan box; AddBeamFormNeighbour then reads the properties that suit the class
 * and lets MakeNeighbourOutline flatten each polygon into a record. Collecting adds to the list
 * without emptying it, so a fresh start needs ClearBeamFormNeighbours. A junction batch holds
 * plain pointers into the list and has to end before the records it knows are destroyed.
 */
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"

#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace zelmont {

namespace {

using PolygonList = std::vector<std::vector<sys::PolyVertex>>;

constexpr const char* kCandidateClasses[] = {
    "CZhuGouJian",    "CQiangGouJian", "ErCiCGGQiangGj", "CGGQiangGj",       "ZrdRaft",
    "ZrdFoot",        "ZrdPile",       "ZrdPileBeam",    "ZrdPileCage",      "CCTSZ_GouJian",
    "CCTLBX_GouJian", "CCTYX_GouJian", "CMenKanGouJian", "CMenLiangGouJian",
};

// The candidates not repeated here are the four classes AddBeamFormNeighbour handles by name. A
// class added to kCandidateClasses alone would be considered during collection but yield no
// record.
constexpr const char* kOtherSupportClasses[] = {
    "ZrdRaft",       "ZrdFoot",        "ZrdPile",       "ZrdPileCage",      "ZrdPileBeam",
    "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian", "CMenLiangGouJian", "CMenKanGouJian",
};

constexpr const char* kBeamClass = "ZrdMBFouces";

template <std::size_t N> bool IsOneOf(std::string_view name, const char* const (&list)[N]) {
    return std::any_of(std::begin(list), std::end(list), [name](const char* c) { return name == c; });
}

// resolved runs from a beam entity to a span index to the records whose junction with that span is
// settled. Records are compared by address, so a copy of a record does not count as the same one.
struct JunctionRegistry {
    bool active = false;
    std::vector<const BeamFormNeighbour*> batchSpans;
    std::map<const sys::Entity*, std::map<int, std::set<const BeamFormNeighbour*>>> resolved;
};

JunctionRegistry& Registry() {
    static JunctionRegistry registry;
    return registry;
}

// Leaves top and bottom untouched when it fails, so the caller's initial values stand.
bool VerticalRange(const sys::Entity* entity, int* top, int* bottom) {
    sys::Bound3d box;
    if (!entity->GetProperty(3, &box) || box.IsEmpty()) return false;
    *bottom = TruncatedInt(box.min.z);
    *top = TruncatedInt(box.max.z);
    return true;
}

void Append(std::unique_ptr<BeamFormNeighbour> record) {
    BeamFormNeighbours().push_back(std::move(record));
}

// One record from the first polyline of the entity's property 4.
void AddFirstOutline(sys::Entity* entity, int kind, int floorHeight) {
    PolygonList outlines;
    int top = 0, bottom = 0;
    // The empty check has to come before outlines.front() below; a member without an outline or a
    // usable box simply gets no record.
    if (!entity->GetProperty(4, &outlines) || !VerticalRange(entity, &top, &bottom) || outlines.empty())
        return;
    auto record = std::make_unique<BeamFormNeighbour>();
    record->kind = kind;
    record->entity = entity;
    record->floorHeight = floorHeight;
    if (MakeNeighbourOutline(record.get(), outlines.front(), top, bottom)) Append(std::move(record));
}

// Handles are compared as well as pointers, so an entity reached through a second object is still
// recognised. The listed entities are dereferenced here and must still be alive.
bool Listed(const sys::Entity* entity) {
    for (const auto& r : BeamFormNeighbours()) {
        if (r->entity == entity || (r->entity != nullptr && r->entity->Handle() == entity->Handle()))
            return true;
    }
    return false;
}

} // namespace

BeamFormNeighbourList& BeamFormNeighbours() {
    static BeamFormNeighbourList list;
    return list;
}

// Destroys the records, so edges and junction sets that point at them must be gone or no longer
// used by then.
void ClearBeamFormNeighbours() {
    BeamFormNeighbours().clear();
}

// The walk starts with the closing edge, so corners A, B, C come out as C, A, B. Each edge gives
// its start point and, when curved, the points strictly between its ends; no corner is doubled.
bool MakeNeighbourOutline(BeamFormNeighbour* record, const std::vector<sys::PolyVertex>& polyline, int top,
                          int bottom) {
    const std::size_t n = polyline.size();
    if (n < 2) return false;
    record->top = top;
    record->bottom = bottom;
    std::vector<sys::Point2d>& out = record->outline;
    out.clear();
    for (std::size_t k = 0; k < n; ++k) {
        // Edges in the order (n-1 -> 0), (0 -> 1), ... (n-2 -> n-1).
        const sys::PolyVertex& edgeStart = k == 0 ? polyline[n - 1] : polyline[k - 1];
        const sys::PolyVertex& edgeEnd = polyline[k];
        out.push_back(edgeStart.point);
        if (edgeStart.bulge == 0.0f) continue;
        sys::Arc2d arc;
        // An edge whose arc cannot be built stays a straight chord, its start point being already
        // in the outline.
        if (!sys::Arc2d::FromBulge(edgeStart.point, edgeEnd.point, edgeStart.bulge, arc)) continue;
        const double radius = std::trunc(arc.radius);
        // Whole degrees of sweep: 45.6 degrees gives 45 steps and 44 inner points, and below two
        // degrees there are none. The radius loses its fraction, so inner points may lie slightly
        // inside the true arc while the corners stay exact.
        const int steps = TruncatedInt(57.29578 * arc.Sweep());
        std::vector<sys::Point2d> inner;
        for (int i = 1; i < steps; ++i) {
            const double a = arc.startAngle + i * 0.017453;
            inner.push_back(arc.center.Add(sys::Point2d(std::cos(a), std::sin(a)).Multiply(radius)));
        }
        // The points were made by rising angle, but a negative bulge runs clockwise from edgeStart
        // to edgeEnd. Without the reversal the outline would jump to the far end of the arc and
        // back.
        if (edgeStart.bulge < 0.0f) std::reverse(inner.begin(), inner.end());
        out.insert(out.end(), inner.begin(), inner.end());
    }
    // Twice the signed area; only its sign matters, so it is not halved. Negative means clockwise.
    // A two-point polygon without arcs sums to zero and keeps its order.
    double area = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        area += out[i].Cross(out[(i + 1) % out.size()]);
    if (area < 0) std::reverse(out.begin(), out.end());
    record->bounds = sys::Bound2d(out.data(), static_cast<int>(out.size()));
    return true;
}

// The kind is tested first, so the class name is read only for walls that have an entity.
bool IsInfillUnderBeams(const BeamFormNeighbour& record) {
    return record.kind == kNeighbourWall && record.entity != nullptr &&
           std::string_view(record.entity->ClassName()) == "ErCiCGGQiangGj";
}

// With a common range of 2995 to 3000 this test holds (2995 >= 2995), while NeighbourOverlapsRange
// fails (2995 < 2995 is false). The subtraction is done in 64 bits because a top may be INT32_MIN,
// from which 5 cannot be taken in an int.
bool NeighbourOverlaps(const BeamFormNeighbour& record, const sys::Bound2d& box, int top, int bottom) {
    return record.bounds.Intersects(box) &&
           static_cast<long long>(std::min(top, record.top)) - 5 >= std::max(bottom, record.bottom);
}

bool NeighbourOverlapsRange(const BeamFormNeighbour& record, const sys::Bound2d& box, int top, int bottom) {
    return record.bounds.Intersects(box) &&
           std::max(record.bottom, bottom) < static_cast<long long>(std::min(top, record.top)) - 5;
}

// Does not look for duplicates; CollectBeamFormNeighbours does that through Listed before calling.
void AddBeamFormNeighbour(sys::Entity* entity, int floorHeight) {
    if (entity == nullptr) return;
    const std::string_view name = entity->ClassName();
    if (name == "CQiangGouJian") {
        int top = 0, bottom = 0;
        // The result is not tested: a wall without a usable box keeps the range 0 to 0, which can
        // pass neither overlap test, since at most -5 is compared with at least 0.
        VerticalRange(entity, &top, &bottom);
        PolygonList parts;
        if (!entity->GetProperty(16, &parts)) return;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto record = std::make_unique<BeamFormNeighbour>();
            record->kind = kNeighbourWall;
            record->entity = entity;
            record->floorHeight = floorHeight;
            // The index is the part's place in the property, so it keeps its meaning when an
            // earlier part gave no record.
            record->index = static_cast<int>(i);
            if (MakeNeighbourOutline(record.get(), parts[i], top, bottom)) Append(std::move(record));
        }
    } else if (name == "CZhuGouJian") {
        std::int32_t range[2] = {0, 0};
        entity->GetProperty(1, range);
        // Property 32 takes its input and the place for its result in one struct: the elevation to
        // read the column at, here the first value of property 1, and the list to fill.
        struct {
            std::int32_t elevation;
            PolygonList* outlines;
        } query;
        PolygonList outlines;
        query.elevation = range[0];
        query.outlines = &outlines;
        int top = 0, bottom = 0;
        if (!entity->GetProperty(32, &query) || !VerticalRange(entity, &top, &bottom) || outlines.empty())
            return;
        auto record = std::make_unique<BeamFormNeighbour>();
        record->kind = kNeighbourColumn;
        record->entity = entity;
        record->floorHeight = floorHeight;
        if (MakeNeighbourOutline(record.get(), outlines.front(), top, bottom)) Append(std::move(record));
    } else if (name == "CGGQiangGj") {
        AddFirstOutline(entity, kNeighbourColumn, floorHeight);
    } else if (name == "ErCiCGGQiangGj") {
        // Filed as a wall, which IsInfillUnderBeams relies on together with the class name.
        AddFirstOutline(entity, kNeighbourWall, floorHeight);
    } else if (name == kBeamClass) {
        PolygonList outlines;
        if (!entity->GetProperty(4, &outlines)) return;
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            // The span number goes in, the range comes back. The starting values are an inverted
            // range that overlaps nothing, should the query leave them as they are.
            struct {
                std::int32_t span, top, bottom;
            } range{static_cast<std::int32_t>(i), INT32_MIN, INT32_MAX};
            // A failure here or in the outline ends the whole beam: spans already appended stay,
            // later ones are not added.
            if (!entity->GetProperty(16, &range)) return;
            auto record = std::make_unique<BeamFormNeighbour>();
            record->kind = kNeighbourBeamSpan;
            record->entity = entity;
            record->floorHeight = floorHeight;
            record->index = static_cast<int>(i);
            if (!MakeNeighbourOutline(record.get(), outlines[i], range.top, range.bottom)) return;
            Append(std::move(record));
        }
    } else if (IsOneOf(name, kOtherSupportClasses) || name == "Gravik" || name == "ZrdShapeBasic" ||
               name == "ZrdXZD") {
        AddFirstOutline(entity, kNeighbourOther, floorHeight);
    }
}

bool IsBeamFormNeighbourClass(const sys::Entity& entity) {
    const std::string_view name = entity.ClassName();
    return IsOneOf(name, kCandidateClasses) || name == kBeamClass;
}

void CollectBeamFormNeighbours(sys::Entity* source, int margin, bool includeBeams) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || source == nullptr) return;
    sys::Bound2d box;
    std::uint64_t floorId = 0;
    if (margin != 0) {
        // A construction line: the box of its end points.
        const auto* line = dynamic_cast<const sys::ZrLine2d*>(source);
        if (line == nullptr) return;
        box = sys::Bound2d(line->Start(), line->End()).Inflate(margin, margin);
        floorId = database->CurrentFloorId();
    } else {
        // Margin 0 means a member, whose own plan box and floor are used.
        if (!source->GetProperty(2, &box) || box.IsEmpty()) return;
        box = box.Inflate(500, 500);
        floorId = source->BlockId();
    }
    auto* floor = dynamic_cast<sys::BlockTable*>(floorId != 0 ? database->GetObject(floorId) : nullptr);
    if (floor == nullptr) return;
    std::uint16_t height = 0;
    floor->GetProperty(2, &height);
    // Tests run from class name to list search to plan box. Only the plan is compared; heights are
    // left to the two overlap tests. A source beam is excluded by handle too, so it never becomes
    // its own neighbour.
    auto consider = [&](sys::Entity* entity) {
        const std::string_view name = entity->ClassName();
        const bool candidate = IsOneOf(name, kCandidateClasses) ||
                               (includeBeams && name == kBeamClass && entity->Handle() != source->Handle());
        if (!candidate || entity == source || Listed(entity)) return;
        sys::Bound2d plan;
        if (entity->GetProperty(2, &plan) && plan.Intersects(box)) AddBeamFormNeighbour(entity, height);
    };
    const NeighbourPlanIndex* index = ActiveNeighbourPlanIndex();
    // An index of another floor is of no use here, so the full scan below runs instead.
    if (index != nullptr && index->FloorId() == floorId) {
        // Only members whose box meets this one can pass the test below; in floor order.
        std::vector<sys::Entity*> near;
        index->Find(box, near);
        for (sys::Entity* entity : near)
            consider(entity);
        return;
    }
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<sys::Entity*>(database->GetObject(floor->EntityAt(i)));
        if (entity != nullptr) consider(entity);
    }
}

// Takes the spans present at this moment; records appended to the list later are not part of the
// batch, and RecordJunction will not find them as the member's own span.
void BeginJunctionBatch(const BeamFormNeighbourList& list) {
    JunctionRegistry& r = Registry();
    r = JunctionRegistry();
    r.active = true;
    for (const auto& record : list) {
        if (record->kind == kNeighbourBeamSpan) r.batchSpans.push_back(record.get());
    }
}

void ClearJunctionBatch() {
    Registry() = JunctionRegistry();
}

// Without an active batch, or for a neighbour that is not a beam span, the answer is always open.
bool IsJunctionOpen(const sys::Entity* member, int span, const BeamFormNeighbour& record) {
    const JunctionRegistry& r = Registry();
    if (!r.active || r.batchSpans.empty() || record.kind != kNeighbourBeamSpan) return true;
    const auto m = r.resolved.find(member);
    if (m == r.resolved.end()) return true;
    const auto s = m->second.find(span);
    return s == m->second.end() || s->second.count(&record) == 0;
}

// Stores the junction for the opposite view. Recording span 0 of A against span 1 of B files A's
// record under B, 1; IsJunctionOpen for B, 1 and A's record is then false, while the question from
// A's side still gets true.
void RecordJunction(const sys::Entity* member, int span, const BeamFormNeighbour& record) {
    JunctionRegistry& r = Registry();
    if (!r.active || r.batchSpans.empty() || record.kind != kNeighbourBeamSpan) return;
    // The member's own record has to be looked up because the caller passes only entity and span.
    // If the batch lacks it, nothing is stored and the junction stays open.
    for (const BeamFormNeighbour* own : r.batchSpans) {
        if (own->entity == member && own->index == span) {
            r.resolved[record.entity][record.index].insert(own);
            return;
        }
    }
}

} // namespace zelmont
