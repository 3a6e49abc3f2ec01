/*
 * Implements a set of parallel footing bars as a stored entity: copying, record format, geometry,
 * joints, label and drawing. The bars are not stored one by one: BarPositions derives their start
 * points from start, step, extent, count, tail and flags, and WorldDraw draws from that list.
 * PlaceJoints fills the joints, which Write stores and WorldDraw marks with sleeves. The label
 * lives in labelPos as two percentages, so MoveLabel, LabelAnchor and LabelBar must agree on when
 * the one across the set counts.
 */
#include "plugins/korvath/footing/zrd_rebar_foot.h"

#include <algorithm>
#include <new>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/footing/footing_bar_joints.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

const sys::ClassDescriptor ZrdRebarFoot::ClassDesc{"ZrdRebarFoot", &sys::ZrRebar::ClassDesc,
                                                   &ZrdRebarFoot::Create};

// A negative length or extent becomes 0 and the count is held to 0..65535, while spacing and cover
// are simply cast to 16 and 8 bits, so the caller must pass values that fit.
ZrdRebarFoot::ZrdRebarFoot(std::uint64_t ownerId, const sys::Point3d& startPoint,
                           const sys::Point2d& stepVector, int count, RebarSpec barSpec, std::uint8_t flags,
                           int length, int extentValue, int spacing, int coverValue)
    : sys::ZrRebar(ownerId), spec(barSpec), barFlags(flags),
      explicitSpacing(static_cast<std::uint16_t>(spacing)), cover(static_cast<std::uint8_t>(coverValue)),
      barLength(static_cast<std::uint32_t>(std::max(length, 0))),
      extent(static_cast<std::uint32_t>(std::max(extentValue, 0))),
      barCount(static_cast<std::uint16_t>(std::clamp(count, 0, 0xFFFF))), step(stepVector),
      start(startPoint) {
    // Write stores explicitSpacing and AppendDescription shows it only under this flag, so a
    // nonzero spacing must set it.
    if (spacing != 0) barFlags |= kExplicitSpacing;
}

ZrdRebarFoot::~ZrdRebarFoot() = default;

sys::HandledObject* ZrdRebarFoot::Create() {
    return new (std::nothrow) ZrdRebarFoot;
}

const sys::ClassDescriptor* ZrdRebarFoot::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdRebarFoot::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRebarFoot Error !", [this](ZrdRebarFoot& to) {
        to.ownerId_ = ownerId_;
        to.spec = spec;
        to.barFlags = barFlags;
        to.barLength = barLength;
        to.extent = extent;
        to.barCount = barCount;
        to.step = step;
        to.start = start;
        to.tail = tail;
        to.joints = joints;
        to.spare = spare;
        to.explicitSpacing = explicitSpacing;
        to.cover = cover;
    });
}

bool ZrdRebarFoot::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdRebarFoot& o) {
        return spec == o.spec && barFlags == o.barFlags && barLength == o.barLength &&
               ownerId_ == o.ownerId_ && extent == o.extent && barCount == o.barCount && step.x == o.step.x &&
               step.y == o.step.y && tail == o.tail && start.x == o.start.x && start.y == o.start.y &&
               start.z == o.start.z && joints == o.joints && spare == o.spare &&
               explicitSpacing == o.explicitSpacing && cover == o.cover;
    });
}

