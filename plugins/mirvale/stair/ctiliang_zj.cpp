/*
 * Keeps straight bars as a flat list of points, two to a bar, sharing one spec, one name and one
 * pair of legs, and reads, writes, draws and edits them. The legs are plain lengths, not points,
 * so DrawPairs builds them at drawing time. WorldDraw sets the colour and hands over to the
 * virtual DrawBars, which finds the stair and the beam's frame before DrawPairs runs. SameBar is
 * the test to pass before AppendBars, as appended points take on this object's legs, spec and
 * name.
 */
#include "plugins/mirvale/stair/ctiliang_zj.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "plugins/mirvale/stair/bar_list_edit.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/stair_bar_owner.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// Kinds above this draw as the thinner bars of a second row.
constexpr int kThinKinds = 10;

} // namespace

const sys::ClassDescriptor CTiLiang_ZJ::ClassDesc{"CTiLiang_ZJ", &sys::ZrRebar::ClassDesc, &CTiLiang_ZJ::Create};

sys::HandledObject* CTiLiang_ZJ::Create() {
    return new (std::nothrow) CTiLiang_ZJ();
}

// Leaves kind out, because CTiBan_ZJ clones through this as well; the Clone below adds it.
void CTiLiang_ZJ::CopyFieldsTo(CTiLiang_ZJ& bar) const {
    bar.ownerId_ = ownerId_;
    bar.barSpec = barSpec;
    bar.startLeg = startLeg;
    bar.endLeg = endLeg;
    bar.name = name;
    bar.points = points;
}

sys::HandledObject* CTiLiang_ZJ::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CTiLiang_ZJ& bar) {
        CopyFieldsTo(bar);
        bar.kind = kind;
    });
}

std::int64_t CTiLiang_ZJ::FirstBarLength() const {
    if (points.size() < 2) return 0;
    return static_cast<std::int64_t>((points[0] - points[1]).Length() + 0.5);
}

bool CTiLiang_ZJ::FieldsEqual(const CTiLiang_ZJ& o) const {
    // Lengths of 2999.6 and 3000.3 both round to 3000 and count as the same. Only the first pair
    // is measured, and without a pair on both sides the answer is false, even for two empty lists.
    return points.size() >= 2 && o.points.size() >= 2 && FirstBarLength() == o.FirstBarLength() &&
           barSpec.grade == o.barSpec.grade && barSpec.diameter == o.barSpec.diameter && startLeg == o.startLeg &&
           endLeg == o.endLeg && name == o.name;
}

bool CTiLiang_ZJ::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (other->GetClassDesc() != &ClassDesc || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CTiLiang_ZJ*>(other);
    return FieldsEqual(o) && kind == o.kind;
}

bool CTiLiang_ZJ::SameBar(const CTiLiang_ZJ& other) const {
    return FieldsEqual(other);
}

void CTiLiang_ZJ::AppendBars(const CTiLiang_ZJ& other) {
    // Pairs are found by index, so this list must hold an even number of points: after 3, the
    // first appended start would become the end of the second bar.
    points.insert(points.end(), other.points.begin(), other.points.end());
}

void CTiLiang_ZJ::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // Tested before the first byte goes out, as the count is stored in 16 bits.
    if (points.size() > 0xFFFF) throw "err";
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteInt32(startLeg);
    s.WriteInt32(endLeg);
    s.WriteByte(barSpec.grade);
    s.WriteByte(barSpec.diameter);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(kind);
    s.WriteUInt16(static_cast<std::uint16_t>(points.size()));
    for (const sys::Point3d& p : points) s.WritePoint3d(p);
}

void CTiLiang_ZJ::Read(sys::ReadStream* stream) {
    // The staged copy is of this object's own class, so that a slab bar stays a slab bar.
    std::unique_ptr<sys::HandledObject> staged(Clone(nullptr));
    if (staged == nullptr) throw "err";
    // ReadRecord assigns member by member, so a throw midway leaves a half-read object. That is
    // only the copy; the Clone back runs after a complete read.
    static_cast<CTiLiang_ZJ&>(*staged).ReadRecord(*stream);
    staged->Clone(this);
}

void CTiLiang_ZJ::ReadRecord(sys::ReadStream& s) {
    // Lower versions pass and are read with this same layout.
    if (s.ReadByte() > kVersion) throw "err";
    ownerId_ = s.ReadUInt64();
    startLeg = s.ReadInt32();
    endLeg = s.ReadInt32();
    barSpec.grade = s.ReadByte();
    barSpec.diameter = s.ReadByte();
    s.ReadWString(name);
    kind = s.ReadByte();
    std::vector<sys::Point3d> read;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) read.push_back(s.ReadPoint3d());
    points = std::move(read);
}

