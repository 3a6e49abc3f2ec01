/*
 * Keeps a footing's data and answers for it: copying, comparing, the versioned binary record,
 * elevations, plan outline and the reduction mode of each side. Nearly all of it is worked out
 * from params, so a new position, rotation or parameter record also sets solidDirty, which marks
 * the cached solid as out of date. Write and ReadRecord go through the fields in one shared order
 * that starts with the version byte. Bars are not computed here: the request goes out through the
 * calculation hook, and the footing refers to its bars by the ids in rebarIds.
 */
#include "plugins/korvath/footing/zrd_foot.h"

#include <cmath>
#include <cstring>
#include <new>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/foundation/foundation_member_query.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

std::uint32_t DefaultColour() {
    if (InFormworkEdition()) return ZrdFoot::kFormworkColour;
    return static_cast<std::uint32_t>(FoundationOptionsOfModule().footingColor);
}

// A footing's bar stands where its reference point does.
bool FootBarInPart(const sys::HandledObject& bar, const sys::PartitionObj& partition, std::int32_t part) {
    // The name is compared first because the cast below is unchecked; an id that leads to another
    // class of entity counts as outside the part.
    if (std::strcmp(bar.ClassName(), "ZrdRebarFoot") != 0) return false;
    const sys::Point2d reference = static_cast<const ZrdRebarFoot&>(bar).ReferencePoint();
    return partition.IndexOfPoint(&reference) == part;
}

} // namespace

const sys::ClassDescriptor ZrdFoot::ClassDesc{"ZrdFoot", &sys::ZrRebarOwner::ClassDesc, &ZrdFoot::Create};

ZrdFoot::ZrdFoot() {
    SetColor(sys::Color(DefaultColour()));
}

ZrdFoot::ZrdFoot(const FootingParams& record) : ZrdFoot() {
    ApplyParams(record);
}

ZrdFoot::~ZrdFoot() = default;

// Gives null when memory runs out, rather than throwing.
sys::HandledObject* ZrdFoot::Create() {
    return new (std::nothrow) ZrdFoot;
}

const sys::ClassDescriptor* ZrdFoot::GetClassDesc() const {
    return &ClassDesc;
}

const wchar_t* ZrdFoot::DisplayName() const {
    return L"独立基础";
}

// A field added to the class needs a line here, in IsEqual, in Write and in ReadRecord, or it is
// lost on copying or saving.
sys::HandledObject* ZrdFoot::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdFoot err !", [this](ZrdFoot& to) {
        CopyMemberPart(to);
        to.params.Assign(params);
        to.cover = cover;
        to.reductionModes = reductionModes;
    });
}

bool ZrdFoot::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdFoot& o) {
        return SameMemberPart(o) && params.Equals(o.params) && cover == o.cover &&
               reductionModes == o.reductionModes;
    });
}

void ZrdFoot::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // A change to the fields or their order needs a higher kVersion and a matching test in
    // ReadRecord, since the record carries no field names or lengths.
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteByte(lockAndGrade);
    WriteIdArray(s, rebarIds);
    params.Write(s);
    s.WriteByte(cover);
    s.WriteByte(reductionModes);
    s.WriteUInt32(GetColor().Rgb());
}

void ZrdFoot::Read(sys::ReadStream* stream) {
    ZrdFoot work;
    ReadThroughCopy(work, *stream);
}

void ZrdFoot::ReadRecord(sys::ReadStream& s) {
    // A version above kVersion is read as kVersion. Older layouts differ at the front: version 1
    // has four skipped bytes after the version, version 2 puts lockAndGrade before them, version 3
    // drops them, and version 4 adds the layer ahead of lockAndGrade. Each skipped value must
    // still be consumed, or the ids and params that follow are read from the wrong place.
    int version = s.ReadByte();
    if (version > kVersion) version = kVersion;
    SetLayer(version >= 4 ? s.ReadByte() : 1);
    if (version >= 2) lockAndGrade = s.ReadByte();
    if (version <= 2) s.ReadUInt32();
    ReadIdArray(s, rebarIds);
    params.Read(s);
    // The record is trusted for nothing: a kind of 3 is read as rectangular, so that it
    // neither streams nor draws a second tier it does not have.
    if (params.SectionKind() == 3) params.flags &= static_cast<std::uint8_t>(~FootingBlock::kKindBits);
    // The later fields were appended at the end, so a record too old to hold them leaves cover,
    // modes and colour as they stand.
    if (version >= 5) cover = s.ReadByte();
    if (version >= 6) reductionModes = s.ReadByte();
    if (version >= 7) SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
}

