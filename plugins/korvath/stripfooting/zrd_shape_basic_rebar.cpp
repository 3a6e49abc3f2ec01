/*
 * Keeps a family of parallel bars as rows that share one list of joints, and stores, compares,
 * merges and draws them. Rows are added first; PlaceJoints then derives the joints from the row
 * lengths and from the joint type and stock length that MakeBarJoint asks of the open document.
 * The first row stands for the family: its spec gives the grade and diameter, and new rows are
 * measured against it. Drawing hands the shared joints to each row.
 */
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Bars of one row may differ by this much in length (mm).
constexpr int kMergeTolerance = 5;

} // namespace

const sys::ClassDescriptor ZrdShapeBasicRebar::ClassDesc{"ZrdShapeBasicRebar", &sys::ZrRebar::ClassDesc,
                                                         &ZrdShapeBasicRebar::Create};

ZrdShapeBasicRebar::~ZrdShapeBasicRebar() = default;

sys::HandledObject* ZrdShapeBasicRebar::Create() {
    return new (std::nothrow) ZrdShapeBasicRebar;
}

const sys::ClassDescriptor* ZrdShapeBasicRebar::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdShapeBasicRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdShapeBasicRebar Error !", [this](ZrdShapeBasicRebar& to) {
        to.ownerId_ = ownerId_;
        to.rows = rows;
        to.mainBars = mainBars;
        to.description = description;
        to.joints = joints;
    });
}

bool ZrdShapeBasicRebar::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdShapeBasicRebar& o) {
        return mainBars == o.mainBars && ownerId_ == o.ownerId_ && rows == o.rows &&
               description == o.description && joints == o.joints;
    });
}

void ZrdShapeBasicRebar::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(mainBars ? 1 : 0);
    s.WriteUInt32(GetColor().Value());
    s.WriteInt64(static_cast<std::int64_t>(ownerId_));
    s.WriteWString(description.c_str());
    // The count is a signed 16-bit field, so it is capped at 32767. The loop below stops at the
    // same limit, which keeps the count and the records that follow in step.
    s.WriteInt16(static_cast<std::int16_t>(std::min<std::size_t>(joints.size(), 0x7FFF)));
    for (std::size_t i = 0; i < joints.size() && i < 0x7FFF; ++i) {
        // A filler byte that ReadRecord skips; dropping it on one side would shift every later
        // field.
        s.WriteByte(0);
        s.WriteInt32(joints[i].length);
        s.WriteUInt32(static_cast<std::uint32_t>(joints[i].gap));
        s.WriteByte(joints[i].kind);
    }
    s.WriteVarUInt(static_cast<std::uint32_t>(rows.size()));
    for (const ShapeBasicBarRow& row : rows)
        row.Write(s);
}

void ZrdShapeBasicRebar::Read(sys::ReadStream* stream) {
    // The record is read into a copy, and the copy goes back only after ReadRecord returns, so a
    // read that throws changes nothing here. Starting from a clone also gives fields that the
    // record lacks their present value.
    ZrdShapeBasicRebar work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
}

void ZrdShapeBasicRebar::ReadRecord(sys::ReadStream& s) {
    // Any version reads; every one above 0 like version 1.
    const int version = s.ReadByte();
    // A version 0 record has no byte for this flag, which then keeps the value it had before the
    // read.
    if (version >= 1) mainBars = s.ReadByte() != 0;
    SetColor(sys::Color(s.ReadUInt32()));
    ownerId_ = static_cast<std::uint64_t>(s.ReadInt64());
    s.ReadWString(description);
    // A negative count reads as none; the lists grow while the data is there.
    const int jointCount = std::max<int>(0, s.ReadInt16());
    joints.clear();
    for (int i = 0; i < jointCount; ++i) {
        s.ReadByte();
        RebarJoint joint;
        joint.length = static_cast<std::int16_t>(s.ReadInt32());
        joint.gap = static_cast<std::int32_t>(s.ReadUInt32());
        joint.kind = s.ReadByte();
        joints.push_back(joint);
    }
    const std::uint32_t rowCount = s.ReadVarUInt();
    rows.clear();
    for (std::uint32_t i = 0; i < rowCount; ++i) {
        ShapeBasicBarRow row;
        row.Read(s);
        rows.push_back(std::move(row));
    }
}