void CTiLiang_ZJ::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetBarColour(draw, colorMode, 255, 0, 255);
    DrawBars(draw, colorMode);
}

void CTiLiang_ZJ::DrawPairs(sys::WorldDraw* draw, double radius, double bend) const {
    // Skips a last point without a partner, and holds for an empty list, where size() - 1 would
    // wrap around.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const sys::Point3d a = points[i];
        const sys::Point3d b = points[i + 1];
        sys::Point3d bar[4];
        int n = 0;
        // With startLeg 150 and endLeg 0 the tube has three points: 150 below a, then a, then b. A
        // negative leg turns up instead.
        if (startLeg != 0) bar[n++] = {a.x, a.y, a.z - startLeg};
        bar[n++] = a;
        bar[n++] = b;
        if (endLeg != 0) bar[n++] = {b.x, b.y, b.z - endLeg};
        draw->DrawTube(radius, bend, bar, n, 10, false);
    }
}

void CTiLiang_ZJ::DrawBars(sys::WorldDraw* draw, int colorMode) const {
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr) return;
    sys::Matrix44 m;
    if (!BeamFrameOfBar(*stair, Handle(), kind, m)) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    // Kind 10 itself still draws thick. This colour replaces the one set in WorldDraw, so
    // colorMode has to be passed on again.
    if (kind > kThinKinds) {
        SetBarColour(draw, colorMode, 85, 138, 255);
        DrawPairs(draw, 3.0, 8.0);
    } else {
        DrawPairs(draw, 6.0, 15.0);
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CTiLiang_ZJ::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barSpec;
    return out;
}

int CTiLiang_ZJ::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(points.size() / 2);
}

void CTiLiang_ZJ::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CTiLiang_ZJ::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    sys::RebarShapeVertex v[4];
    // Each length is that of the segment to the next vertex, so a bar with both legs takes four
    // records for three segments. Without a start leg the list begins at v[1]; without an end leg
    // it stops at v[2]. Widening first keeps the absolute value of INT32_MIN representable.
    v[0].length = std::llabs(static_cast<long long>(startLeg));
    v[1].length = FirstBarLength();
    v[2].length = std::llabs(static_cast<long long>(endLeg));
    const bool start = startLeg != 0;
    const bool end = endLeg != 0;
    if (!start && !end)
        visitor->Polyline(v + 1, 2, 0, 0);
    else if (!start)
        visitor->Polyline(v + 1, 3, 0, 1);
    else if (!end)
        visitor->Polyline(v, 3, 1, 0);
    else
        visitor->Polyline(v, 4, 1, 1);
}

bool CTiLiang_ZJ::ApplyListEdit(int code, const wchar_t* text) {
    // Runs ahead of the tests, so for a refused edit too.
    DropCachedDrawing(this);
    if (text == nullptr) return false;
    switch ((code >> 8) & 0xFF) {
    case 1: {
        int value = 0;
        // A letter adds a leg only where its length is 0: "s150" then sets startLeg to 150.
        if ((startLeg == 0 && text[0] == L's') || (endLeg == 0 && text[0] == L'e')) {
            if (!ListNumberWithin(L"长度", text + 1, INT32_MIN, INT32_MAX, &value)) return false;
            (text[0] == L's' ? startLeg : endLeg) = value;
            return true;
        }
        const std::size_t i = ListEditItem(code);
        // Item numbers count only the legs present. With a start leg, item 0 is that leg, 1 the
        // bar and 2 the end leg; without one, 0 is the bar and 1 the end leg. Any item that
        // matches no leg sets the bar length.
        const std::size_t s = startLeg != 0 ? 1 : 0;
        const bool atStartLeg = i == 0 && startLeg != 0;
        const bool atEndLeg = !atStartLeg && i == s + 1 && endLeg != 0;
        if (!ListNumberWithin(L"长度", text, INT32_MIN, INT32_MAX, &value)) return false;
        if (atStartLeg) {
            startLeg = value;
        } else if (atEndLeg) {
            endLeg = value;
        } else {
            // Every pair gets the new length, as the entity is described by its first bar alone.
            // The first points stay put and the end legs follow the moved ones.
            for (std::size_t k = 0; k + 1 < points.size(); k += 2)
                points[k + 1] = PointAtDistance(points[k], points[k + 1], value);
        }
        return true;
    }
    case 4: {
        const sys::GradeDiameter spec = sys::GradeDiameter::FromText(text);
        // Checked before barSpec is touched, so text that gives no valid spec leaves the old one.
        if (!spec.IsValid()) return false;
        barSpec.SetFrom(spec.grade, spec.Diameter());
        return true;
    }
    case 5:
        name = sys::TrimBlanks(text);
        return true;
    default:
        return false;
    }
}

} // namespace mirvale
