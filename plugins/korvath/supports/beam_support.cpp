/*
 * Turns a member into a BeamSupport record and cuts lines at its pieces. GatherBeamSupports stores
 * the floor data and plan box, picks a gatherer by class name, and that gatherer asks the member
 * for outlines and elevations and appends the pieces. AddPartExtent then shifts each measured
 * piece by the floor offset and grows the record's 3D box, so the floor data must be in place
 * before any gatherer runs. The concrete grade comes last because its fallback depends on the kind
 * found. The crossing methods work on the finished pieces.
 */
#include "plugins/korvath/supports/beam_support.h"

#include <cstdint>
#include <cstring>

#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

struct NamedKind {
    const char* name;
    int kind;
};

// Members that give one piece from their first outline, tested in this order. No class
// named "ZrdBaseRaft" exists: rafts register as "ZrdRaft".
constexpr NamedKind kOnePieceKinds[] = {
    {"ZrdRaft", kSupportFoundation},      {"Gravik", kSupportSlab},           {"ZrdShapeBasic", kSupportStripFooting},
    {"ZrdFoot", kSupportFooting},         {"ZrdPile", kSupportPileCap},       {"ZrdPileCage", kSupportPileCap},
    {"ZrdPileBeam", kSupportPileCap},     {"ZrdXZD", kSupportPileCap},        {"CCTSZ_GouJian", kSupportPileCap},
    {"CCTLBX_GouJian", kSupportPileCap},  {"CCTYX_GouJian", kSupportPileCap}, {"CMenLiangGouJian", kSupportDoorLintel},
    {"CMenKanGouJian", kSupportDoorSill}, {"CGGQiangGj", kSupportColumn},     {"ErCiCGGQiangGj", kSupportWall},
};

bool Named(const char* className, const char* name) { return std::strcmp(className, name) == 0; }

// Leaves *out alone when the member does not answer, so the record's default holds: isFrameColumn
// stays true, the other column flags false.
bool AskFlag(const sys::Entity& member, int key, bool* out)
{
    bool value = false;
    if (!member.GetProperty(key, &value)) return false;
    *out = value;
    return true;
}

// Truncated towards zero as the elevations are stored; out-of-range values are held.
int ToElevation(double z)
{
    // Written as a negated comparison so that NaN also ends up as unknown instead of reaching the
    // cast. A z of -350.7 passes and becomes -350.
    if (!(z > -2147483647.0)) return kUnknownElevation;
    if (z > 2147483647.0) return 2147483647;
    return static_cast<int>(z);
}

// The returned reference is good only until the next append, which may move the vector's storage.
// A null outline still makes a piece, so the index keeps its meaning.
SupportPart& AppendPart(BeamSupport& support, int index, const MemberOutline* outline)
{
    support.parts.emplace_back();
    SupportPart& part = support.parts.back();
    part.support = &support;
    part.index = index;
    if (outline != nullptr) part.SetOutline(*outline);
    return part;
}

void SetFromBox(SupportPart& part, const sys::Bound3d& box)
{
    part.top = ToElevation(box.max.z);
    part.bottom = ToElevation(box.min.z);
}

void GatherBeam(BeamSupport& support, const sys::Entity& member)
{
    MemberOutlineList outlines;
    if (!member.GetProperty(kMemberOutlines, &outlines)) return;
    // Set only once the outlines are answered: a beam that refuses them stays kSupportUnknown,
    // without pieces.
    support.kind = kSupportBeam;
    std::int32_t count = 0;
    member.GetProperty(kMemberSpanCount, &count);
    for (std::int32_t i = 0; i < count; ++i) {
        // The span count rules, not the outline count: with 3 spans and 2 outlines, the third
        // piece has levels but no outline.
        const MemberOutline* outline =
            static_cast<std::size_t>(i) < outlines.size() ? &outlines[static_cast<std::size_t>(i)] : nullptr;
        SupportPart& part = AppendPart(support, i, outline);
        std::int32_t levels[2] = {0, 0};
        BeamSpanLevels query{i, levels};
        // A span without levels keeps its piece with the default elevations and adds nothing to
        // box3d.
        if (!member.GetProperty(kMemberSpanLevels, &query)) continue;
        part.top = levels[0];
        part.bottom = levels[1];
        support.AddPartExtent(part);
    }
}