// ReadRecord takes the fields in this same order, so the two must change together. barFlags has to
// come before the spacing, because the reader learns from it whether a spacing follows.
void ZrdRebarFoot::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // A spacing beyond the byte of the usual record would read back as its low 8 bits and
    // describe the set wrongly: such a set alone is written in the wide form.
    const bool wide = HasExplicitSpacing() && explicitSpacing > 0xFF;
    s.WriteByte(wide ? kVersionWideSpacing : kVersion);
    s.WriteUInt32(GetColor().Rgb());
    s.WriteInt64(static_cast<std::int64_t>(ownerId_));
    spec.Write(s);
    s.WriteUInt16(barCount);
    s.WriteUInt16(tail);
    s.WriteVarUInt(extent);
    s.WriteVarUInt(barLength);
    s.WriteByte(barFlags);
    s.WritePoint3d(start);
    s.WritePoint2d(step);
    if (HasExplicitSpacing()) {
        if (wide)
            s.WriteUInt16(explicitSpacing);
        else
            s.WriteByte(explicitSpacing & 0xFF);
    }
    s.WriteUInt16(spare);
    WriteRebarJoints(joints, stream);
    s.WriteByte(cover);
    s.WriteUInt16(labelPos);
}

void ZrdRebarFoot::Read(sys::ReadStream* stream) {
    // The record is read into a copy, so an exception in ReadRecord leaves before anything in this
    // object has changed.
    ZrdRebarFoot work;
    Clone(&work);
    // Clone leaves labelPos out, so it is carried by hand both ways; otherwise a record older than
    // version 2, which has no label position, would reset it to the default.
    work.labelPos = labelPos;
    work.ReadRecord(*stream);
    work.Clone(this);
    labelPos = work.labelPos;
}

void ZrdRebarFoot::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    if (version > kVersionWideSpacing) version = kVersionWideSpacing;
    SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
    ownerId_ = static_cast<std::uint64_t>(s.ReadInt64());
    spec.Read(s);
    barCount = s.ReadUInt16();
    tail = s.ReadUInt16();
    extent = s.ReadVarUInt();
    barLength = s.ReadVarUInt();
    barFlags = s.ReadByte();
    start = s.ReadPoint3d();
    step = s.ReadPoint2d();
    if (HasExplicitSpacing())
        explicitSpacing = version >= kVersionWideSpacing ? s.ReadUInt16() : s.ReadByte();
    spare = s.ReadUInt16();
    ReadRebarJoints(joints, &s);
    // Version 0 ends before the cover and version 1 before the label position; the fields then
    // keep the values they had.
    if (version >= 1) cover = s.ReadByte();
    if (version >= 2) labelPos = s.ReadUInt16();
}

void ZrdRebarFoot::TransformBy(const sys::Matrix44& matrix) {
    start = matrix.TransformPoint3d(start);
    // step is a displacement whose length is the pitch, so it goes through the vector transform
    // and not the point transform.
    step = matrix.TransformVector2d(step);
}

sys::GradeDiameter* ZrdRebarFoot::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = sys::GradeDiameter(spec.grade, spec.diameter);
    return out;
}

int ZrdRebarFoot::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return barCount;
}

void ZrdRebarFoot::AppendDescription(std::wstring* text) const {
    const int spacing = HasExplicitSpacing() ? explicitSpacing : static_cast<int>(Pitch());
    *text += L"@" + std::to_wstring(spacing);
}

sys::Point2d ZrdRebarFoot::SpreadDirection() const {
    const sys::Point2d w = BarDirection().Perpendicular();
    return IsReversed() ? w.Negated() : w;
}

// Each pass stores p and then works out the place of the next bar, so the branch taken for i
// decides where bar i + 1 stands. The half first step is tested first and wins over the other
// cases.
void ZrdRebarFoot::BarPositions(std::vector<sys::Point3d>* positions) const {
    positions->clear();
    const sys::Point2d w = SpreadDirection();
    const double pitch = Pitch();
    const auto across = [&](double distance) {
        return sys::Point3d(start.x + w.x * distance, start.y + w.y * distance, start.z);
    };
    sys::Point3d p = start;
    const int count = barCount;
    for (int i = 0; i < count; ++i) {
        positions->push_back(p);
        if (i == 0 && HalfFirstStep()) {
            p = sys::Point3d(p.x + w.x * pitch * 0.5, p.y + w.y * pitch * 0.5, p.z);
        } else if (tail != 0 && i >= count - 3) {
            // With a tail, the last two bars are set from the extent and are not in order across
            // the set. Five bars with pitch 400, half first step, extent 1050, spacing 200 and
            // tail 50 stand at 0, 200, 600, 1050 and 800.
            if (i == count - 3)
                p = across(extent);
            else if (i == count - 2)
                p = across(static_cast<double>(extent) - tail - explicitSpacing);
        } else if (i == count - 2) {
            // The last bar stands at the extent itself, so the final gap takes up the remainder:
            // six bars at pitch 200 over 1050 stand at 0, 200, 400, 600, 800 and 1050.
            p = across(extent);
        } else {
            p = sys::Point3d(p.x + w.x * pitch, p.y + w.y * pitch, p.z);
        }
    }
}

