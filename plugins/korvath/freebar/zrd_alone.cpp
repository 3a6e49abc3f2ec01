/*
 * Turns a drawn bar line, a spec and an optional placement line into one ZrdRebarAlone entity on
 * the floor, and draws, stores and edits the data behind it. Bit 0 of packedNumber picks the form,
 * and drawing, picks, layout and compute branch on it, so SetSpec has to come before SetFromPoints
 * if the placement picks are to be taken. Direction and Side give the bar's own axes, on which the
 * placement line is measured. ComputeRebar keeps the new entity's handle in rebarId, which
 * CollectRebarIn and ClearRebar then work from.
 */
#include "plugins/korvath/freebar/zrd_alone.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

const sys::ClassDescriptor ZrdAlone::ClassDesc{"ZrdAlone", &sys::ZrRebarOwner::ClassDesc, &ZrdAlone::Create};

ZrdAlone::ZrdAlone() { color_ = sys::Color::FromRgb(255, 0, 255); }

ZrdAlone::~ZrdAlone() = default;

// Gives null instead of throwing when the object's memory cannot be allocated.
sys::HandledObject* ZrdAlone::Create() { return new (std::nothrow) ZrdAlone(); }

const sys::ClassDescriptor* ZrdAlone::GetClassDesc() const { return &ClassDesc; }

const wchar_t* ZrdAlone::DisplayName() const { return L"自由画"; }

// Fields are copied one by one, so a field added to the class has to be added here, and likewise
// in IsEqual, Write and Read.
sys::HandledObject* ZrdAlone::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdAlone err !", [this](ZrdAlone& t) {
        t.rebarId = rebarId;
        t.packedNumber = packedNumber;
        t.cover = cover;
        t.startDistance = startDistance;
        t.placementStart = placementStart;
        t.placementEnd = placementEnd;
        t.spec = spec;
        t.startShape = startShape;
        t.endShape = endShape;
        t.base = base;
        t.vector = vector;
        t.name = name;
    });
}

// Coordinates are compared as stored, and rebarId counts too: two members with the same geometry
// but different bar entities are not equal.
bool ZrdAlone::IsEqual(const sys::HandledObject* other) const
{
    return sys::EqualAs(this, other, [this](const ZrdAlone& o) {
        return rebarId == o.rebarId && packedNumber == o.packedNumber && cover == o.cover &&
               startDistance == o.startDistance && placementStart == o.placementStart &&
               placementEnd == o.placementEnd && spec == o.spec && !startShape.Differs(o.startShape) &&
               !endShape.Differs(o.endShape) && base == o.base && vector == o.vector && name == o.name;
    });
}

// Read takes the fields in exactly this order. The version byte must stay first, since it tells
// Read which of the later fields are present.
void ZrdAlone::Write(sys::WriteStream* s) const
{
    s->WriteByte(kVersion);
    s->WriteByte(static_cast<int>(layer_ & 0xFF));
    s->WriteUInt32(color_.Value());
    s->WriteUInt64(rebarId);
    spec.Write(*s);
    startShape.Write(*s);
    endShape.Write(*s);
    s->WritePoint3d(base);
    s->WriteUInt16(packedNumber);
    s->WritePoint2d(placementStart);
    s->WritePoint2d(placementEnd);
    s->WritePoint2d(vector);
    s->WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s->WriteUInt16(cover);
    s->WriteUInt16(startDistance);
}

