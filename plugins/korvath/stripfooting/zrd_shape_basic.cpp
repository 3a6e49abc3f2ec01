/*
 * Keeps the data of a strip footing and answers the host's calls on it: storing, copying,
 * comparing, numbered queries, moving and the handing over of bar ids. A record is read into a
 * working copy and then cloned back, so Clone decides which fields survive a read. The solid and
 * the section breaks are derived data: they are neither written nor copied, and a move clears the
 * breaks and sets the dirty flag. The query for heights rebuilds the solid when it is empty or
 * dirty. A new stored field has to be added to Clone, IsEqual, Write and ReadRecord together.
 */
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/straight_outline_vertices.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Callers pass these keys as plain numbers together with an untyped pointer, so a key also fixes
// what that pointer must point to. Changing a value or the type behind it breaks callers without a
// word from the compiler.
constexpr int kQueryElevations = 1;
constexpr int kQueryPlanBound = 2;
constexpr int kQueryBound = 3;
constexpr int kQueryOutlines = 4;
constexpr int kQueryHeightsAt = 9;
constexpr int kQueryOffsets = 16;
constexpr int kQueryRebarIds = 17;
constexpr int kQuerySeismicGrade = 1001;
constexpr int kQueryConcreteGrade = 1002;
constexpr int kQueryCorners = 1009;

// Older records name no layer: they read on layer 1.
constexpr int kVersionWithLayer = 3;
// The first version that holds the field. In a record below it the byte is absent, and reading it
// anyway would run past the end.
constexpr int kVersionWithGrade = 1;
constexpr int kVersionWithCover = 4;

// A set stands in each partition that one segment of its bar's pieces lies in, walked piece
// by piece in order: a distribution bar cut at its joints is listed wherever a piece lies, and
// an uncut bar across a boundary once, where the partitions answer for its segment.
bool StripFootingBarInPart(const sys::HandledObject& bar, const sys::PartitionObj& partition,
                           std::int32_t part) {
    // A bar of another class is in no partition.
    const auto* set = dynamic_cast<const ZrdShapeBasicRebar*>(&bar);
    if (set == nullptr) return false;
    std::vector<std::vector<sys::Point3d>> pieces;
    set->BarPieces(&pieces);
    for (const std::vector<sys::Point3d>& piece : pieces) {
        // Starts at the second point, so a piece with fewer than two points has no segment and is
        // passed over. Heights are dropped, since partitions are compared in plan.
        for (std::size_t k = 1; k < piece.size(); ++k) {
            const sys::PolyVertex vertex(sys::Point2d(piece[k - 1].x, piece[k - 1].y));
            const sys::Point2d next(piece[k].x, piece[k].y);
            if (partition.IndexOfEdge(&vertex, &next) == part) return true;
        }
    }
    return false;
}

} // namespace

const sys::ClassDescriptor ZrdShapeBasic::ClassDesc{"ZrdShapeBasic", &sys::ZrRebarOwner::ClassDesc,
                                                    &ZrdShapeBasic::Create};

// Joins n values with slashes: 800, 240 and 500 give \"800/240/500\", and n = 0 gives an empty
// text. The array must hold at least n values.
std::wstring JoinNumbers(const std::uint16_t* values, int n) {
    std::wstring text;
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += L'/';
        text += std::to_wstring(values[i]);
    }
    return text;
}

// For a point at (0, 0) the corners are (200, 200), (0, 0), (-200, 200) and (400, 200): down to
// the point, up on the other side, then back along the top. The order matters to whoever joins
// them. The point must not be an element of the array, which is overwritten while it is still
// being read.
void ElevationMarker(sys::Point2d out[4], const sys::Point2d& at) {
    out[0] = sys::Point2d(at.x + 200, at.y + 200);
    out[1] = at;
    out[2] = sys::Point2d(at.x - 200, at.y + 200);
    out[3] = sys::Point2d(at.x + 400, at.y + 200);
}

ZrdShapeBasic::ZrdShapeBasic() = default;

ZrdShapeBasic::ZrdShapeBasic(const StripFootingParams& record) : params(record) {}

ZrdShapeBasic::~ZrdShapeBasic() = default;

// Gives null instead of throwing when there is no memory.
sys::HandledObject* ZrdShapeBasic::Create() {
    return new (std::nothrow) ZrdShapeBasic;
}

const sys::ClassDescriptor* ZrdShapeBasic::GetClassDesc() const {
    return &ClassDesc;
}

// A null target gets a new footing, a target of another class is refused with the text given here,
// and a copy onto itself changes nothing.
sys::HandledObject* ZrdShapeBasic::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdShapeBasic err !", [this](ZrdShapeBasic& to) {
        to.rebarIds = rebarIds;
        to.params.Assign(params);
        to.end = end;
        to.start = start;
        to.levelChanges = levelChanges;
        to.dirty = dirty;
        to.showLevels = showLevels;
        to.gradeAndLock = gradeAndLock;
        to.bottomCover = bottomCover;
        // The derived data is emptied rather than copied, so the target cannot go on with a solid
        // that belongs to its former shape.
        to.sectionBreaks.clear();
        to.solid = SolidModel{};
    });
}

