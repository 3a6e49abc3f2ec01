/*
 * Holds a raft foundation as a plan outline, slabs, pits and concrete covers, and answers keyed
 * queries about its levels, extents and grades. The bars are separate database objects known here
 * by id: ComputeRebar erases the old ones and stores a new layout, and CollectRebar offers the ids
 * to a bar list, filtered by partition if one is given. A solid built from the model is cached
 * with its faces, and the level query at a point reads those faces, building them when there are
 * none. Read fills a working copy through Clone, so Clone, Write and ReadRecord have to cover the
 * same stored fields.
 */
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"

#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/raft_rebar_calculation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Whether a point in a face's plane lies in the face (its border included), tested in the
// plane of the two axes the face leans on least.
bool PointOnFace(const sys::SolidFaceRecord& face, const sys::Point3d& p) {
    const double ax = std::fabs(face.normal.x);
    const double ay = std::fabs(face.normal.y);
    const double az = std::fabs(face.normal.z);
    // Leaving out the axis with the largest normal component keeps the flattened face from
    // collapsing into a line. A normal of (0, 0.6, 0.8) keeps x and y, and (0.8, 0.6, 0) keeps y
    // and z. The corners and the tested point must go through the same choice.
    const auto flat = [&](const sys::Point3d& q) {
        if (az >= ax && az >= ay) return sys::Point2d(q.x, q.y);
        if (ay >= ax) return sys::Point2d(q.x, q.z);
        return sys::Point2d(q.y, q.z);
    };
    std::vector<sys::Point2d> polygon;
    for (const sys::Point3d& c : face.corners) polygon.push_back(flat(c));
    return sys::PointInPolygon2d(polygon, flat(p)) != 0;
}

// These are the first record versions that contain the named field. ReadRecord must not read the
// field from a lower version, or everything after it would be taken from the wrong bytes.
constexpr int kVersionWithLocked = 2;
constexpr int kVersionWithAnchorage = 4;
constexpr int kVersionWithLayer = 5;
// Version 0 records carry a colour word that is not used: the model takes the module's.
constexpr int kVersionWithOwnColour = 1;
constexpr int kPitRecordForm = 255;

// Keys for GetProperty. The key also decides what type the untyped out pointer must have, from a
// pair of doubles to a list of outlines, and nothing checks that at run time.
constexpr int kQueryLevels = 1;
constexpr int kQueryPlanBound = 2;
constexpr int kQueryBound = 3;
constexpr int kQueryOutlines = 4;
constexpr int kQueryLevelsAt = 9;
constexpr int kQueryThickness = 10;
constexpr int kQuerySeismicGrade = 1001;
constexpr int kQueryConcreteGrade = 1002;

std::vector<sys::Point2d> SlabOutline(const RaftParams& slab) {
    std::vector<sys::Point2d> points;
    slab.OutlinePoints(&points);
    return points;
}

} // namespace

const sys::ClassDescriptor ZrdBasicModelClass::ClassDesc{"ZrdBasicModelClass", &sys::ZrRebarOwner::ClassDesc,
                                                         &ZrdBasicModelClass::Create};

ZrdBasicModelClass::~ZrdBasicModelClass() {
    lockHatch.Free();
}

// A failed allocation gives null instead of an exception, so the caller has to test the result.
sys::HandledObject* ZrdBasicModelClass::Create() {
    return new (std::nothrow) ZrdBasicModelClass;
}

const sys::ClassDescriptor* ZrdBasicModelClass::GetClassDesc() const {
    return &ClassDesc;
}

// Read passes its result through this method, so a stored field left out here would be read and
// then lost. The bar ids are copied as numbers; the bars they name are not duplicated here.
sys::HandledObject* ZrdBasicModelClass::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdBasicModelClass err !", [this](ZrdBasicModelClass& to) {
        to.rebarIds = rebarIds;
        to.outline = outline;
        to.slabs = slabs;
        to.pits = pits;
        to.rebuildPending = rebuildPending;
        to.topCover = topCover;
        to.bottomCover = bottomCover;
        to.sideCover = sideCover;
        to.locked = locked;
        to.pitAnchorage = pitAnchorage;
        // The target's solid belonged to what it held before.
        to.cache.Reset();
    });
}

bool ZrdBasicModelClass::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdBasicModelClass& o) {
        // Equal sizes are needed before the loops, which index both lists with one counter. The
        // cached solid and the lock hatch take no part in the comparison, since they are not part
        // of the stored record.
        if (slabs.size() != o.slabs.size() || pits.size() != o.pits.size()) return false;
        for (std::size_t i = 0; i < slabs.size(); ++i)
            if (!slabs[i].Equals(o.slabs[i])) return false;
        for (std::size_t i = 0; i < pits.size(); ++i)
            if (!pits[i].Equals(o.pits[i])) return false;
        return rebarIds == o.rebarIds && outline == o.outline && rebuildPending == o.rebuildPending &&
               topCover == o.topCover && bottomCover == o.bottomCover && sideCover == o.sideCover &&
               locked == o.locked && pitAnchorage == o.pitAnchorage;
    });
}