// A version above kVersion is read as kVersion, so such a record has to begin with the layout of
// version 2.
void ZrdAlone::Read(sys::ReadStream* s)
{
    // Everything is read before the member changes, so a record that ends early leaves it.
    const int version = std::min<int>(s->ReadByte(), kVersion);
    // The layer byte came with version 2 and sits before the colour. Reading it from an older
    // record would shift every field after it, so those records take layer 1.
    const int layer = version >= 2 ? s->ReadByte() : 1;
    const std::uint32_t color = s->ReadUInt32();
    const std::uint64_t rebar = s->ReadUInt64();
    RebarSpec readSpec;
    readSpec.Read(*s);
    EndShape start;
    start.Read(*s);
    EndShape end;
    end.Read(*s);
    const sys::Point3d readBase = s->ReadPoint3d();
    const std::uint16_t number = s->ReadUInt16();
    const sys::Point2d p0 = s->ReadPoint2d();
    const sys::Point2d p1 = s->ReadPoint2d();
    const sys::Point2d readVector = s->ReadPoint2d();
    std::wstring readName;
    s->ReadWString(readName);
    std::uint16_t readCover = 0;
    std::uint16_t readStart = 0;
    // Versions from 1 up end with these two fields. For version 0 they become 0, replacing
    // whatever the member held before.
    if (version >= 1) {
        readCover = s->ReadUInt16();
        readStart = s->ReadUInt16();
    }
    SetLayer(layer);
    color_.Set(color);
    rebarId = rebar;
    spec = readSpec;
    startShape = start;
    endShape = end;
    base = readBase;
    packedNumber = number;
    placementStart = p0;
    placementEnd = p1;
    vector = readVector;
    name = std::move(readName);
    cover = readCover;
    startDistance = readStart;
}

void ZrdAlone::TransformBy(const sys::Matrix44& matrix)
{
    base = matrix.TransformPoint3d(base);
    // The vector is a direction, so it goes through the vector transform and a move leaves it
    // unchanged, while the placement ends are plan points and move with the base.
    vector = matrix.TransformVector2d(vector);
    placementStart = matrix.TransformPoint2d(placementStart);
    placementEnd = matrix.TransformPoint2d(placementEnd);
}

void ZrdAlone::DrawPlan(sys::WorldDraw& draw) const
{
    draw.SetColor(color_.Red(), color_.Green(), color_.Blue());
    const sys::Point2d p = Start();
    const sys::Point2d f = p + vector;
    const sys::Point2d line[2] = {p, f};
    draw.DrawPolyline(line, 2, 10.0, false);
    const sys::Point2d u = Direction();
    const sys::Point2d n = Side();
    const sys::Point2d m = (p + f) * 0.5;
    const auto angle = static_cast<float>(std::atan2(u.y, u.x));
    // The text keys let the in-view editor change the length (1) and the spec (2).
    const sys::Point2d lengthAt = m + n * 30.0;
    draw.SetTextKey(1);
    // The cast cuts the fraction, so a length of 2400.9 is shown as 2400.
    draw.DrawText({lengthAt.x, lengthAt.y, 0.0}, notation::IntToText(static_cast<std::int64_t>(Length())).c_str(),
                  200.0f, angle, 1, 0.7f);
    const sys::Point2d specAt = m - n * 20.0;
    draw.SetTextKey(2);
    draw.DrawText({specAt.x, specAt.y, 0.0}, FormatSpec(true).c_str(), 200.0f, angle, 9, 0.7f);
    if (!IsSpacingForm()) return;
    draw.SetColor(0, 255, 0);
    const sys::Point2d t50 = u * 50.0;
    const sys::Point2d s70 = n * 70.0;
    const sys::Point2d a = placementStart;
    const sys::Point2d b = placementEnd;
    // Each end gets two slanted strokes and a cross tick. With b to the left of a, the strokes at
    // a lean towards b and those at b lean back, so both arrow tips point outwards.
    draw.DrawLine2d(a, a + t50 + s70);
    draw.DrawLine2d(a, a - t50 + s70);
    draw.DrawLine2d(b, b + t50 - s70);
    draw.DrawLine2d(b, b - t50 - s70);
    draw.DrawLine2d(a + t50, a - t50);
    draw.DrawLine2d(b + t50, b - t50);
    draw.DrawLine2d(a, b);
}

void ZrdAlone::WorldDraw(sys::WorldDraw* draw, int)
{
    if (draw != nullptr && draw->RenderMode() == 0) DrawPlan(*draw);
}

void ZrdAlone::DrawInPenColor(sys::WorldDraw* draw, void* argument)
{
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    if ((flags & 1) == 0) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:自由画"));
    DrawPlan(*draw);
    if (cad) draw->SetTextKey(0);
}

