/*
 * Gives the block-shaped cap its stored state and what is derived from it: copies, comparison,
 * streaming, moves, levels and numbering. The shape lives in params, the bars are held as ids in
 * rebarIds, and lockAndGrade packs two settings in one byte. Read goes through a temporary cap,
 * whose ReadRecord takes the fields in the order Write puts them out. SetParams and TransformBy
 * change the shape and set solidDirty, so that the cached solid is built again.
 */
#include "plugins/korvath/pilecaps/zrd_pile.h"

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

// The centre of a bar row the cap lays.
bool PileRebarCentre(const sys::HandledObject& bar, sys::Point2d* point) {
    // The name is the guard for the cast below, which would read an object of another class with
    // the wrong layout.
    if (std::strcmp(bar.ClassName(), "ZrdPileRebar") != 0) return false;
    *point = static_cast<const ZrdPileRebar&>(bar).CenterPoint();
    return true;
}

} // namespace

const sys::ClassDescriptor ZrdPile::ClassDesc{"ZrdPile", &sys::ZrRebarOwner::ClassDesc, &ZrdPile::Create};

ZrdPile::ZrdPile() {
    SetColor(sys::Color(PileCapColour()));
}

ZrdPile::ZrdPile(const PileCapParams& record) : ZrdPile() {
    SetParams(record);
}

ZrdPile::~ZrdPile() = default;

sys::HandledObject* ZrdPile::Create() {
    // Null comes back when the allocation fails, so the result has to be tested.
    return new (std::nothrow) ZrdPile;
}

const sys::ClassDescriptor* ZrdPile::GetClassDesc() const {
    return &ClassDesc;
}

const wchar_t* ZrdPile::DisplayName() const {
    return L"承台基础";
}

void ZrdPile::SetParams(const PileCapParams& record) {
    params.Assign(record);
    // The flag is worked out from the values just assigned, so this has to follow Assign.
    params.UpdateUnplacedFlag();
    solidDirty = true;
}

sys::HandledObject* ZrdPile::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdPile err !", [this](ZrdPile& to) {
        // A new stored field has to go in here, in IsEqual, in Write and in ReadRecord, or it is
        // lost on copying or saving.
        CopyMemberPart(to);
        to.params.Assign(params);
        to.cover = cover;
    });
}

bool ZrdPile::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdPile& o) {
        return SameMemberPart(o) && params.Equals(o.params) && cover == o.cover;
    });
}

void ZrdPile::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteByte(lockAndGrade);
    WriteIdArray(s, rebarIds);
    params.Write(s);
    s.WriteByte(cover);
    s.WriteUInt32(GetColor().Rgb());
}

void ZrdPile::Read(sys::ReadStream* stream) {
    ZrdPile work;
    ReadThroughCopy(work, *stream);
}

void ZrdPile::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    // A version 9 record is read by the version 7 layout.
    if (version > kVersion) version = kVersion;
    SetLayer(version > 3 ? s.ReadByte() : 1);
    if (version > 1) lockAndGrade = s.ReadByte();
    // Versions 1 and 2 hold four bytes here that are read and dropped, so that the bar ids start
    // at the right place.
    if (version < 3) s.ReadUInt32();
    ReadIdArray(s, rebarIds);
    params.Read(s, version);
    // A kind of 3 is read as rectangular, so that it neither streams nor draws a step it
    // does not have.
    if (params.SectionKind() == 3) params.flags &= static_cast<std::uint8_t>(~FootingBlock::kKindBits);
    // Version 5 and 6 records have a cover but no colour, so the constructor's colour stays;
    // version 4 lacks both and keeps a cover of 0 as well.
    if (version > 4) cover = s.ReadByte();
    if (version > 6) SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
}

void ZrdPile::Outline(std::vector<std::vector<sys::Point2d>>* outlines) const {
    params.AppendOutlines(outlines);
}

// With the floor's top at -50, an offset of -500 and a total height of 800, the top is -550 and
// the bottom -1350.
void ZrdPile::Elevations(int* top, int* bottom) const {
    *top = FloorTopElevation(BlockId()) + params.topOffset;
    *bottom = *top - params.TotalHeight();
}

void ZrdPile::BoxLevels(double* top, double* bottom) const {
    *top = params.TopLevel(BlockId());
    *bottom = *top - params.TotalHeight();
}

bool ZrdPile::GetProperty(int key, void* out) const {
    return AnswerFoundationQuery(MemberView(*this), key, out);
}

void ZrdPile::TransformBy(const sys::Matrix44& matrix) {
    SetPlanPosition(params, matrix.TransformPoint2d(sys::Point2d(params.tiers[0].x, params.tiers[0].y)));
    // The length direction is turned as a vector, so a pure move leaves the angle alone; a quarter
    // turn takes (1, 0) to (0, 1), whose angle becomes the new rotation.
    SetPlanRotation(params, matrix.TransformVector2d(params.LengthDirection()).Angle());
    solidDirty = true;
}

int ZrdPile::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    return ListBarIdsIn(rebarIds, list, partition, PileRebarCentre, UnknownBar::kSkipped);
}

void ZrdPile::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = params.name;
}

std::wstring ZrdPile::GradeText() const {
    return PileCapGradeText(lockAndGrade, BlockId());
}

void ZrdPile::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembersOfClass(this, members, pattern, [](const ZrdPile* cap) { return MemberPlanBox(*cap); });
}

sys::Bound2d MemberPlanBox(const ZrdPile& cap) {
    return BoxOf(cap.Footprint());
}

} // namespace korvath
