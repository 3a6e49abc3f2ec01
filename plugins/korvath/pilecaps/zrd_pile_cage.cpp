/*
 * Holds the cage cap's data and what follows directly from it: copying, comparison, the versioned
 * record, the plan rectangle, the levels and the numbering. The plan is worked out from params on
 * every call, so Corners and PlanBox follow an edit at once, while the solid has to be marked
 * through solidDirty. Clone, IsEqual, Write and ReadRecord each name the stored parts, so a new
 * field has to be added to all four.
 */
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"

#include <cmath>
#include <cstring>
#include <new>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/foundation/foundation_member_query.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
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
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The centre of a hoop set the cage lays.
bool HoopCentre(const sys::HandledObject& bar, sys::Point2d* point) {
    // The cast below is unchecked, so the class name has to be tested first; a bar of another
    // class leaves point untouched.
    if (std::strcmp(bar.ClassName(), "ZrdPileRectRebar") != 0) return false;
    *point = static_cast<const ZrdPileRectRebar&>(bar).CenterPoint();
    return true;
}

} // namespace

const sys::ClassDescriptor ZrdPileCage::ClassDesc{"ZrdPileCage", &sys::ZrRebarOwner::ClassDesc,
                                                  &ZrdPileCage::Create};

ZrdPileCage::ZrdPileCage() = default;

ZrdPileCage::ZrdPileCage(const PileCageSettings& record) {
    params.Assign(record);
}

ZrdPileCage::~ZrdPileCage() = default;

// Returns null when memory runs out instead of throwing.
sys::HandledObject* ZrdPileCage::Create() {
    return new (std::nothrow) ZrdPileCage;
}

const sys::ClassDescriptor* ZrdPileCage::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdPileCage::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdPileCage err !", [this](ZrdPileCage& to) {
        CopyMemberPart(to);
        to.params.Assign(params);
        to.pileHeadHeight = pileHeadHeight;
    });
}

bool ZrdPileCage::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdPileCage& o) {
        return SameMemberPart(o) && params.Equals(o.params) && pileHeadHeight == o.pileHeadHeight;
    });
}

// The order here is the record format, and ReadRecord takes the parts back in the same order. Only
// the low 8 bits of the layer are kept: layer 300 would be written as 44. A change of layout needs
// a higher kVersion and a matching condition in ReadRecord.
void ZrdPileCage::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteByte(lockAndGrade);
    s.WriteUInt16(pileHeadHeight);
    WriteIdArray(s, rebarIds);
    params.Write(s);
    s.WriteUInt32(GetColor().Rgb());
}

void ZrdPileCage::Read(sys::ReadStream* stream) {
    ZrdPileCage work;
    ReadThroughCopy(work, *stream);
}

// Each version test mirrors when a part entered the record: lockAndGrade from 2, the pile head
// from 4, the layer and colour from 5. A version 3 record thus holds the version, lockAndGrade,
// the ids and params; its layer becomes 1 and its pile head stays at the 0 of a new cage.
void ZrdPileCage::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    if (version > kVersion) version = kVersion;
    SetLayer(version > 4 ? s.ReadByte() : 1);
    if (version > 1) lockAndGrade = s.ReadByte();
    // Versions below 3 carry a 32-bit word here that is dropped; it must still be read, or the ids
    // after it would start four bytes early.
    if (version < 3) s.ReadUInt32();
    if (version > 3) pileHeadHeight = s.ReadUInt16();
    ReadIdArray(s, rebarIds);
    params.Read(s);
    // Version 5 records end with the colour word that every writer puts there; reading it
    // keeps the stream aligned for the record after this one.
    if (version >= 5) SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
}

// Goes round from P0 along the length, then to the left across the width. With P0 at the origin,
// 3000 by 2000 and a quarter turn, x is (0, 1) and y is (-1, 0), giving (0, 0), (0, 3000), (-2000,
// 3000) and (-2000, 0).
void ZrdPileCage::GetOutline(std::vector<sys::Point2d>* out) const {
    const sys::Point2d x(std::cos(params.rotation), std::sin(params.rotation));
    const sys::Point2d y(-x.y, x.x);
    const sys::Point2d p0(params.x, params.y);
    const sys::Point2d p1 = p0 + x * params.length;
    const sys::Point2d p2 = p1 + y * params.width;
    const sys::Point2d p3 = p0 + y * params.width;
    out->insert(out->end(), {p0, p1, p2, p3});
}

std::vector<sys::Point2d> ZrdPileCage::Corners() const {
    std::vector<sys::Point2d> out;
    GetOutline(&out);
    return out;
}

sys::Bound2d ZrdPileCage::PlanBox() const {
    return BoxOf(Corners());
}

void ZrdPileCage::SetAngle(double angle) {
    // A full turn, 6.28318..., lies just above the bound and so becomes 0. Negative angles are
    // stored as they come.
    params.rotation = angle > 6.2831 ? 0.0 : angle;
}

// Starts from FloorTopElevation, while BoxLevels, the solid and the hoops start from
// FloorElevation, so the two pairs of levels are not interchangeable. Both pointers must be valid,
// and top is filled first because bottom is taken from it.
void ZrdPileCage::Elevations(int* top, int* bottom) const {
    *top = FloorTopElevation(BlockId()) + params.topOffset;
    *bottom = static_cast<int>(*top - params.height);
}

void ZrdPileCage::BoxLevels(double* top, double* bottom) const {
    // With high at 1000 and a height of 600.5, the bottom of 399.5 is given as 399.
    const int high = FloorElevation(BlockId()) + params.topOffset;
    *top = high;
    *bottom = static_cast<int>(high - params.height);
}

bool ZrdPileCage::GetProperty(int key, void* out) const {
    return AnswerFoundationQuery(MemberView(*this), key, out);
}

// The corner goes through as a point and the X axis as a vector, so a pure move leaves the angle
// alone. Length and width are not taken from the matrix.
void ZrdPileCage::TransformBy(const sys::Matrix44& matrix) {
    const sys::Point2d p = matrix.TransformPoint2d(sys::Point2d(params.x, params.y));
    params.x = p.x;
    params.y = p.y;
    SetAngle(
        matrix.TransformVector2d(sys::Point2d(std::cos(params.rotation), std::sin(params.rotation))).Angle());
    solidDirty = true;
}

int ZrdPileCage::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    return ListBarIdsIn(rebarIds, list, partition, HoopCentre, UnknownBar::kSkipped);
}

void ZrdPileCage::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = params.name;
    LoadBarLengthModulus();
}

std::wstring ZrdPileCage::GradeText() const {
    return PileCapGradeText(lockAndGrade, BlockId());
}

void ZrdPileCage::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembersOfClass(this, members, pattern, [](const ZrdPileCage* cage) { return cage->PlanBox(); });
}

} // namespace korvath