// A bar of no length gives a zero vector rather than a division by zero. Side is then zero too, so
// offsets measured along either axis come out as 0.
sys::Point2d ZrdAlone::Direction() const
{
    return vector.LengthSquared() == 0.0 ? sys::Point2d{} : vector.Normalized();
}

// The direction turned 90° counterclockwise: (1, 0) gives (0, 1). A positive offset along it lies
// to the left of the bar.
sys::Point2d ZrdAlone::Side() const
{
    const sys::Point2d u = Direction();
    return {-u.y, u.x};
}

// The count form is tried first, then the spacing form. "6C25" is packed as 6 << 1 = 12 and
// "C8@200" as (200 << 1) | 1 = 401. Fields are written only after all checks have passed, so a
// refused text changes nothing.
bool ZrdAlone::SetSpec(std::wstring_view text, bool anyForm)
{
    RebarSpecN parsed;
    if (RebarSpecN::FindCount(text, static_cast<int>(text.size()), &parsed) && (anyForm || !IsSpacingForm())) {
        // 8191 packs to at most 16383, which fills bits 0 to 13 and leaves bit 14 upwards free for
        // the width in LayoutWord.
        if (parsed.number > kMaxNumber) return false;
        spec = parsed.spec;
        packedNumber = static_cast<std::uint16_t>(parsed.number << 1);
        return true;
    }
    if (!anyForm && !IsSpacingForm()) return false;
    if (!RebarSpecN::FindSpacing(text, &parsed) || parsed.number > kMaxNumber) return false;
    spec = parsed.spec;
    packedNumber = static_cast<std::uint16_t>((parsed.number << 1) | 1);
    return true;
}

std::wstring ZrdAlone::FormatSpec(bool glyphs) const
{
    const RebarSpecN n = RebarSpecN::FromSpec(spec, static_cast<std::uint16_t>(Number()));
    return IsSpacingForm() ? n.FormatSpacing(glyphs) : n.FormatCount(glyphs);
}

void ZrdAlone::SetCoverAndStart(int coverValue, int startValue)
{
    if (coverValue >= 0) cover = static_cast<std::uint16_t>(std::min(coverValue, kMaxCover));
    if (startValue >= 0) startDistance = static_cast<std::uint16_t>(std::min(startValue, kMaxCover));
}

void ZrdAlone::SetLength(double value)
{
    if (!(value >= kMinLength)) value = kMinLength; // NaN too
    const sys::Point2d p = Start();
    const sys::Point2d u = Direction();
    const sys::Point2d n = Side();
    const double l = Length();
    // The fraction of the bar at which the placement line stands: 500 along a 2000 bar gives 0.25,
    // and a new length of 1000 puts it at 250. It and the offsets below must be taken before
    // vector changes, since Length, Direction and Side all derive from it.
    const double t = l > 0.0 ? std::clamp((placementStart - p).Dot(u) / l, 0.0, 1.0) : 0.0;
    const sys::Point2d a = n * (placementStart - p).Dot(n);
    const sys::Point2d b = n * (placementEnd - p).Dot(n);
    // A bar of no length has no direction: it is laid along x.
    vector = (l > 0.0 ? u : sys::Point2d{1, 0}) * value;
    // Both ends use the same fraction, which keeps the placement line perpendicular to the bar.
    placementStart = p + vector * t + a;
    placementEnd = p + vector * t + b;
}

void ZrdAlone::SetFromPoints(const std::vector<sys::Point2d>& points)
{
    if (points.size() < 2) return;
    // The top offset goes back to 0 here, so SetTopOffset has to be called after the picks.
    base = {points[0].x, points[0].y, 0.0};
    vector = points[1] - points[0];
    if (!IsSpacingForm() || points.size() < 4) return;
    const sys::Point2d n = Side();
    const sys::Point2d& p2 = points[2];
    const sys::Point2d& p3 = points[3];
    // A first pick on the left swaps the two. For a bar along +x, picks (500, 100) and (700, 900)
    // give the start (700, 900); the other pick lies -800 across from it, so the end becomes (700,
    // 100).
    const bool leftOfBar = (p2 - Start()).Dot(n) > 0.0;
    placementStart = leftOfBar ? p3 : p2;
    const sys::Point2d other = leftOfBar ? p2 : p3;
    // Only the part across the bar is kept from the other pick, so the line is perpendicular even
    // when the picks are not aligned.
    placementEnd = placementStart + n * (other - placementStart).Dot(n);
}