// The old joints are dropped first, so without an open document the set ends up with none.
void ZrdRebarFoot::PlaceJoints() {
    joints.clear();
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    const sys::GradeDiameter bar(spec.grade, spec.DiameterMm());
    int stock = 0;
    document->Query(15, &stock, bar);
    int type = 0;
    document->Query(16, &type, bar, 0);
    std::uint8_t length = 0;
    document->Query(13, &length, type);
    RebarJoint joint(0, static_cast<std::uint8_t>(type + 1), static_cast<std::int8_t>(length));
    if (joint.Type() == RebarJoint::kLap)
        joint.length = static_cast<std::int16_t>(joint.length + FoundationOptionsOfModule().LapLength(spec));
    joint.spec = spec;
    // A staggered set's bars lie shifted by a tenth of their length: the joints are placed
    // on the nine tenths that every bar of the set shares.
    const int shared = (barFlags & kStaggered) != 0 ? static_cast<int>(barLength * 0.9) : static_cast<int>(barLength);
    joints = FootingBarJoints(shared, stock, joint);
}

sys::Point2d ZrdRebarFoot::ReferencePoint() const {
    const sys::Point2d r = BarDirection();
    const sys::Point2d a = sys::Point2d(start.x, start.y) + r * (barLength * 0.5);
    if (barCount < 2) return a;
    return sys::Point2d::MidPoint(a, a + SpreadDirection() * (extent * 0.5));
}

int ZrdRebarFoot::LabelPercent(int which) const {
    return which == 0 ? labelPos >> 8 : labelPos & 0xFF;
}

// A `which` of 0 addresses the high byte and any other value the low one. The clamp keeps the
// value within its byte: 75 for 0 turns the default 0x3228 (50 across, 40 along) into 0x4B28.
void ZrdRebarFoot::SetLabelPercent(int which, int value) {
    const int v = std::clamp(value, 0, 100);
    if (which == 0)
        labelPos = static_cast<std::uint16_t>((labelPos & 0x00FF) | (v << 8));
    else
        labelPos = static_cast<std::uint16_t>((labelPos & 0xFF00) | v);
}

// Projects the point on the spread and bar directions and stores whole percents, cut and not
// rounded: 750 across an extent of 1000 gives 75. The guards keep the divisors above zero, and a
// set of one or two bars keeps its stored percent across, which LabelAnchor and LabelBar ignore
// there.
void ZrdRebarFoot::MoveLabel(const sys::Point2d& point) {
    const sys::Point2d q = point - sys::Point2d(start.x, start.y);
    if (barCount > 2 && extent > 0)
        SetLabelPercent(0, static_cast<int>(std::clamp(SpreadDirection().Dot(q) / extent, 0.0, 1.0) * 100));
    if (barLength > 0)
        SetLabelPercent(1, static_cast<int>(std::clamp(BarDirection().Dot(q) / barLength, 0.0, 1.0) * 100));
}

sys::Point2d ZrdRebarFoot::LabelAnchor(const sys::Point2d* barStart) const {
    sys::Point2d at(start.x, start.y);
    if (barStart != nullptr) {
        at = *barStart;
    } else if (barCount > 2) {
        at = at + SpreadDirection() * (extent * LabelPercent(0) * 0.01);
    }
    return at + BarDirection() * (barLength * LabelPercent(1) * 0.01);
}