bool ZrdShapeBasic::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdShapeBasic& o) {
        // The sizes are compared first, so the index below stays within both lists. The order of
        // the changes counts, and so does the dirty flag; the solid and the section breaks do not.
        if (levelChanges.size() != o.levelChanges.size()) return false;
        for (std::size_t i = 0; i < levelChanges.size(); ++i)
            if (!levelChanges[i].Equals(o.levelChanges[i])) return false;
        return rebarIds == o.rebarIds && params.Equals(o.params) && end == o.end && start == o.start &&
               dirty == o.dirty && showLevels == o.showLevels && gradeAndLock == o.gradeAndLock &&
               bottomCover == o.bottomCover;
    });
}

// The order of these calls is the file format, and ReadRecord has to take the fields in the same
// order. A new field belongs at the end, with a higher version, so that older records can still be
// read.
void ZrdShapeBasic::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    // Only the low 8 bits of the layer fit: 0x105 would be stored as 5.
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteByte(showLevels ? 1 : 0);
    s.WriteUInt32(GetColor().Value());
    s.WritePoint3d(start);
    s.WritePoint3d(end);
    WriteIdArray(s, rebarIds);
    params.Write(s);
    s.WriteVarUInt(static_cast<std::uint32_t>(levelChanges.size()));
    for (const StripLevelChange& change : levelChanges) {
        s.WriteDouble(change.ratio);
        s.WriteInt32(change.rise);
        s.WriteInt32(change.step);
    }
    s.WriteByte(gradeAndLock);
    s.WriteByte(bottomCover);
}

void ZrdShapeBasic::Read(sys::ReadStream* stream) {
    // Into a copy first: a record that ends early leaves this footing as it was.
    ZrdShapeBasic work;
    // The working copy starts with this footing's values, not with defaults, so a field the older
    // record does not hold stays as it was here.
    Clone(&work);
    // The stream throws when the data runs out, and the copy back is then never reached.
    work.ReadRecord(*stream);
    work.Clone(this);
    sectionBreaks.clear();
    solid = SolidModel{};
}

void ZrdShapeBasic::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    // A record from a later version is read as the newest known one, and whatever follows the
    // known fields is left in the stream.
    if (version > kVersion) version = kVersion;
    SetLayer(version >= kVersionWithLayer ? s.ReadByte() : 1);
    // Only 1 means shown; any other value reads as false.
    showLevels = s.ReadByte() == 1;
    SetColor(sys::Color(s.ReadUInt32()));
    start = s.ReadPoint3d();
    end = s.ReadPoint3d();
    ReadIdArray(s, rebarIds);
    // The version goes along because the parameters have changed too: W3 is absent from the oldest
    // records.
    params.Read(s, version);
    // The count is a claim: the list grows one change at a time while the data is there.
    const std::uint32_t count = s.ReadVarUInt();
    // Needed because the working copy came with the changes this footing already had.
    levelChanges.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        StripLevelChange change;
        change.ratio = s.ReadDouble();
        change.rise = s.ReadInt32();
        change.step = s.ReadInt32();
        levelChanges.push_back(change);
    }
    if (version >= kVersionWithGrade) gradeAndLock = s.ReadByte();
    if (version >= kVersionWithCover) bottomCover = s.ReadByte();
}