void ZrdAlone::AppendEndPoints(std::vector<sys::Point2d>& out) const
{
    out.push_back(Start());
    out.push_back(Start() + vector);
}

std::int32_t ZrdAlone::LayoutWord() const
{
    std::uint32_t word = packedNumber;
    if (IsSpacingForm()) {
        // The start distance comes off both ends: a 1000 line with a start distance of 100 leaves
        // 800.
        const double w = (placementEnd - placementStart).Length() - 2.0 * startDistance;
        // A placement line shorter than twice the start distance lays the bars on one line.
        const auto width = static_cast<std::uint32_t>(std::clamp(w, 0.0, 131071.0));
        // 131071 is 17 bits, so the width ends at bit 30 and the signed result cannot turn
        // negative.
        word |= width << 14;
    }
    return static_cast<std::int32_t>(word);
}

// The previous entity is erased before the new one is added, so repeated computes within a
// transaction do not pile up bars.
void ZrdAlone::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                            sys::PartitionObj*, int)
{
    if (transaction != nullptr && rebarId != 0) EraseEntity(rebarId, *transaction);
    rebarId = 0;
    const sys::Point2d u = Direction();
    const sys::Point2d n = Side();
    // base.z is only an offset, so the floor's elevation is added to give the entity its height.
    sys::Point3d b3{base.x, base.y, base.z + FloorElevation(BlockId())};
    const sys::Point2d w = u * (Length() - 2.0 * cover);
    if (IsSpacingForm()) {
        // Moves the first bar across to the placement start, along by the cover, and inwards by
        // the start distance. With a bar along +x from the origin, the placement start at (500,
        // -100), cover 25 and start distance 50, the shift is (25, -50).
        const sys::Point2d shift = n * (placementStart - Start()).Dot(n) + u * cover + n * startDistance;
        b3.x += shift.x;
        b3.y += shift.y;
    }
    ZrdRebarAlone rebar(Handle(), b3, w, startShape, endShape, spec, LayoutWord());
    rebarId = AppendEntityToFloor(&rebar, transaction);
}

int ZrdAlone::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition)
{
    return CollectRebarIn(list, partition);
}

// Returns how many handles were added, 0 or 1. The database is opened only when a partition is
// selected, because only then is the entity's middle needed.
int ZrdAlone::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const
{
    if (list == nullptr || rebarId == 0) return 0;
    if (partition != nullptr && partition->Selected() != 0) {
        sys::Database* database = sys::OpenDatabase();
        sys::HandledObject* object = database != nullptr ? database->GetObject(rebarId) : nullptr;
        // A handle whose entity is gone or of another class is not listed, and the check also
        // makes the cast below valid.
        if (object == nullptr || !object->IsKindOf(&ZrdRebarAlone::ClassDesc)) return 0;
        const sys::Point2d middle = static_cast<const ZrdRebarAlone*>(object)->MidPoint();
        // Testing one point rather than the whole line means that bars crossing a partition edge
        // are listed for one partition at most.
        if (partition->IndexOfPoint(&middle) != partition->Selected()) return 0;
    }
    list->AddRebarId(rebarId);
    return 1;
}

// Erases nothing itself: the handle goes to the caller's list and the member forgets it. With a
// null list it is only forgotten.
void ZrdAlone::ClearRebar(std::vector<std::uint64_t>* handles)
{
    if (handles != nullptr && rebarId != 0) handles->push_back(rebarId);
    rebarId = 0;
}

void ZrdAlone::GetLabel(std::wstring* out) const
{
    if (out != nullptr) *out = name;
}

} // namespace korvath