void ZrdFoot::Elevations(int* top, int* bottom) const {
    *top = FloorTopElevation(BlockId()) + params.topOffset;
    // The second tier's height counts only for a footing that has one. With the top at 2000 and
    // tiers of 300 and 200, the bottom is 1700 when rectangular and 1500 otherwise. The sum stays
    // in double and is cut once at the end.
    double low = static_cast<double>(*top) - params.tiers[0].height;
    if (!params.IsRectangular()) low -= params.tiers[1].height;
    *bottom = TruncateToInt(low);
}

void ZrdFoot::BoxLevels(double* top, double* bottom) const {
    *top = params.TopLevel(BlockId());
    *bottom = params.BottomLevel(BlockId());
}

std::int32_t ZrdFoot::FirstTierHeight() const {
    return TruncateToInt(params.tiers[0].height);
}

bool ZrdFoot::GetProperty(int key, void* out) const {
    return AnswerFoundationQuery(MemberView(*this), key, out);
}

void ZrdFoot::TransformBy(const sys::Matrix44& matrix) {
    // The corner is transformed as a point and the length direction as a vector, so a pure move
    // leaves the angle alone. A quarter turn about the origin takes a corner at (1000, 0) to (0,
    // 1000) and the direction (1, 0) to (0, 1), which is a rotation of pi/2.
    const sys::Point2d corner = matrix.TransformPoint2d(sys::Point2d(params.tiers[0].x, params.tiers[0].y));
    SetPlanPosition(params, corner);
    SetPlanRotation(params, matrix.TransformVector2d(params.LengthDirection()).Angle());
    solidDirty = true;
}

int ZrdFoot::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    return ListBarIdsInSelectedPart(rebarIds, list, partition, FootBarInPart);
}

void ZrdFoot::GetLabel(std::wstring* out) const {
    *out = params.name;
}

std::wstring ZrdFoot::ConcreteGradeText() const {
    // The grade sits above bit 0, so 60 and 61 both give C30, while 0 and 1 hold no grade of the
    // footing's own.
    if (lockAndGrade > 1) return L"C" + std::to_wstring(lockAndGrade / 2);
    return L"默认[C" + std::to_wstring(ConcreteGrade()) + L"]";
}

int ZrdFoot::ReductionMode(int side) const {
    if (side < 0 || side >= kFootingSideCount) return kReduceAutomatic;
    // Each side has two bits, side 0 the lowest. 0x24 reads as automatic for side 0, reduce for
    // side 1, do not reduce for side 2 and automatic for side 3.
    return (reductionModes >> (2 * side)) & 0x03;
}

std::wstring ZrdFoot::ReductionModeText(int side) const {
    switch (ReductionMode(side)) {
    case kReduce:
        return L"缩减";
    case kDoNotReduce:
        return L"不缩减";
    default:
        return L"自动";
    }
}

void ZrdFoot::SetReductionMode(int side, int mode) {
    if (side < 0 || side >= kFootingSideCount) return;
    const int shift = 2 * side;
    // Clears the side's two bits before setting them, so the other sides keep theirs: 0x24 with
    // side 1 set to 2 becomes 0x20, then 0x28.
    reductionModes =
        static_cast<std::uint8_t>((reductionModes & ~(0x03 << shift)) | ((mode & 0x03) << shift));
}

void ZrdFoot::ApplyParams(const FootingParams& record) {
    params.Assign(record);
    // The flag is updated after the assignment so that it is judged on the new values.
    params.UpdateUnplacedFlag();
    solidDirty = true;
}

void ZrdFoot::Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const {
    outlines->clear();
    params.AppendOutlines(outlines);
}

void ZrdFoot::PlanBound(sys::Bound2d* bound) const {
    // Only extends the bound, so whatever the caller already gathered in it stays.
    for (const sys::Point2d& p : params.BaseOutline())
        bound->Extend(p);
}

void ZrdFoot::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                           sys::PartitionObj* partitions, int startTick) {
    sys::ComputeThroughHook(*this, transaction, edges, partitions, startTick);
}

} // namespace korvath