void ZrdBasicModelClass::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // ReadRecord takes the fields in exactly this order. A field added here needs a higher
    // kVersion and a version test in the reader, so that older records still line up. The layer
    // has one byte, which gives it a range of 0 to 255.
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteUInt32(GetColor().Value());
    WritePoint2dArray(s, outline);
    WriteIdArray(s, rebarIds);
    s.WriteVarUInt(static_cast<std::uint32_t>(slabs.size()));
    for (const RaftParams& slab : slabs)
        slab.Write(s);
    s.WriteVarUInt(static_cast<std::uint32_t>(pits.size()));
    for (const SumpPitParams& pit : pits)
        pit.Write(s);
    s.WriteByte(topCover);
    s.WriteByte(bottomCover);
    s.WriteByte(sideCover);
    s.WriteByte(locked ? 1 : 0);
    s.WriteWString(pitAnchorage.c_str());
}

void ZrdBasicModelClass::Read(sys::ReadStream* stream) {
    // If ReadRecord throws halfway, this object has not been touched yet. Cloning back also drops
    // the cached solid, and the hatch is freed last because it was made for the earlier contents.
    ZrdBasicModelClass work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
    lockHatch.Free();
}

void ZrdBasicModelClass::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    // A record with a higher version number is read with the newest layout known here.
    if (version > kVersion) version = kVersion;
    SetLayer(version >= kVersionWithLayer ? s.ReadByte() : 1);
    // The colour word is taken from the stream in version 0 too, although its value is then
    // ignored; skipping the read would shift the fields that follow.
    const std::uint32_t colour = s.ReadUInt32();
    SetColor(sys::Color(version >= kVersionWithOwnColour
                            ? colour
                            : static_cast<std::uint32_t>(FoundationOptionsOfModule().modelColor.ToInt())));
    ReadPoint2dArray(s, outline);
    ReadIdArray(s, rebarIds);
    // The counts are claims: the lists grow one record at a time while the data is there.
    const std::uint32_t slabCount = s.ReadVarUInt();
    // The working copy starts with the slabs of the object being read into, so without this the
    // new records would be added behind the old ones.
    slabs.clear();
    for (std::uint32_t i = 0; i < slabCount; ++i) {
        RaftParams slab;
        slab.Read(s, version);
        slabs.push_back(std::move(slab));
    }
    const std::uint32_t pitCount = s.ReadVarUInt();
    pits.clear();
    for (std::uint32_t i = 0; i < pitCount; ++i) {
        SumpPitParams pit;
        pit.Read(s, kPitRecordForm, version);
        pits.push_back(std::move(pit));
    }
    topCover = s.ReadByte();
    bottomCover = s.ReadByte();
    sideCover = s.ReadByte();
    // Any byte other than 1 means unlocked. A record too old for this field or for the anchorage
    // text leaves the value the object had before the read.
    if (version >= kVersionWithLocked) locked = s.ReadByte() == 1;
    if (version >= kVersionWithAnchorage) s.ReadWString(pitAnchorage);
}

void ZrdBasicModelClass::OutlineVertices(std::vector<sys::PolyVertex>* out) const {
    out->clear();
    for (const sys::Point2d& p : outline)
        out->emplace_back(p);
}

// Const because it changes nothing but the cache. The faces are cleared first, so without a solid
// factory both the list and the solid end up empty. An empty list is also what makes
// kQueryLevelsAt call this again, so a model that gives no faces is retried on the next such
// query.
void ZrdBasicModelClass::RebuildFaces() const {
    cache.faces.clear();
    sys::SolidFactory* factory = CurrentSolidFactory();
    if (factory == nullptr) {
        cache.Replace(nullptr);
        return;
    }
    try {
        int covers[3] = {0, 0, 0};
        Covers(&covers[0], &covers[1], &covers[2]);
        const FoundationSolidBuilder builder(*this, covers);
        // The old solid is given up before Build runs, so a Build that throws cannot leave it in
        // the cache beside an empty face list.
        cache.Replace(nullptr);
        cache.Replace(builder.Build(factory, false));
        if (cache.solid != nullptr) factory->GetFaces(cache.solid, false, cache.faces);
    } catch (...) {
        // A failed rebuild keeps what was collected; the model still draws in plan.
    }
}

// Where slabs overlap, the first in list order wins. The pointer leads into the slabs vector, so
// it holds only until that list is changed.
const RaftParams* ZrdBasicModelClass::SlabAt(const sys::Point2d& point) const {
    for (const RaftParams& slab : slabs)
        if (sys::PointInPolygon2d(SlabOutline(slab), point) != 0) return &slab;
    return nullptr;
}

