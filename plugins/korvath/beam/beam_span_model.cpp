/*
 * Builds, copies, compares and stores the data of one beam span: its centre line, notes, marks,
 * stirrup zones, profile and extensions. The constructors turn picked points into a centre line,
 * straight or bent into one arc. Write and ReadFields are mirror images and must change together,
 * field by field and in the same order; ReadFields also accepts older layouts and converts their
 * zones. Cached results are neither stored nor compared, and CopyTo and Read drop them because
 * they belong to the previous data.
 */
#include "plugins/korvath/beam/beam_span_model.h"

#include <climits>
#include <cmath>

#include "plugins/korvath/beam/stirrup_zone_dictionary.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Bits of the presence byte near the end of a record. They are stored, so changing a value would
// make existing records read wrongly.
constexpr std::uint8_t kHasStartExtension = 2;
constexpr std::uint8_t kHasEndExtension = 4;
constexpr std::uint8_t kHasExtraRanges = 1;
// Cosine of about 0.44 degrees: directions closer to parallel than that count as one line, since
// their circle would be huge and its centre imprecise.
constexpr double kBeamSpanModelParallelCos = 0.99997;

std::vector<sys::PolyVertex> StraightLine(const std::vector<sys::Point2d>& points)
{
    std::vector<sys::PolyVertex> line;
    line.reserve(points.size());
    for (const sys::Point2d& p : points) line.emplace_back(p);
    return line;
}

