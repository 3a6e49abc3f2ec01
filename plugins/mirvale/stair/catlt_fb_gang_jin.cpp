/*
 * A set of equal straight bars that run across a stair flight, kept as one 2D position per bar
 * plus a shared spec and name. The set stores no width or placement: drawing and shape description
 * find the stair through the owner id, then the flight through the set's own handle, so they
 * follow the stair as it changes. When no stair is found they do nothing. Cloning also serves
 * reading, which fills a staged copy first.
 */
#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"

#include <cmath>
#include <memory>
#include <new>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/stair_bar_owner.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// Compared with a squared distance, so positions match up to about 3.16 units apart.
constexpr double kSameSquaredDistance = 10.0;

} // namespace

const sys::ClassDescriptor CATLT_FB_GangJin::ClassDesc{"CATLT_FB_GangJin", &sys::ZrRebar::ClassDesc,
                                                       &CATLT_FB_GangJin::Create};

sys::HandledObject* CATLT_FB_GangJin::Create() {
    return new (std::nothrow) CATLT_FB_GangJin();
}

// Read passes through here twice, out to the staged copy and back, so a field added to the record
// must be added here too or its value is lost.
void CATLT_FB_GangJin::CopyBaseTo(CATLT_FB_GangJin& bar) const {
    bar.ownerId_ = ownerId_;
    bar.spec = spec;
    bar.name = name;
    bar.positions = positions;
}

sys::HandledObject* CATLT_FB_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CATLT_FB_GangJin& bar) { CopyBaseTo(bar); });
}

// Leaves out positions and owner, so two sets in different places can still match.
bool CATLT_FB_GangJin::BaseEquals(const CATLT_FB_GangJin& o) const {
    return spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word && name == o.name;
}

// Gaps are rounded to whole units: 149.6 and 150.4 both give 150 and match, while 150.6 gives 151.
// A set with fewer than two positions has no gap and never matches.
bool CATLT_FB_GangJin::SameFirstGap(const CATLT_FB_GangJin& o) const {
    const auto gap = [](const std::vector<sys::Point2d>& p) {
        return static_cast<long long>(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) + 0.5);
    };
    return positions.size() >= 2 && o.positions.size() >= 2 && gap(positions) == gap(o.positions);
}

bool CATLT_FB_GangJin::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // The exact class match is what makes the static cast below valid.
    if (other->GetClassDesc() != &ClassDesc || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CATLT_FB_GangJin*>(other);
    if (positions.size() != o.positions.size()) return false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double dx = positions[i].x - o.positions[i].x;
        const double dy = positions[i].y - o.positions[i].y;
        // Offsets of 3 and 1 give 9 + 1 = 10 and still match; 3 and 2 give 13 and do not. The
        // negated test also makes a NaN coordinate unequal.
        if (!(dx * dx + dy * dy <= kSameSquaredDistance)) return false;
    }
    return BaseEquals(o);
}

void CATLT_FB_GangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The count is stored in 16 bits, so 65535 positions is the limit. Checking before the first
    // write leaves no partial record in the stream.
    if (positions.size() > 0xFFFF) throw "err";
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(s, spec);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteUInt16(static_cast<std::uint16_t>(positions.size()));
    for (const sys::Point2d& p : positions) s.WritePoint2d(p);
}

void CATLT_FB_GangJin::Read(sys::ReadStream* stream) {
    // Read into a copy of this object's own class: a bar that does not read stays as it was.
    std::unique_ptr<sys::HandledObject> staged(Clone(nullptr));
    if (staged == nullptr) throw "err";
    static_cast<CATLT_FB_GangJin&>(*staged).ReadRecord(*stream);
    // Reached only when the whole record was read, since ReadRecord throws past this line
    // otherwise.
    staged->Clone(this);
}

// The width is written only on success; a caller must not use it after false.
bool CATLT_FB_GangJin::FlightFrame(sys::Matrix44& m, int& width) const {
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr || !FlightFrameOfBar(*stair, Handle(), m)) return false;
    width = stair->FlightWidth(stair->FlightOfRebar(Handle()));
    return true;
}

// Gives the unit direction of the row of bars at position i, which must be a valid index, except
// that 0 is accepted for an empty list and gives {1, 0}.
sys::Point2d CATLT_FB_GangJin::DirectionAt(std::size_t i) const {
    const std::size_t n = positions.size();
    const auto unit = [](const sys::Point2d& a, const sys::Point2d& b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l = std::hypot(dx, dy);
        return l > 0 ? sys::Point2d{dx / l, dy / l} : sys::Point2d{1, 0};
    };
    const bool last = i + 1 >= n;
    // With a spacing of 200 the limit is 300: a y step of 150 continues the row, one of 900 starts
    // another, and the position before it keeps the direction it was reached by.
    const bool jump = !last && std::fabs(positions[i + 1].y - positions[i].y) > spec.Spacing() + 100;
    // The first position has no previous one: it takes the way to the next.
    if ((last || jump) && i > 0) return unit(positions[i - 1], positions[i]);
    if (!last) return unit(positions[i], positions[i + 1]);
    return {1, 0};
}

void CATLT_FB_GangJin::ReadRecord(sys::ReadStream& s) {
    // Newer versions are refused; the fields that follow must stay in the order Write puts them.
    if (s.ReadByte() > kVersion) throw "err";
    ownerId_ = s.ReadUInt64();
    spec = sys::ReadSpacingSpec(s);
    s.ReadWString(name);
    std::vector<sys::Point2d> read;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) read.push_back(s.ReadPoint2d());
    positions = std::move(read);
}

void CATLT_FB_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetBarColour(draw, colorMode, 117, 123, 19);
    DrawBars(draw);
}

void CATLT_FB_GangJin::DrawBars(sys::WorldDraw* draw) const {
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr) return;
    sys::Matrix44 m;
    if (!FlightFrameOfBar(*stair, Handle(), m)) return;
    const double w = stair->FlightWidth(stair->FlightOfRebar(Handle()));
    draw->PushMatrix();
    draw->MultMatrix(m);
    for (const sys::Point2d& p : positions) {
        // In the flight's frame x runs across the width, and a position supplies the other two
        // coordinates. A width of 1200 gives a bar from 25 to 1175.
        const sys::Point3d bar[2] = {{25, p.x, p.y}, {w - 25, p.x, p.y}};
        draw->DrawTube(4.0, 15.0, bar, 2, 10, false);
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CATLT_FB_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int CATLT_FB_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // One bar per position, so the multiplier stays 1.
    return static_cast<int>(positions.size());
}

void CATLT_FB_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CATLT_FB_GangJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr) return;
    const int i = stair->FlightOfRebar(Handle());
    // The flight index is negative when the stair does not hold this set, and must not reach
    // FlightWidth.
    if (i < 0) return;
    sys::RebarShapeVertex v[2];
    // Takes off the 25 left free at each end in DrawBars: a width of 1200 gives 1150. The second
    // vertex only closes the single segment.
    v[0].length = stair->FlightWidth(i) - 50;
    visitor->Polyline(v, 2, 0, 0);
}

} // namespace mirvale