bool ZrdBasicModelClass::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case kQueryLevels:
    case kQueryThickness: {
        // The array carries the plan point in and the answer out, so the slab must be looked up
        // before anything is written. With a floor top of -3000, an offset of -100 and a thickness
        // of 500, kQueryLevels gives -3100 and -3600, and kQueryThickness gives 500 and -100.
        auto* values = static_cast<double*>(out);
        const RaftParams* slab = SlabAt(sys::Point2d(values[0], values[1]));
        if (slab == nullptr) return false;
        if (key == kQueryLevels) {
            const double top = static_cast<double>(FloorTopElevation(BlockId())) + slab->levelOffset;
            values[0] = top;
            values[1] = top - slab->thickness;
        } else {
            values[0] = slab->thickness;
            values[1] = slab->levelOffset;
        }
        return true;
    }
    case kQueryPlanBound:
        // The caller's bound is extended, not reset, so it may already hold other members. Without
        // slabs it stays as it was and the result is still true.
        for (const RaftParams& slab : slabs)
            for (const sys::Point2d& p : SlabOutline(slab))
                static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    case kQueryBound: {
        // Without this return the start values of 1e300 and an empty plan bound would go into the
        // caller's box.
        if (slabs.empty()) return true;
        sys::Bound2d plan;
        double high = -1e300;
        double low = 1e300;
        for (const RaftParams& slab : slabs) {
            for (const sys::Point2d& p : SlabOutline(slab))
                plan.Extend(p);
            const double top = static_cast<double>(FloorElevation(BlockId())) + slab.levelOffset;
            high = std::max(high, top);
            low = std::min(low, top - slab.thickness);
        }
        auto* box = static_cast<sys::Bound3d*>(out);
        // Two opposite plan corners at the highest top and the lowest underside are enough to span
        // the box. On a floor at 0, a slab with offset 0 and thickness 500 and another with offset
        // -300 and thickness 600 give 0 and -900.
        box->Extend(sys::Point3d(plan.min.x, plan.min.y, high));
        box->Extend(sys::Point3d(plan.max.x, plan.max.y, high));
        box->Extend(sys::Point3d(plan.min.x, plan.min.y, low));
        box->Extend(sys::Point3d(plan.max.x, plan.max.y, low));
        return true;
    }
    case kQueryOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        for (const RaftParams& slab : slabs) {
            std::vector<sys::PolyVertex> vertices;
            // The bulges are kept, narrowed to float, so curved edges reach the caller as arcs.
            // The plan bounds and SlabAt use the points from OutlinePoints instead.
            for (const RaftVertex& v : slab.outline)
                vertices.emplace_back(sys::Point2d(v.x, v.y), static_cast<float>(v.bulge));
            lists->push_back(std::move(vertices));
        }
        return true;
    }
    case kQueryLevelsAt: {
        auto* p = static_cast<sys::Point3d*>(out);
        if (cache.faces.empty()) RebuildFaces();
        int hi = INT_MIN;
        int lo = INT_MAX;
        for (const sys::SolidFaceRecord& face : cache.faces) {
            // A vertical face has no single height at a plan point, and the division by its
            // normal's z below would be by nearly zero. Fewer than three corners enclose no area.
            if (std::fabs(face.normal.z) < 1e-6 || face.corners.size() < 3) continue;
            const sys::Point3d& o = face.corners[0];
            // Solves the face's plane for z at the plan point. With a corner at height 100, a
            // normal of (0.6, 0, 0.8) and a point 40 further along X, z is 100 - 40 * 0.6 / 0.8 =
            // 70. The plane has no borders, so PointOnFace must then confirm that the point is on
            // the face itself.
            const double z = o.z - ((p->x - o.x) * face.normal.x + (p->y - o.y) * face.normal.y) / face.normal.z;
            if (!PointOnFace(face, sys::Point3d(p->x, p->y, z))) continue;
            hi = std::max(hi, static_cast<int>(z));
            lo = std::min(lo, static_cast<int>(z));
        }
        double top = INT_MIN;
        double bottom = INT_MAX;
        if (const RaftParams* slab = SlabAt(sys::Point2d(p->x, p->y))) {
            top = static_cast<double>(FloorElevation(BlockId())) + slab->levelOffset;
            bottom = top - slab->thickness;
        }
        // The point comes back as three heights: x is the higher of the slab top and the highest
        // face, y the slab's underside, and z the lowest face, which may belong to a pit below the
        // slab. Where neither slab nor face is found, the INT_MIN and INT_MAX start values come
        // back with a true result, so the caller has to test for them.
        p->x = std::max(static_cast<double>(hi), top);
        p->y = bottom;
        p->z = lo;
        return true;
    }
    case kQuerySeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case kQueryConcreteGrade:
        *static_cast<std::int32_t*>(out) = FloorConcreteGrade(BlockId(), kFamilyFoundation);
        return true;
    default:
        return false;
    }
}

