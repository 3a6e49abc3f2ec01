/*
 * Keeps the state of the beam-type cap, whose place in plan is two axis points rather than a
 * centre and an angle. The outline, the length and the numbering box are derived from start, end
 * and the section's width on every call, so moving the two points moves them all. Streaming
 * follows the same scheme as the block cap, with a field order and version steps of its own. Bar
 * calculation is passed to a hook, and the bars are afterwards known here by the ids in rebarIds.
 */
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"

#include <cstring>
#include <new>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/foundation/foundation_member_query.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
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

// The centre of a bar row or a stirrup set the cap lays.
bool BarCentre(const sys::HandledObject& bar, sys::Point2d* point) {
    if (std::strcmp(bar.ClassName(), "ZrdPileRebar") == 0) {
        *point = static_cast<const ZrdPileRebar&>(bar).CenterPoint();
        return true;
    }
    if (std::strcmp(bar.ClassName(), "ZrdPileRectRebar") == 0) {
        *point = static_cast<const ZrdPileRectRebar&>(bar).CenterPoint();
        return true;
    }
    // The point is left untouched on this path, which CollectRebarIn relies on: the object is then
    // placed at the point of the bar before it.
    return false;
}

} // namespace

const sys::ClassDescriptor ZrdPileBeam::ClassDesc{"ZrdPileBeam", &sys::ZrRebarOwner::ClassDesc,
                                                  &ZrdPileBeam::Create};

ZrdPileBeam::ZrdPileBeam() {
    SetColor(sys::Color(PileCapColour()));
}

// The axis is not part of the settings, so the caller still has to set start and end.
ZrdPileBeam::ZrdPileBeam(const PileBeamSettings& record) : ZrdPileBeam() {
    params.Assign(record);
}

ZrdPileBeam::~ZrdPileBeam() = default;

sys::HandledObject* ZrdPileBeam::Create() {
    return new (std::nothrow) ZrdPileBeam;
}

const sys::ClassDescriptor* ZrdPileBeam::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdPileBeam::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdPileBeam err !", [this](ZrdPileBeam& to) {
        CopyMemberPart(to);
        to.start = start;
        to.end = end;
        to.params.Assign(params);
        to.cover = cover;
    });
}

bool ZrdPileBeam::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdPileBeam& o) {
        // Coordinates are compared exactly, without a tolerance, so an axis moved by a hair counts
        // as a change.
        return SameMemberPart(o) && start.x == o.start.x && start.y == o.start.y && params.Equals(o.params) &&
               end.x == o.end.x && end.y == o.end.y && cover == o.cover;
    });
}

void ZrdPileBeam::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    WriteIdArray(s, rebarIds);
    s.WritePoint2d(start);
    s.WritePoint2d(end);
    params.Write(s);
    // The lock and grade byte comes after the settings here, whereas ZrdPile writes it before the
    // bar ids; ReadRecord has to keep the same place.
    s.WriteByte(lockAndGrade);
    s.WriteByte(cover);
    s.WriteUInt32(GetColor().Rgb());
}

void ZrdPileBeam::Read(sys::ReadStream* stream) {
    // The temporary starts with the constructor's values, which stand for the fields an older
    // record does not hold.
    ZrdPileBeam work;
    ReadThroughCopy(work, *stream);
}

void ZrdPileBeam::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    if (version > kVersion) version = kVersion;
    SetLayer(version > 2 ? s.ReadByte() : 1);
    // Version 1 alone has these four bytes, and version 2 has neither them nor a layer byte; a
    // wrong limit here would shift every field that follows.
    if (version < 2) s.ReadUInt32();
    ReadIdArray(s, rebarIds);
    start = s.ReadPoint2d();
    end = s.ReadPoint2d();
    params.Read(s, version);
    lockAndGrade = s.ReadByte();
    // A version 4 or 5 record ends with the cover and keeps the default colour; a version 3 record
    // ends with the lock and grade byte and keeps a cover of 0 too.
    if (version > 3) cover = s.ReadByte();
    if (version > 5) SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
}

sys::Point2d ZrdPileBeam::AxisDirection() const {
    const sys::Point2d a = end - start;
    const double n = a.Length();
    // When both ends coincide the result is the zero vector instead of a division by zero, and
    // Outline then gives the start point four times.
    return n > 0.0 ? a * (1.0 / n) : sys::Point2d(0.0, 0.0);
}

void ZrdPileBeam::Outline(std::vector<sys::Point2d>* out) const {
    const sys::Point2d u = AxisDirection();
    // The axis turned a quarter to the left, half the width long. For an axis from (0, 0) to
    // (3000, 0) and a width of 600, h is (0, 300) and the corners run (0, -300), (3000, -300),
    // (3000, 300), (0, 300), counter-clockwise.
    const sys::Point2d h = sys::Point2d(-u.y, u.x) * (static_cast<double>(params.section.width) * 0.5);
    out->push_back(start - h);
    out->push_back(end - h);
    out->push_back(end + h);
    out->push_back(start + h);
}

std::vector<sys::Point2d> ZrdPileBeam::Corners() const {
    std::vector<sys::Point2d> out;
    Outline(&out);
    return out;
}

void ZrdPileBeam::Elevations(int* top, int* bottom) const {
    *top = FloorTopElevation(BlockId()) + params.topOffset;
    *bottom = *top - params.section.height;
}

// Starts from FloorElevation, not from FloorTopElevation as Elevations does, so the two may
// differ; BuildSolid uses the same base as this one, which keeps box and solid at one top level.
void ZrdPileBeam::BoxLevels(double* top, double* bottom) const {
    *top = FloorElevation(BlockId()) + params.topOffset;
    *bottom = *top - params.section.height;
}

bool ZrdPileBeam::GetProperty(int key, void* out) const {
    return AnswerFoundationQuery(MemberView(*this), key, out);
}

void ZrdPileBeam::TransformBy(const sys::Matrix44& matrix) {
    // Both ends go through the full transform, so a turn needs no separate angle; the width and
    // height in params stay as they are.
    start = matrix.TransformPoint2d(start);
    end = matrix.TransformPoint2d(end);
    solidDirty = true;
}

int ZrdPileBeam::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    // An object of another class keeps the point of the bar before it.
    return ListBarIdsIn(rebarIds, list, partition, BarCentre, UnknownBar::kAtLastPoint);
}

void ZrdPileBeam::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = params.name;
}

std::wstring ZrdPileBeam::GradeText() const {
    return PileCapGradeText(lockAndGrade, BlockId());
}

void ZrdPileBeam::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembersOfClass(this, members, pattern,
                         [](const ZrdPileBeam* cap) { return BoxOf(cap->Corners()); });
}

void ZrdPileBeam::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                               sys::PartitionObj* partitions, int startTick) {
    // Callers should come in here, since calling LayOutRebar directly would bypass the hook.
    sys::ComputeThroughHook(*this, transaction, edges, partitions, startTick);
}

} // namespace korvath
