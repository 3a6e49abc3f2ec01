/*
 * Keeps one run of stirrup hoops as data and derives everything else from it: the stored record,
 * the drawing and the hoop counts per zone. The positions are shared by all of these: drawing
 * takes them as distances from each location along the direction, while counting adds the base to
 * get stations along the span. Flags pack the side bits together with the second height, so one
 * test decides whether a set is drawn tapered. Writing and reading must keep the same field order.
 */
#include "plugins/korvath/bars/stirrup_set.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/bars/stirrup_hoop.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

StirrupSet::StirrupSet(std::uint8_t kindValue, int span, std::int32_t baseValue, const sys::Point3d& firstLocation,
                       const StirrupSetValues& values)
    : kind(kindValue),
      base(baseValue),
      spanIndex(span),
      spec(values.spec),
      width(values.width),
      height(values.height),
      locations{firstLocation},
      direction(values.direction)
{
    // A second height of 0 or equal to the height leaves flags at 0, an untapered set. Otherwise
    // the side bits start clear: 400 gives 3200.
    if (values.secondHeight != 0 && values.secondHeight != values.height) flags = values.secondHeight << 3;
}

void StirrupSet::AddSideFlags(std::uint32_t bits)
{
    if (bits != 0 && flags != 0) flags |= bits;
}

bool StirrupSet::Equals(const StirrupSet& o) const
{
    // Locations and positions compare in order, so the same hoops listed differently are unequal.
    return kind == o.kind && width == o.width && reserved == o.reserved && height == o.height && flags == o.flags &&
           locations == o.locations && direction == o.direction && positions == o.positions &&
           spanIndex == o.spanIndex && base == o.base && label == o.label && spec == o.spec;
}

void StirrupSet::Transform(const sys::Matrix44& matrix)
{
    // Positions stay as they are: they are distances along the direction.
    for (sys::Point3d& p : locations) p = matrix.TransformPoint3d(p);
    direction = matrix.TransformVector3d(direction);
}

void StirrupSet::Write(sys::WriteStream& s) const
{
    s.WriteByte(kind);
    s.WriteDouble(direction.x);
    s.WriteDouble(direction.y);
    s.WriteDouble(direction.z);
    spec.Write(s);
    s.WriteWString(label.c_str());
    s.WriteVarUInt(width);
    s.WriteVarUInt(reserved);
    s.WriteVarUInt(height);
    s.WriteVarUInt(flags);
    s.WriteVarUInt(static_cast<std::uint32_t>(locations.size()));
    for (const sys::Point3d& p : locations) {
        s.WriteDouble(p.x);
        s.WriteDouble(p.y);
        s.WriteDouble(p.z);
    }
    s.WriteVarUInt(static_cast<std::uint32_t>(positions.size()));
    for (std::uint32_t p : positions) s.WriteVarUInt(p);
    s.WriteVarInt(spanIndex);
    // The base goes last, because a version 0 record ends before it.
    s.WriteVarInt(base);
}

void StirrupSet::Read(sys::ReadStream& s, int version)
{
    kind = s.ReadByte();
    direction.x = s.ReadDouble();
    direction.y = s.ReadDouble();
    direction.z = s.ReadDouble();
    spec.Read(s);
    label.clear();
    s.ReadWString(label);
    // Only reading cuts the label, so a longer one written out does not come back equal.
    if (label.size() > kLabelLength) label.resize(kLabelLength);
    width = s.ReadVarUInt();
    reserved = s.ReadVarUInt();
    height = s.ReadVarUInt();
    flags = s.ReadVarUInt();
    // Counts come from the file: nothing is reserved ahead, every element read must exist.
    locations.clear();
    for (std::uint32_t n = s.ReadVarUInt(), i = 0; i < n; ++i) {
        sys::Point3d p;
        p.x = s.ReadDouble();
        p.y = s.ReadDouble();
        p.z = s.ReadDouble();
        locations.push_back(p);
    }
    positions.clear();
    for (std::uint32_t n = s.ReadVarUInt(), i = 0; i < n; ++i) positions.push_back(s.ReadVarUInt());
    spanIndex = s.ReadVarInt();
    base = version != 0 ? s.ReadVarInt() : 0;
}

namespace {

// A hoop height for the hoop drawer; heights read from a file may be far out of range.
int HoopHeight(double value)
{
    // The clamp comes before the cast, since casting a double outside the int range is undefined.
    // NaN and infinity give 0.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1.0e9, 1.0e9)) : 0;
}

// Row-vector frame: the rows are the images of x, y and z.
sys::Matrix44 Frame(const sys::Point3d& x, const sys::Point3d& y, const sys::Point3d& z)
{
    sys::Matrix44 m;
    const sys::Point3d axes[3] = {x, y, z};
    for (int r = 0; r < 3; ++r) {
        m.m[r][0] = axes[r].x;
        m.m[r][1] = axes[r].y;
        m.m[r][2] = axes[r].z;
    }
    return m;
}

} // namespace