bool ZrdShapeBasic::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    std::vector<std::vector<sys::Point2d>> outlines;
    // The outlines are made for every key. The first one is the base and is taken without a check,
    // so PlanOutlines must give at least one.
    PlanOutlines(&outlines);
    const std::vector<sys::Point2d>& base = outlines.front();
    const int height = params.H1 + params.H2;
    switch (key) {
    case kQueryElevations: {
        // A stepped footing has no single top and bottom, so the query is refused before anything
        // is written. Otherwise, with the floor's top at 3000, an offset of -500 and a height of
        // 800, the levels are 2500 and 1700.
        if (!levelChanges.empty()) return false;
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = FloorTopElevation(BlockId()) + params.topOffset;
        levels[1] = levels[0] - height;
        return true;
    }
    // The caller's bound is extended, not reset, so the bounds of several members can be gathered
    // in one.
    case kQueryPlanBound:
        for (const sys::Point2d& p : base)
            static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    case kQueryBound: {
        auto* box = static_cast<sys::Bound3d*>(out);
        const double t = TopAtStart();
        const double b = t - height;
        // Each corner is taken at the top and bottom of both ends, because start and end may lie
        // at different heights.
        for (const sys::Point2d& p : base)
            for (const double z : {start.z + t, start.z + b, end.z + t, end.z + b})
                box->Extend(sys::Point3d(p.x, p.y, z));
        return true;
    }
    case kQueryOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        for (const auto& outline : outlines)
            AppendStraightOutline(outline, lists);
        return true;
    }
    case kQueryHeightsAt: {
        auto* values = static_cast<double*>(out);
        // A query that is const outside but may rebuild the solid and clear the dirty flag, so it
        // must not run on one footing from two threads at once.
        auto* self = const_cast<ZrdShapeBasic*>(this);
        if (solid.IsEmpty() || dirty) {
            self->RebuildSolid();
            self->dirty = false;
        }
        // The caller passes x and y in the first two of three doubles. On success the last two are
        // replaced by the height range, so y is lost; on failure all three stay as they were.
        sys::Point3d point(values[0], values[1], 0.0);
        if (!solid.HeightRangeAt(point)) return false;
        values[1] = point.y;
        values[2] = point.z;
        return true;
    }
    case kQueryOffsets: {
        // Refused for a stepped footing as well. Unlike the elevations, these values are relative
        // to the floor's top.
        if (!levelChanges.empty()) return false;
        auto* offsets = static_cast<std::int32_t*>(out);
        offsets[0] = params.topOffset;
        offsets[1] = params.topOffset - height;
        return true;
    }
    case kQueryRebarIds:
        *static_cast<std::vector<std::uint64_t>*>(out) = rebarIds;
        return true;
    case kQuerySeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case kQueryConcreteGrade:
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    case kQueryCorners: {
        struct Corners {
            std::int32_t top;
            std::vector<sys::Point2d>* points;
        };
        auto* corners = static_cast<Corners*>(out);
        // The list of points is optional; the top is given either way.
        if (corners->points != nullptr) *corners->points = base;
        // Added up in 64 bits, so a long list of changes does not overflow an int along the way.
        // Each change adds the larger of its heights: 500 for a rise of 300 and a step of 500.
        long long top = static_cast<long long>(FloorTopElevation(BlockId())) + params.topOffset;
        for (const StripLevelChange& change : levelChanges)
            top += change.LargerHeight();
        corners->top = static_cast<std::int32_t>(top);
        return true;
    }
    default:
        return false;
    }
}

// Moves the footing in plan only and keeps both heights. The level changes need no update, since
// they are held as ratios of the length. The dirty flag makes the next query for heights rebuild
// the solid.
void ZrdShapeBasic::TransformBy(const sys::Matrix44& matrix) {
    const sys::Point2d a = matrix.TransformPoint2d(sys::Point2d(start.x, start.y));
    const sys::Point2d b = matrix.TransformPoint2d(sys::Point2d(end.x, end.y));
    start = sys::Point3d(a.x, a.y, start.z);
    end = sys::Point3d(b.x, b.y, end.z);
    sectionBreaks.clear();
    dirty = true;
}

int ZrdShapeBasic::CollectRebar(sys::HandledTableOnlyAdd* list, int /*option*/, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

// Gives out the ids of the bars that lie in the selected part, with StripFootingBarInPart deciding
// for each bar.
int ZrdShapeBasic::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    return ListBarIdsInSelectedPart(rebarIds, list, partition, StripFootingBarInPart);
}

void ZrdShapeBasic::ClearRebar(std::vector<std::uint64_t>* handles) {
    HandOverBarIds(rebarIds, handles);
}

void ZrdShapeBasic::GetLabel(std::wstring* out) const {
    *out = params.name;
    LoadBarLengthModulus();
}

// Touches only the low bit, so the grade stays: 70 becomes 71 when locked and 70 again when
// unlocked.
bool ZrdShapeBasic::SetLocked(bool locked) {
    gradeAndLock = static_cast<std::uint8_t>((gradeAndLock & ~0x01) | (locked ? 0x01 : 0));
    return true;
}

int ZrdShapeBasic::ConcreteGrade() const {
    // The values 0 and 1 hold at most the lock and no grade, so the floor's grade applies. Above
    // that the division drops the lock bit: 70 and 71 both give 35.
    if (gradeAndLock > 1) return gradeAndLock / 2;
    return FloorConcreteGrade(BlockId(), kFamilyFoundation);
}

std::wstring ZrdShapeBasic::GradeText() const {
    if (gradeAndLock > 1) return L"C" + std::to_wstring(gradeAndLock / 2);
    // The brackets mark a grade taken from the floor, so the text changes with the floor's setting
    // while this footing stores nothing.
    return L"默认[C" + std::to_wstring(ConcreteGrade()) + L"]";
}

// Duplicates go before the sorting, so of two changes closer than 0.001 the one earlier in the
// list wins, whatever its ratio. The distance is measured from the change that is kept: of 0.6,
// 0.6008 and 0.6016 only the middle one goes.
void ZrdShapeBasic::SortLevelChanges() {
    for (std::size_t i = 0; i < levelChanges.size(); ++i) {
        const double ratio = levelChanges[i].ratio;
        // The index moves on only when nothing was erased, because erasing brings the next change
        // into the same place.
        for (std::size_t j = i + 1; j < levelChanges.size();) {
            if (std::abs(levelChanges[j].ratio - ratio) < 0.001)
                levelChanges.erase(levelChanges.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    }
    if (levelChanges.size() >= 2)
        std::stable_sort(levelChanges.begin(), levelChanges.end(),
                         [](const StripLevelChange& a, const StripLevelChange& b) { return a.ratio < b.ratio; });
}

} // namespace korvath