sys::GradeDiameter* ZrdShapeBasicRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    // Without rows the caller's value is returned untouched, so it should be initialised
    // beforehand.
    if (out != nullptr && !rows.empty())
        *out = sys::GradeDiameter(rows.front().spec.spec.grade, rows.front().spec.spec.diameter);
    return out;
}

int ZrdShapeBasicRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr)
        *multiplier = !rows.empty() && rows.front().IsKind3() ? static_cast<std::uint16_t>(rows.size()) : 1;
    // The sum is kept to 16 bits at each step and wraps at 65536.
    std::uint16_t sum = 0;
    for (const ShapeBasicBarRow& row : rows)
        sum = static_cast<std::uint16_t>(sum + row.count);
    return sum;
}

void ZrdShapeBasicRebar::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += description;
}

bool ZrdShapeBasicRebar::TryMergeRow(const ShapeBasicBarRow& row) {
    if (rows.empty()) return false;
    const ShapeBasicBarRow& first = rows.front();
    if (row.path.size() != first.path.size() || first.IsKind3() || row.kind != first.kind) return false;
    // The comparison is with the first row, not the latest, so the tolerance cannot creep: after
    // 1000 and 1005, a row of 1006 is refused although it differs from the last one by 1.
    if (std::abs(row.BarLength() - first.BarLength()) > kMergeTolerance) return false;
    rows.push_back(row);
    return true;
}

// Both outputs are reset first, so without a document the stock length is 0 and PlaceJoints adds
// nothing. Codes outside 0 to 6 count as 0. Codes 4 and 5 give a multiple of the diameter, for
// example factor 5 on a 20 mm bar makes 100; code 0 takes the lap length from the options; the
// others start from 0. The document's change is then added, and the result is held within 0 to
// 32767 to fit the 16-bit field.
void MakeBarJoint(RebarSpec bar, RebarJoint* joint, int* stockLength) {
    *joint = RebarJoint{};
    *stockLength = 0;
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    const sys::GradeDiameter type(bar.grade, bar.DiameterMm());
    document->Query(15, stockLength, type);
    int code = 0;
    document->Query(16, &code, type, 0);
    if (code < 0 || code > 6) code = 0;
    int length = 0;
    if (code == 4 || code == 5) {
        std::uint8_t factor = 0;
        document->Query(12, &factor, code - 4);
        length = factor * bar.DiameterMm();
    } else if (code == 0) {
        length = FoundationOptionsOfModule().LapLength(bar);
    }
    std::int8_t change = 0;
    document->Query(13, &change, code);
    length += change;
    joint->length = static_cast<std::int16_t>(std::clamp(length, 0, 0x7FFF));
    joint->kind = static_cast<std::uint8_t>(code + 1);
    joint->spec = bar;
}

// Steps along the bar one stock length at a time. With a length of 30000, stock 12000, an
// effective joint length of 500 and no leg, the first gap is 11500 and leaves 18000; the next is
// 12000 - 2 * 500 = 11000 and leaves 6500. A third gap of 11000 is not below 6000, so two joints
// result.
void ZrdShapeBasicRebar::PlaceJoints() {
    if (!joints.empty() || rows.empty()) return;
    int length = rows.front().BarLength();
    // The joints serve all the rows, so the shorter of the first and last row sets the length.
    if (rows.size() > 1) length = std::min(length, rows.back().BarLength());
    const int legLength = rows.front().LegLength(true);
    RebarJoint joint;
    int stock = 0;
    MakeBarJoint(rows.front().spec.spec, &joint, &stock);
    if (stock <= 0 || length < stock) return;
    const int e = joint.EffectiveLength();
    // A stock length no longer than two joints would never advance.
    if (stock - 2 * e <= 0) return;
    int remaining = length;
    joint.gap = (stock - legLength) - e;
    if (joint.gap <= 0) return;
    while (joint.gap < remaining - e) {
        remaining = remaining - joint.gap - e;
        joints.push_back(joint);
        joint.gap = stock - 2 * e;
    }
}

void ZrdShapeBasicRebar::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    for (const ShapeBasicBarRow& row : rows) row.Draw3d(draw, colorMode, joints);
}

void ZrdShapeBasicRebar::DrawRowsInPlan(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    for (const ShapeBasicBarRow& row : rows) row.DrawPlan(draw, joints, mainBars);
}

} // namespace korvath