void StirrupSet::Draw(sys::WorldDraw& sink) const
{
    const bool tapered = IsTapered();
    sys::Matrix44 frame;
    if (tapered) {
        // The tapered frame keeps local y on world z, so hoops stand upright even on a sloping
        // axis. The other branch tilts them square to the direction. For direction (1, 0, 0) both
        // give x = (0, 1, 0) and y = (0, 0, 1).
        frame = Frame({-direction.y, direction.x, 0.0}, {0.0, 0.0, 1.0}, direction);
    } else {
        const sys::Point3d plan = sys::Point3d{direction.x, direction.y, 0.0}.Normalized();
        const sys::Point3d x{-plan.y, plan.x, 0.0};
        frame = Frame(x, direction.Cross(x).Normalized(), direction);
    }
    const double radius = kind == 1 ? 2.0 : 1.0;
    // Capped before the cast so that both w and -w fit an int.
    const int w = static_cast<int>(std::min<std::uint32_t>(width, 1000000000u));

    double slope = 0.0;
    double reference = height;
    if (tapered && positions.size() >= 2) {
        // Subtracted as doubles, since unsigned values would wrap. A run of 0 leaves the slope at
        // 0, which avoids the division.
        const double run = static_cast<double>(positions.back()) - static_cast<double>(positions.front());
        if (run != 0.0)
            slope = (static_cast<double>(height) - static_cast<double>(SecondHeight()) - 4.0) / run;
        // Picks the end where the taper starts. With height 600, second height 400 and a run of
        // 1000 the slope is 0.196. No side bit or only the left one gives 400 at the first hoop
        // and 596 at the last; otherwise it goes from 600 to 404.
        const std::uint32_t side = flags & (kLeftCantilever | kRightCantilever);
        if (side == 0 || side == kLeftCantilever) {
            reference = SecondHeight();
            slope = -slope;
        }
    }

    for (const sys::Point3d& location : locations) {
        sink.PushMatrix();
        sink.TranslateBy(location);
        sink.MultMatrix(frame);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const double z = positions[i];
            // Alternate corners so that the hooks of neighbouring hoops do not stack.
            const bool fromLeft = i % 2 == 0;
            // For w = 300, even hoops start at -150 with width 300 and odd ones at 150 with width
            // -300, covering the same rectangle.
            const double x = fromLeft ? -w / 2.0 : w / 2.0;
            const int hoopWidth = fromLeft ? w : -w;
            if (!tapered) {
                DrawStirrupHoop(sink, {x, 0.0, z}, hoopWidth, HoopHeight(-static_cast<double>(height)), radius);
                continue;
            }
            // The taper starts at the first hoop, not at position 0.
            const double along = static_cast<double>(positions[i]) - static_cast<double>(positions.front());
            if ((flags & kRising) != 0) {
                const double h = reference - slope * along;
                // The bottom stays at 4 - height and the top varies: with height 600, a hoop of
                // 400 spans -596 to -196.
                DrawStirrupHoop(sink, {x, 4.0 - static_cast<double>(height), z}, hoopWidth, HoopHeight(h), radius);
            } else {
                // The same size negated: the top stays at 0 and the bottom varies.
                const double h = slope * along - reference;
                DrawStirrupHoop(sink, {x, 0.0, z}, hoopWidth, HoopHeight(h), radius);
            }
        }
        sink.PopMatrix();
    }
}

void StirrupSet::ZoneCounts(const std::vector<StirrupZone>& zones, std::vector<StirrupCount>& entries) const
{
    entries.clear();
    AddZoneCounts(zones, entries);
    // Dropping empty entries means an index here no longer matches the zone's index.
    std::erase_if(entries, [](const StirrupCount& e) { return e.count == 0; });
}

void StirrupSet::AddZoneCounts(const std::vector<StirrupZone>& zones, std::vector<StirrupCount>& entries) const
{
    const std::size_t n = zones.size();
    struct Piece {
        std::int64_t lo;
        std::int64_t hi;
        int spacing;
    };
    std::vector<Piece> pieces;
    // Stations are measured from the support face (the first hoop stands 50 off it).
    std::int64_t lo = 0;
    const bool firstAtSupport = n > 0 && (zones.front().kind & 1) != 0;
    const bool lastAtSupport = n > 0 && (zones.back().kind & 1) != 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::int64_t length = zones[i].length;
        const bool first = i == 0;
        const bool last = i + 1 == n;
        if (first || last) {
            // End zones with kind bit 0 set gain 55, which their inner neighbours give up below.
            // Three zones of 1000, 2000 and 1000 with both ends set become 0 to 1055, 1055 to 2945
            // and 2945 to 4000.
            if (first && (zones[i].kind & 1) != 0) length += 55;
            if (last && (zones[i].kind & 1) != 0) length += 55;
        } else {
            if (i == 1 && firstAtSupport) length -= 55;
            if (i + 2 == n && lastAtSupport) length -= 55;
        }
        pieces.push_back({lo, lo + length, zones[i].spacing});
        lo += length;
    }
    // Existing counts survive, so several sets can be summed over the same zones.
    entries.resize(pieces.size());
    for (std::uint32_t position : positions) {
        // Widened to 64 bits so that base + position cannot overflow.
        const std::int64_t station = std::int64_t{base} + position;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The lower bound is open and the upper closed, so a hoop on a shared boundary such as
            // 1055 counts in the earlier piece, and station 0 counts in none.
            if (pieces[i].lo < station && station <= pieces[i].hi) {
                ++entries[i].count;
                if (entries[i].spacing == 0) entries[i].spacing = pieces[i].spacing;
            }
        }
    }
}

} // namespace korvath