void ZrdBasicModelClass::TransformBy(const sys::Matrix44& matrix) {
    rebuildPending = true;
    for (sys::Point2d& p : outline)
        p = matrix.TransformPoint2d(p);
    for (RaftParams& slab : slabs)
        slab.Transform(matrix);
    for (SumpPitParams& pit : pits)
        pit.Transform(matrix);
}

void ZrdBasicModelClass::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                                      sys::PartitionObj* partitions, int) {
    // A locked model keeps its present bars and ids.
    if (locked) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    // Cleared before the new layout starts, so that if the calculation throws, the model does not
    // go on naming bars it has erased.
    rebarIds.clear();
    RaftRebarCalculation calculation(*this, CurrentSolidFactory(), edges, partitions);
    calculation.Layout(pitAnchorage);
    calculation.Store(transaction, &rebarIds);
}

int ZrdBasicModelClass::CollectRebar(sys::HandledTableOnlyAdd* list, int /*option*/, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

// Without a partition the ids are added as they stand, with no look into the database. With one,
// an id that finds no object, or an object of another class, is passed over and not counted.
int ZrdBasicModelClass::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    if (list == nullptr) return 0;
    if (partition == nullptr) {
        for (const std::uint64_t id : rebarIds)
            list->AddRebarId(id);
        return static_cast<int>(rebarIds.size());
    }
    const int wanted = partition->Selected();
    sys::Database* database = sys::OpenDatabase();
    int added = 0;
    for (const std::uint64_t id : rebarIds) {
        const auto* found = database != nullptr ? dynamic_cast<const ZrdRaftRebar*>(database->GetObject(id)) : nullptr;
        if (found == nullptr) continue;
        const ZrdRaftRebar& set = *found;
        int index = -1;
        // U-bars are placed by the start point of their first bar, because a body standing upright
        // has no length in plan and so no edge to test.
        if (set.RaftKind() == ZrdRaftRebar::kUBars) {
            if (!set.bars.empty()) {
                const sys::Point2d p(set.bars[0].start.x, set.bars[0].start.y);
                index = partition->IndexOfPoint(&p);
            }
        } else {
            std::vector<ZrdRaftRebar> pieces;
            set.SplitAtJoints(&pieces);
            // One piece in the wanted partition is enough to list the set. The break keeps that
            // match: with pieces in partitions 1 and 2 and 1 wanted, going on would leave index at
            // 2 and drop the set. The id added is that of the whole set, once, however many pieces
            // match.
            for (const ZrdRaftRebar& piece : pieces) {
                if (piece.bars.empty()) continue;
                const sys::PolyVertex from(sys::Point2d(piece.bars[0].start.x, piece.bars[0].start.y));
                const sys::Point2d to(piece.bars[0].end.x, piece.bars[0].end.y);
                index = partition->IndexOfEdge(&from, &to);
                if (index == wanted) break;
            }
        }
        if (index != wanted) continue;
        list->AddRebarId(id);
        ++added;
    }
    return added;
}

void ZrdBasicModelClass::ClearRebar(std::vector<std::uint64_t>* handles) {
    HandOverBarIds(rebarIds, handles);
}

void ZrdBasicModelClass::GetLabel(std::wstring* out) const {
    *out = L"筏板";
    // Asking for the label also loads the bar length modulus, so this is more than a plain getter.
    LoadBarLengthModulus();
}

// The lock is what ComputeRebar tests before replacing bars. Unlocking frees the hatch at once;
// locking does not create one here.
bool ZrdBasicModelClass::SetLocked(bool value) {
    locked = value;
    if (!value) lockHatch.Free();
    return true;
}

// A cover of 0 means the model has none of its own and the project's value is used, with kind 1
// for the top and kind 0 for the bottom and the sides. A topCover of 40 is returned as 40 without
// asking the project.
void ZrdBasicModelClass::Covers(int* top, int* bottom, int* side) const {
    const auto cover = [](int value, int kind) {
        if (value != 0) return value;
        int project = 0;
        ProjectCoverText(&project, kind, nullptr);
        return project;
    };
    *top = cover(topCover, 1);
    *bottom = cover(bottomCover, 0);
    *side = cover(sideCover, 0);
}

// Follows the same rule for 0 as Covers, but takes the project's text instead of its number. The
// two must stay in step, or the text shown would differ from the cover used in the solid.
std::wstring ZrdBasicModelClass::FormatCover(int value, int kind) {
    if (value != 0) return std::to_wstring(value);
    std::wstring text;
    ProjectCoverText(nullptr, kind, &text);
    return text;
}

} // namespace korvath