void GatherWall(BeamSupport& support, const sys::Entity& member)
{
    // Unlike a beam, a wall keeps its kind even when it gives no outlines; it then has no pieces.
    support.kind = kSupportWall;
    std::int32_t thickness = 0;
    if (member.GetProperty(kWallThickness, &thickness)) support.wallThickness = thickness;
    sys::Bound3d box;
    member.GetProperty(kMemberSolidBox, &box);
    MemberOutlineList outlines;
    if (!member.GetProperty(kWallOutlines, &outlines)) return;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        SupportPart& part = AppendPart(support, static_cast<int>(i), &outlines[i]);
        // The solid box covers the whole wall, so all its pieces share one top and bottom.
        SetFromBox(part, box);
        support.AddPartExtent(part);
    }
}

void GatherColumn(BeamSupport& support, const sys::Entity& member, bool askFrameColumn)
{
    AskFlag(member, kColumnIsFoundationSupport, &support.isFoundationSupport);
    AskFlag(member, kColumnHasSteel, &support.hasSteelSection);
    AskFlag(member, kColumnIsInclined, &support.isInclined);
    if (askFrameColumn) AskFlag(member, kColumnIsFrame, &support.isFrameColumn);
    support.kind = kSupportColumn;
    std::int32_t topBottom[2] = {0, 0};
    member.GetProperty(kMemberTopBottom, topBottom);
    MemberOutlineList outlines;
    // The outline is asked at the first of the two elevations just read, or at 0 if the member
    // gave none.
    ColumnOutlineQuery query{topBottom[0], &outlines};
    if (!member.GetProperty(kColumnOutlineAt, &query)) return;
    sys::Bound3d box;
    member.GetProperty(kMemberSolidBox, &box);
    SupportPart& part = AppendPart(support, 0, outlines.empty() ? nullptr : &outlines.front());
    SetFromBox(part, box);
    // Replaces the plan box with the piece's own box. This must come before AddPartExtent, which
    // takes the x and y of box3d from box2d.
    support.box2d = part.box;
    support.AddPartExtent(part);
}

void GatherHaunch(BeamSupport& support, const sys::Entity& member)
{
    support.kind = kSupportHaunch;
    MemberOutlineList outlines;
    if (!member.GetProperty(kMemberOutlines, &outlines)) return;
    sys::Bound3d box;
    member.GetProperty(kMemberSolidBox, &box);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        SupportPart& part = AppendPart(support, static_cast<int>(i), &outlines[i]);
        SetFromBox(part, box);
        support.AddPartExtent(part);
    }
}

// A member that stands as one piece, foundation members among them: its outline is its
// answer to the outline key.
void GatherOnePiece(BeamSupport& support, const sys::Entity& member, const char* className, int kind)
{
    MemberOutlineList outlines;
    if (!member.GetProperty(kMemberOutlines, &outlines)) return;
    sys::Bound3d box;
    member.GetProperty(kMemberSolidBox, &box);
    support.kind = kind;
    // Only an unknown kind is looked up by class name. A name that is not in the table still gets
    // its piece, but the kind stays kSupportUnknown.
    if (kind == kSupportUnknown) {
        for (const NamedKind& entry : kOnePieceKinds) {
            if (Named(className, entry.name)) {
                support.kind = entry.kind;
                break;
            }
        }
    }
    // The foundation model stands on its own outline, a plain point list: straight edges only.
    // Another module's object may carry the class name: only the model itself is asked.
    const auto* model = kind == kSupportFoundation ? dynamic_cast<const ZrdBasicModelClass*>(&member) : nullptr;
    if (model != nullptr) {
        std::vector<sys::PolyVertex> own;
        model->OutlineVertices(&own);
        // An empty own outline leaves the one answered through the key in use.
        if (!own.empty()) {
            if (outlines.empty()) outlines.emplace_back();
            outlines.front() = std::move(own);
        }
    }
    // Tests the kind passed in, not support.kind: a "ZrdRaft" becomes a foundation through the
    // table and keeps its arcs.
    if (kind == kSupportFoundation && !outlines.empty()) {
        for (sys::PolyVertex& v : outlines.front())
            v.bulge = 0.0f;
    }
    SupportPart& part = AppendPart(support, 0, outlines.empty() ? nullptr : &outlines.front());
    SetFromBox(part, box);
    support.AddPartExtent(part);
}

} // namespace

// Folds the kinds into the classes used for the concrete grade: a door lintel (10) gives 4, a
// footing (8) or a haunch (12) gives 1, a slab stays 6.
int BeamSupport::KindClass(const BeamSupport& support)
{
    if (support.kind < 7) return support.kind;
    if (support.kind == kSupportDoorLintel || support.kind == kSupportDoorSill) return kSupportBeam;
    return kSupportFoundation;
}