// The arc through three picked points as a two-vertex centre line, or empty when they lie
// in a line.
std::vector<sys::PolyVertex> ArcLine(const sys::Point2d& a, const sys::Point2d& m, const sys::Point2d& b, int width)
{
    // The two directions may point opposite ways, as they do when m lies between a and b, so the
    // absolute value of the dot product is tested.
    const sys::Point2d u1 = a.Subtract(b).Normalized();
    const sys::Point2d u2 = b.Subtract(m).Normalized();
    if (std::abs(u1.Dot(u2)) > kBeamSpanModelParallelCos) return {};
    // Centre: the crossing of the perpendicular bisectors of a-m and m-b.
    const sys::Point2d ab = m.Subtract(a);
    const sys::Point2d bc = b.Subtract(m);
    const double d = 2.0 * ab.Cross(bc);
    // The cross product is also zero when two of the three points coincide, and d divides both
    // centre coordinates below.
    if (d == 0.0) return {};
    const double la = a.LengthSquared();
    const double lm = m.LengthSquared();
    const double lb = b.LengthSquared();
    const sys::Point2d centre((la * (m.y - b.y) + lm * (b.y - a.y) + lb * (a.y - m.y)) / d,
                              (la * (b.x - m.x) + lm * (a.x - b.x) + lb * (m.x - a.x)) / d);
    const double radius = a.Subtract(centre).Length();
    const auto angleOf = [&](const sys::Point2d& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    // Points turning counter-clockwise lie on the arc from a to b; otherwise from b to a.
    const bool ccw = ab.Cross(bc) > 0.0;
    // The arc runs counter-clockwise, so points picked clockwise have to start it at b for it to
    // pass through m.
    sys::Arc2d arc(centre, radius, ccw ? angleOf(a) : angleOf(b), ccw ? angleOf(b) : angleOf(a));
    // The picked points lie on the outer side of the arc, and the centre line runs half the width
    // nearer the centre: radius 5000 and width 300 give 4850. Dividing by 2.0 keeps the half of an
    // odd width.
    arc.SetRadius(radius - width / 2.0);
    sys::Point2d first = arc.StartPoint();
    sys::Point2d last = arc.EndPoint();
    // A bulge is the tangent of a quarter of the sweep: a half circle gives 1, a quarter circle
    // about 0.414.
    float bulge = static_cast<float>(std::tan(arc.Sweep() / 4.0));
    // Turned to run from the picked start's side to the end's: the point on the arc lies
    // behind the start as seen along the chord when the arc sweeps past half a turn.
    if (b.Subtract(a).Normalized().Dot(last.Subtract(first)) < 0.0) {
        // Example: a (0,0), m (5,5), b (10,0) and width 2 turn clockwise about (5,0). The arc of
        // radius 4 starts at (9,0) and ends at (1,0), against the direction a to b, so the ends
        // are swapped and bulge 1 becomes -1.
        std::swap(first, last);
        bulge = -bulge;
    }
    return {sys::PolyVertex(first, bulge), sys::PolyVertex(last)};
}

// Exact comparison without a tolerance: the smallest shift of a profile point makes two spans
// differ.
bool SamePoint3d(const sys::Point3d& a, const sys::Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace

BeamSpanModel::BeamSpanModel() { SetDefaults(); }

BeamSpanModel::BeamSpanModel(const std::vector<sys::Point2d>& points)
{
    SetDefaults();
    centreLine = StraightLine(points);
}

BeamSpanModel::BeamSpanModel(const sys::Point2d& start, const sys::Point2d& end)
{
    SetDefaults();
    centreLine = {sys::PolyVertex(start), sys::PolyVertex(end)};
}

// With exactly three points and a non-zero width, the middle point is one the arc passes through,
// not a corner. In the other cases, and when ArcLine returns empty because the points are nearly
// in line, the points are joined by straight segments.
BeamSpanModel::BeamSpanModel(const std::vector<sys::Point2d>& picked, int width)
{
    SetDefaults();
    if (width != 0 && picked.size() == 3) centreLine = ArcLine(picked[0], picked[1], picked[2], width);
    if (centreLine.empty()) centreLine = StraightLine(picked);
}

// Resets only the centre line, notes, zones and extensions. Marks, flags, the top profile, the
// sketch position and the caches keep their values, so this does not empty a span already in use.
void BeamSpanModel::SetDefaults()
{
    centreLine.clear();
    for (notation::beamyuanwei& note : supportNotes) note = notation::beamyuanwei{};
    topNote = notation::beamyuanwei_top{};
    bottomNote = notation::beamyuanwei_bottom{};
    stirrupZones.clear();
    startExtension = 0;
    endExtension = 0;
}

void BeamSpanModel::ResetCaches()
{
    outlineCache.clear();
    labelAnchors.clear();
    fillCache.Free();
    faceCache.clear();
    solidCache.Clear();
    formworkPieces.clear();
}

void BeamSpanModel::CopyTo(BeamSpanModel& target) const
{
    // Without this check, copying a span onto itself would clear its own extra ranges and caches
    // below.
    if (&target == this) return;
    target.centreLine = centreLine;
    for (int i = 0; i < 4; ++i) target.supportNotes[i] = supportNotes[i];
    target.topNote = topNote;
    target.bottomNote = bottomNote;
    target.marks = marks;
    target.flags = flags;
    target.stirrupZones = stirrupZones;
    target.stirrupZoneStart = stirrupZoneStart;
    target.topProfile = topProfile;
    target.stirrupSketchY = stirrupSketchY;
    target.startExtension = startExtension;
    target.endExtension = endExtension;
    target.extraStirrupRanges.clear();
    target.ResetCaches();
}

bool BeamSpanModel::IsEqual(const BeamSpanModel* other) const
{
    if (other == this) return true;
    if (other == nullptr) return false;
    // Sizes are compared before the elements, so the shared index stays inside both lists.
    if (centreLine.size() != other->centreLine.size()) return false;
    for (std::size_t i = 0; i < centreLine.size(); ++i) {
        if (!centreLine[i].Equals(other->centreLine[i])) return false;
    }
    if (topProfile.size() != other->topProfile.size()) return false;
    for (std::size_t i = 0; i < topProfile.size(); ++i) {
        if (!SamePoint3d(topProfile[i], other->topProfile[i])) return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (supportNotes[i] != other->supportNotes[i]) return false;
    }
    return stirrupSketchY == other->stirrupSketchY && !(bottomNote != other->bottomNote) && !(topNote != other->topNote) &&
           marks == other->marks && stirrupZones == other->stirrupZones &&
           stirrupZoneStart == other->stirrupZoneStart && startExtension == other->startExtension &&
           endExtension == other->endExtension && extraStirrupRanges == other->extraStirrupRanges &&
           flags == other->flags;
}

void BeamSpanModel::Write(sys::WriteStream& stream) const
{
    stream.WriteByte(kVersion);
    stream.WriteByte(flags);
    // The bottom note goes before the top note, and ReadFields takes them in that order.
    notation::WriteInSitu(bottomNote, stream);
    notation::WriteInSitu(topNote, stream);
    for (const notation::beamyuanwei& note : supportNotes) notation::WriteInSitu(note, stream);
    stream.WriteVarUInt(static_cast<std::uint32_t>(centreLine.size()));
    for (const sys::PolyVertex& v : centreLine) {
        stream.WriteDouble(v.point.x);
        stream.WriteDouble(v.point.y);
        stream.WriteFloat(v.bulge);
    }
    stream.WriteVarUInt(static_cast<std::uint32_t>(marks.size()));
    for (const SpanMark& mark : marks) mark.Write(stream);
    WriteStirrupZones(stream, stirrupZones);
    stream.WriteVarUInt(static_cast<std::uint32_t>(topProfile.size()));
    for (const sys::Point3d& p : topProfile) {
        stream.WriteDouble(p.x);
        stream.WriteDouble(p.y);
        stream.WriteDouble(p.z);
    }
    stream.WriteInt32(stirrupSketchY);
    stream.WriteVarInt(stirrupZoneStart);
    // Extra ranges are kept only beside zones: without zones they have nothing to refine.
    const bool withRanges = !stirrupZones.empty() && !extraStirrupRanges.empty();
    std::uint8_t present = 0;
    if (startExtension != 0) present |= kHasStartExtension;
    if (endExtension != 0) present |= kHasEndExtension;
    if (withRanges) present |= kHasExtraRanges;
    // The payloads follow in the order start, end, ranges, whatever their bit values. A start
    // extension of 50 with extra ranges and no end extension writes 2 | 1 = 3, then 50, then the
    // ranges.
    stream.WriteByte(present);
    if (startExtension != 0) stream.WriteUInt16(startExtension);
    if (endExtension != 0) stream.WriteUInt16(endExtension);
    if (withRanges) {
        stream.WriteVarUInt(static_cast<std::uint32_t>(extraStirrupRanges.size()));
        for (const ExtraStirrupRange& range : extraStirrupRanges) {
            // A negative start travels as its unsigned 32-bit pattern, -1 as 4294967295, and
            // ReadFields casts it back.
            stream.WriteVarUInt(static_cast<std::uint32_t>(range.start));
            stream.WriteVarUInt(range.length);
        }
    }
}

void BeamSpanModel::Read(sys::ReadStream& stream, const StirrupSpacingSource& spacings)
{
    ResetCaches();
    // ReadFields appends to the centre line, marks, profile and ranges without clearing them, so
    // it needs a fresh span. Moving the result in afterwards also means that an exception during
    // reading leaves the old fields in place.
    BeamSpanModel read;
    read.ReadFields(stream, spacings);
    *this = std::move(read);
}

// Counts in the record come from the file: every list grows entry by entry while the data
// is really there, so a forged count ends in the stream's "err", never in a huge allocation.
void BeamSpanModel::ReadFields(sys::ReadStream& stream, const StirrupSpacingSource& spacings)
{
    int version = stream.ReadByte();
    // A record with a higher version is read by the newest layout known here.
    if (version > kVersion) version = kVersion;
    flags = stream.ReadByte();
    notation::ReadInSitu(&bottomNote, stream);
    notation::ReadInSitu(&topNote, stream);
    for (notation::beamyuanwei& note : supportNotes) notation::ReadInSitu(&note, stream);
    const std::uint32_t vertexCount = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        const double x = stream.ReadDouble();
        const double y = stream.ReadDouble();
        const float bulge = stream.ReadFloat();
        centreLine.emplace_back(sys::Point2d(x, y), bulge);
    }
    const std::uint32_t markCount = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < markCount; ++i) {
        SpanMark mark;
        mark.Read(stream);
        marks.push_back(std::move(mark));
    }

    stirrupZones.clear();
    // Version 0 holds no zone list, only the dense lengths at both ends and the start and end of
    // the stirrup range; the zones are derived from these. Start 0, end 6000 and dense lengths of
    // 1000 give zones of 1000, 4000 and 1000.
    if (version == 0) {
        const std::int64_t leftDense = stream.ReadVarInt();
        const std::int64_t rightDense = stream.ReadVarInt();
        const std::int64_t start = stream.ReadVarInt();
        const std::int64_t end = stream.ReadVarInt();
        // A start of INT_MAX marks a record without stirrup zones.
        if (start != INT_MAX) {
            // The callback sees a half-read span: notes, centre line and marks are filled, while
            // the profile, sketch position and extensions still hold their defaults. Without a
            // callback the default spacings apply.
            const StirrupSpacings s = spacings ? spacings(*this) : StirrupSpacings{};
            const auto zone = [](int kind, std::int64_t length, std::uint16_t spacing) {
                StirrupZone z;
                z.kind = static_cast<std::uint8_t>(kind);
                // These records held 16-bit lengths.
                z.length = static_cast<std::uint16_t>(static_cast<std::uint64_t>(length));
                z.spacing = spacing;
                return z;
            };
            std::int64_t n = end - start;
            if (leftDense > 0 && leftDense < INT_MAX) {
                n -= leftDense;
                stirrupZones.push_back(zone(1, leftDense, s.dense));
            }
            if (rightDense > 0 && rightDense < INT_MAX) {
                stirrupZones.push_back(zone(0, n - rightDense, s.normal));
                stirrupZones.push_back(zone(1, rightDense, s.dense));
            } else {
                // With no dense length at the right, the rest of the range is one zone, which
                // takes the dense spacing if the normal one is zero.
                stirrupZones.push_back(zone(0, n, s.normal != 0 ? s.normal : s.dense));
            }
        }
    } else if (version == 1) {
        // Version 1 has two numbers before its zones and a second zone list after them. Neither is
        // kept, but both must be consumed so that the profile count is read from the right
        // position.
        stream.ReadVarInt();
        stream.ReadVarInt();
        ReadStirrupZones(stream, version, stirrupZones);
        std::vector<StirrupZone> discarded;
        ReadStirrupZones(stream, version, discarded);
    } else {
        ReadStirrupZones(stream, version, stirrupZones);
    }

    const std::uint32_t profileCount = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < profileCount; ++i) {
        const double x = stream.ReadDouble();
        const double y = stream.ReadDouble();
        const double z = stream.ReadDouble();
        topProfile.emplace_back(x, y, z);
    }
    stirrupSketchY = stream.ReadInt32();
    // Records before version 3 carry no zone start. The start in a version 0 record only served to
    // work out the zone lengths, so it becomes 0 here as well.
    stirrupZoneStart = version >= 3 ? stream.ReadVarInt() : 0;
    // Before version 4 there is no presence byte; 0 then leaves both extensions at zero and skips
    // the ranges.
    const std::uint8_t present = version >= 4 ? stream.ReadByte() : 0;
    startExtension = (present & kHasStartExtension) != 0 ? stream.ReadUInt16() : 0;
    endExtension = (present & kHasEndExtension) != 0 ? stream.ReadUInt16() : 0;
    if ((present & kHasExtraRanges) != 0) {
        const std::uint32_t rangeCount = stream.ReadVarUInt();
        for (std::uint32_t i = 0; i < rangeCount; ++i) {
            ExtraStirrupRange range;
            range.start = static_cast<std::int32_t>(stream.ReadVarUInt());
            range.length = stream.ReadVarUInt();
            extraStirrupRanges.push_back(range);
        }
    }
}

bool BeamSpanModel::HasArcSegment() const
{
    // A single vertex forms no segment, so its bulge does not count.
    if (centreLine.size() < 2) return false;
    for (const sys::PolyVertex& v : centreLine) {
        if (v.bulge != 0.0f) return true;
    }
    return false;
}

} // namespace korvath