void ZrdRebarFoot::AddLabelGrip(sys::GripArray& grips, int index) const {
    const sys::Point2d anchor = LabelAnchor();
    grips.Add(sys::Point3d(anchor.x, anchor.y, 0.0), index);
}

// The line follows the label's percentage and is not snapped to a bar from BarPositions, so it may
// lie between two bars.
void ZrdRebarFoot::LabelBar(sys::Point2d* from, sys::Point2d* to) const {
    sys::Point2d q0(start.x, start.y);
    if (barCount > 2) q0 = q0 + SpreadDirection() * (extent * LabelPercent(0) * 0.01);
    *from = q0;
    *to = q0 + BarDirection() * static_cast<double>(barLength);
}

void ZrdRebarFoot::DrawLayout(sys::WorldDraw* draw, int /*index*/) const {
    if (draw == nullptr) return;
    const sys::Color colour(static_cast<std::uint32_t>(FoundationOptionsOfModule().meshColorBottomX.ToInt()));
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    sys::Point2d bar[2];
    LabelBar(&bar[0], &bar[1]);
    draw->DrawPolyline(bar, 2, 20.0, false);
    const sys::Point2d r = BarDirection();
    const sys::Point2d n = r.Perpendicular() * 50.0;
    const sys::Point2d anchor = LabelAnchor();
    const auto angle = static_cast<float>(r.Angle());
    std::wstring countText = std::to_wstring(barCount);
    spec.AppendText(countText, true);
    const sys::Point2d left = anchor + n;
    const sys::Point2d right = anchor - n;
    draw->DrawText(sys::Point3d(left.x, left.y, 0.0), countText.c_str(), 200.0F, angle, 1, 0.7F);
    draw->DrawText(sys::Point3d(right.x, right.y, 0.0), std::to_wstring(barLength).c_str(), 200.0F, angle, 9,
                   0.7F);
}

void ZrdRebarFoot::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 1) {
        draw->SetColor(255, 0, 0);
    } else {
        const sys::Color colour(
            static_cast<std::uint32_t>(FoundationOptionsOfModule().meshColorBottomX.ToInt()));
        draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    }
    const sys::Point2d d = BarDirection();
    const sys::Point3d r(d.x, d.y, 0.0);
    // The mask drops only the reversed bit, so a set that also has a half first step or an
    // explicit spacing is drawn unshifted.
    const bool staggered = (barFlags & 0x7F) == kStaggered;
    // A staggered bar is nine tenths of the footing's size, so 1.1111 brings that size back. A
    // 2700 bar with cover 40 gives 300 - 80 = 220: starting 40 from one edge, it then ends at
    // 2960, 40 short of the other edge at 3000.
    const int shift = staggered ? static_cast<int>(barLength * 1.1111 * 0.1 + 0.5) - 2 * cover : 0;
    std::vector<sys::Point3d> positions;
    BarPositions(&positions);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const sys::Point3d p = staggered && i % 2 == 1 ? positions[i] + r * shift : positions[i];
        const sys::Point3d bar[2] = {p, p + r * static_cast<double>(barLength)};
        DrawBarTube(*draw, bar, 2);
        double a = 0.0;
        for (const RebarJoint& joint : joints) {
            // gap is the distance from the previous joint, or from the bar's start for the first,
            // so the running sum is the joint's place on the bar.
            a += joint.gap;
            // Half a sleeve is at least 25, so that a joint with little or no length still shows.
            const double h = std::max(joint.EffectiveLength() / 2, 25);
            const sys::Point3d sleeve[2] = {p + r * (a - h), p + r * (a + h)};
            draw->DrawTube(8.0, 8.0, sleeve, 2, 10, false);
        }
    }
}

} // namespace korvath