// Call it once per piece and only after its top and bottom are set, since each call adds the
// offset again. The x and y come from the whole member's box2d, not from the piece; if that is
// empty, the elevations are still shifted but box3d stays as it was.
void BeamSupport::AddPartExtent(SupportPart& part)
{
    if (!sameFloor) {
        part.top = AddLevels(part.top, elevationOffset);
        part.bottom = AddLevels(part.bottom, elevationOffset);
    }
    if (box2d.IsEmpty()) return;
    box3d.Extend(sys::Point3d(box2d.min.x, box2d.min.y, part.bottom));
    box3d.Extend(sys::Point3d(box2d.max.x, box2d.max.y, part.top));
}

BeamSupport* GatherBeamSupports(BeamSupport* record, sys::Entity* member, int elevationOffset, bool sameFloor,
                                bool askFrameColumn)
{
    // A null record gives null; a null member gives a record with the floor data but no pieces.
    if (record == nullptr) return nullptr;
    record->entity = member;
    record->sameFloor = sameFloor;
    record->elevationOffset = elevationOffset;
    if (member == nullptr) return record;
    member->GetProperty(kMemberPlanBox, &record->box2d);
    const char* className = member->ClassName();
    // An empty name matches no class, so the member falls through to the one-piece branch with an
    // unknown kind.
    if (className == nullptr) className = "";
    if (Named(className, "ZrdFoucs")) {
        GatherBeam(*record, *member);
    } else if (Named(className, "CQiangGouJian")) {
        GatherWall(*record, *member);
    } else if (Named(className, "ZrdBasicModelClass")) {
        GatherOnePiece(*record, *member, className, kSupportFoundation);
    } else if (Named(className, "CZhuGouJian")) {
        GatherColumn(*record, *member, askFrameColumn);
    } else if (Named(className, "ZrdSPJY")) {
        GatherHaunch(*record, *member);
    } else {
        GatherOnePiece(*record, *member, className, kSupportUnknown);
    }
    std::int32_t grade = 0;
    // A member without a grade of its own takes the one its floor holds for its kind class, so the
    // gatherer must have set the kind by now.
    if (member->GetProperty(kMemberConcreteGrade, &grade)) {
        record->concreteGrade = static_cast<unsigned>(grade);
    } else {
        record->concreteGrade = static_cast<unsigned>(FloorConcreteGrade(member->BlockId(), record->KindClass()));
    }
    return record;
}

void FreeBeamSupports(BeamSupportList& list) { list.clear(); }

// Hits are appended piece by piece, so a caller that needs them ordered along the line has to sort
// them.
void BeamSupport::CrossLine(const sys::Line2d& line, std::vector<SupportHit>* out)
{
    for (SupportPart& part : parts)
        part.CrossLine(line, out, 2);
}

namespace {

// From the first entry pair that does not lie wholly behind the origin, every crossing.
void AppendEntries(SupportPart& part, const sys::Line2d& line, std::vector<SupportHit>* out)
{
    // Either list of EntryCrossings may be null; that line is then skipped.
    if (out == nullptr) return;
    std::vector<SupportHit> hits;
    part.CrossLine(line, &hits, 2);
    // An odd count, as when the line just touches a corner, cannot be paired into entries and
    // exits, so this piece adds nothing.
    if (hits.empty() || hits.size() % 2 != 0) return;
    SortHitsByAlong(hits);
    for (std::size_t i = 0; i + 1 < hits.size(); i += 2) {
        // Looks at where a pair is entered, with 5 of slack. For pairs (-300, 200) and (900, 1200)
        // only the second is copied; a first pair (-3, 200) would be copied along with all that
        // follow.
        if (hits[i].along >= -5) {
            out->insert(out->end(), hits.begin() + static_cast<std::ptrdiff_t>(i), hits.end());
            return;
        }
    }
}

} // namespace

void BeamSupport::EntryCrossings(const sys::Line2d& lineA, const sys::Line2d& lineB, const sys::Bound2d& box,
                                 std::vector<SupportHit>* listA, std::vector<SupportHit>* listB)
{
    for (SupportPart& part : parts) {
        if (!part.box.Intersects(box)) continue;
        AppendEntries(part, lineA, listA);
        AppendEntries(part, lineB, listB);
    }
}

} // namespace korvath
