// A group bar's path: its length, length adjustment at either end, display polylines and
// stream form.
#include "plugins/korvath/bars/group_bar_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "plugins/korvath/bars/group_bar_set.h"
#include "plugins/korvath/beam/element_array_streams.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Shapes are drawn with segments no shorter than this, so short legs stay visible.
constexpr int kShapeMinLength = 80;
// Radians per degree, as the arcs are divided into whole-degree steps.
constexpr double kDegree = 0.017453;

// Works on the plan positions alone, so heights play no part. False means a straight segment or a
// bulge that gives no arc; Length and BuildDisplay then use the chord, while ShortenArc gives up.
bool ArcOf(const sys::Point3d& p, const sys::Point3d& q, double bulge, sys::Arc2d& arc)
{
    return bulge != 0.0 && sys::Arc2d::FromBulge(PlanPoint(p), PlanPoint(q), bulge, arc);
}

std::int32_t ClampToInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The two lists are public and need not match in size; a segment without an entry counts as
// straight.
double BulgeAt(const std::vector<double>& bulges, std::size_t i)
{
    return i < bulges.size() ? bulges[i] : 0.0;
}

} // namespace

GroupBarPath::GroupBarPath(std::vector<sys::Point3d> pointList, std::vector<double> bulgeList)
    : points(std::move(pointList)), bulges(std::move(bulgeList))
{
}

GroupBarPath::GroupBarPath(const GroupBarPath& other)
    : startDirection(other.startDirection), endDirection(other.endDirection), points(other.points),
      bulges(other.bulges), startExtension(other.startExtension), endExtension(other.endExtension)
{
}

GroupBarPath& GroupBarPath::operator=(const GroupBarPath& other)
{
    if (this != &other) {
        startDirection = other.startDirection;
        endDirection = other.endDirection;
        points = other.points;
        bulges = other.bulges;
        startExtension = other.startExtension;
        endExtension = other.endExtension;
        // The cached polylines belong to the replaced points. BuildDisplayWithShapes returns early
        // on a filled cache, so keeping them would go on showing the old bar.
        displayPaths.clear();
    }
    return *this;
}

bool GroupBarPath::operator==(const GroupBarPath& other) const
{
    // Equal sizes are needed before the loop, which uses one index for both lists. The bulge lists
    // must match entry for entry, so a stored 0 and a missing entry make two paths unequal
    // although both mean straight.
    if (points.size() != other.points.size() || bulges != other.bulges) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].Differs(other.points[i])) return false;
    }
    return startExtension == other.startExtension && endExtension == other.endExtension &&
           startDirection == other.startDirection && endDirection == other.endDirection;
}

double GroupBarPath::Length() const
{
    // The cast makes this a sum of doubles, so two large extensions cannot overflow 32 bits.
    double sum = static_cast<double>(startExtension) + endExtension;
    for (std::size_t i = 1; i < points.size(); ++i) {
        sys::Arc2d arc;
        // A quarter circle of radius 1000 has a bulge of about 0.4142 and adds 1570.8, where its
        // chord would add only 1414.2.
        if (ArcOf(points[i - 1], points[i], BulgeAt(bulges, i - 1), arc))
            sum += arc.radius * arc.Sweep();
        else
            sum += (PlanPoint(points[i]) - PlanPoint(points[i - 1])).Length();
    }
    return sum;
}

void GroupBarPath::AdjustLength(int d, bool atStart)
{
    displayPaths.clear();
    std::int32_t& e = atStart ? startExtension : endExtension;
    // Extensions come from files too: the sums are kept in 64 bits and held to 32.
    std::int64_t rest = d;
    // Each pass uses up part of the remaining shortening. With an extension of 100 and d = -300,
    // the first pass sets the extension to 0 and leaves -200; the second moves the end point 200
    // along its segment and sets done.
    bool done = false;
    while (!done) {
        if (rest == 0) return;
        if (rest > 0) {
            e = ClampToInt32(static_cast<std::int64_t>(e) + rest);
            return;
        }
        if (e != 0) {
            // A negative extension also comes this way and is turned into further shortening: an
            // extension of -50 with -100 to go becomes 0 with -150 to go. A positive one that
            // covers the cut is only reduced, 300 less 100 giving 200, and the points stay as they
            // are.
            if (-rest > e) {
                rest += e;
                e = 0;
                continue;
            }
            e = ClampToInt32(static_cast<std::int64_t>(e) + rest);
            return;
        }
        // Without a segment left there is nothing more to take from.
        if (points.size() < 2) return;
        // Found anew on each pass, because the pass before may have removed the end segment.
        const std::size_t segment = atStart ? 0 : points.size() - 2;
        if (BulgeAt(bulges, segment) == 0.0)
            ShortenStraight(rest, atStart, done);
        else
            ShortenArc(rest, atStart, done);
    }
}

// Takes -d from the end segment. Either the cut ends within it and done is set, or the segment is
// removed and d moves towards zero by its length, leaving done false so that AdjustLength goes on
// with the next one.
void GroupBarPath::ShortenStraight(std::int64_t& d, bool atStart, bool& done)
{
    const std::size_t n = points.size();
    sys::Point3d& end = atStart ? points[0] : points[n - 1];
    const sys::Point3d& other = atStart ? points[1] : points[n - 2];
    const double full = (other - end).Length();
    // A length that is infinite or not a number could not be converted to an integer below, so the
    // bar is left as it stands and the loop ends.
    if (!std::isfinite(full)) {
        done = true;
        return;
    }
    // Only whole units are counted. A segment of 250.7 cut by 250 keeps 0.7; cut by 251 it is
    // removed and d becomes -1, to be taken from the next segment.
    const double l = std::trunc(full);
    const double cut = -static_cast<double>(d);
    if (cut <= l) {
        // The cut is at least 1 here, so a segment shorter than 1 takes the removal branch below
        // and a zero vector is never normalized.
        end = end + (other - end).Normalized() * cut;
        done = true;
        return;
    }
    if (atStart) {
        points.erase(points.begin());
        if (!bulges.empty()) bulges.erase(bulges.begin());
    } else {
        points.pop_back();
        // One point fewer means one segment fewer: three points with two bulges become two points
        // with one. A bulge list that is already short enough is left alone.
        if (bulges.size() >= points.size()) bulges.resize(points.size() - 1);
    }
    d += static_cast<std::int64_t>(l);
}

// Called only when the end segment's bulge is not zero, which also proves that the entry
// bulges[segment] exists. It reports through d and done in the same way as ShortenStraight.
void GroupBarPath::ShortenArc(std::int64_t& d, bool atStart, bool& done)
{
    const std::size_t n = points.size();
    const std::size_t segment = atStart ? 0 : n - 2;
    const double bulge = bulges[segment];
    sys::Arc2d arc;
    if (!ArcOf(points[segment], points[segment + 1], bulge, arc)) {
        done = true;
        return;
    }
    const double sweep = arc.Sweep();
    const double length = arc.radius * sweep;
    if (!std::isfinite(length)) {
        done = true;
        return;
    }
    const double cut = -static_cast<double>(d);
    // The arc is used up whole: with a length of 1570.8 and a cut of 1600, d goes from -1600 to
    // -30. If d reaches 0 the caller's loop ends on its next pass.
    if (cut >= length) {
        if (atStart) {
            points.erase(points.begin());
            bulges.erase(bulges.begin());
        } else {
            points.pop_back();
            bulges.resize(points.size() - 1);
        }
        d += static_cast<std::int64_t>(length);
        return;
    }
    // The arc runs counter-clockwise from its start angle; for a clockwise edge that start
    // is the path's later point. The moved point goes `turn` along the arc towards the
    // segment's other point.
    const double turn = length > 0.0 ? cut / length * sweep : 0.0;
    // True for the start of a counter-clockwise edge and for the end of a clockwise one, the two
    // cases in which the moved point lies at the arc's start angle.
    const bool movesArcStart = atStart == (bulge > 0.0);
    const double angle = movesArcStart ? arc.startAngle + turn : arc.startAngle + sweep - turn;
    const sys::Point2d p = arc.PointAt(angle);
    sys::Point3d& moved = atStart ? points[segment] : points[segment + 1];
    moved = {p.x, p.y, moved.z};
    // The bulge has to shrink with the angle, or the new end points would describe another circle.
    // With 60 degrees left it becomes tan(15°), about 0.268, and the sign of the old bulge is put
    // back to keep the direction.
    const double rest = std::tan((sweep - turn) / 4.0);
    bulges[segment] = bulge < 0.0 ? -rest : rest;
    done = true;
}

// Straight segments gather in one running polyline, while each arc becomes a piece of its own and
// closes the run before it. The pieces are appended to out, which is not emptied here.
void GroupBarPath::BuildDisplay(std::vector<std::vector<sys::Point3d>>& out) const
{
    std::vector<std::vector<sys::Point3d>> pieces;
    std::vector<sys::Point3d> current;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const sys::Point3d& p = points[i];
        sys::Arc2d arc;
        if (ArcOf(p, points[i + 1], BulgeAt(bulges, i), arc)) {
            const double sweep = arc.Sweep();
            const long steps = std::lround(sweep / kDegree);
            // Arcs of about two degrees or less are drawn as their chord, by falling through to
            // the straight case. The test also keeps steps - 1 from being zero in the division
            // below.
            if (steps > 2) {
                if (!current.empty()) {
                    current.push_back(p);
                    pieces.push_back(std::move(current));
                    current.clear();
                }
                std::vector<sys::Point3d> curve;
                curve.reserve(static_cast<std::size_t>(steps));
                // Both arc ends are among the points, so 90 points over 90 degrees lie 90/89
                // degrees apart.
                const double step = sweep / static_cast<double>(steps - 1);
                for (long k = 0; k < steps; ++k) {
                    const sys::Point2d q = arc.PointAt(arc.startAngle + step * static_cast<double>(k));
                    curve.push_back({q.x, q.y, p.z});
                }
                // The points were made counter-clockwise. A clockwise edge is turned round so that
                // every piece runs in path order, on which the extensions and end shapes rely.
                if (BulgeAt(bulges, i) < 0.0) std::reverse(curve.begin(), curve.end());
                pieces.push_back(std::move(curve));
                continue;
            }
        }
        // Only the segment's first point is added; its second comes from the next segment, from
        // the arc that closes the run, or from the block after the loop.
        current.push_back(p);
    }
    // A path that ends in an arc has no open run and needs nothing more here. A path of one point
    // still gives one piece with that point, and an empty path gives none.
    if (!points.empty() && (!current.empty() || pieces.empty())) {
        current.push_back(points.back());
        pieces.push_back(std::move(current));
    }
    if (!pieces.empty()) {
        std::vector<sys::Point3d>& last = pieces.back();
        // The extension follows the direction of the last two points, for an arc its last short
        // chord. A negative extension pulls the end back.
        if (last.size() >= 2 && endExtension != 0) {
            const sys::Point3d dir = (last[last.size() - 1] - last[last.size() - 2]).Normalized();
            last.back() = last.back() + dir * static_cast<double>(endExtension);
        }
        std::vector<sys::Point3d>& first = pieces.front();
        if (first.size() >= 2 && startExtension != 0) {
            const sys::Point3d dir = (first[0] - first[1]).Normalized();
            first.front() = first.front() + dir * static_cast<double>(startExtension);
        }
    }
    for (std::vector<sys::Point3d>& piece : pieces) out.push_back(std::move(piece));
}

// A filled cache is kept as it is, so code that changes the points, extensions or directions
// directly must empty displayPaths first, as AdjustLength and Read do. The set's shapes are baked
// in as well, so a change to them needs the same.
void GroupBarPath::BuildDisplayWithShapes(const GroupBarSet* set)
{
    if (set == nullptr || !displayPaths.empty()) return;
    BuildDisplay(displayPaths);
    if (displayPaths.empty()) return;
    std::vector<sys::Point3d>& last = displayPaths.back();
    if (last.size() >= 2) RebarShapeCode::AppendPath3d(set->endShape, 1, last, endDirection, false, kShapeMinLength);
    std::vector<sys::Point3d>& first = displayPaths.front();
    if (first.size() >= 2)
        RebarShapeCode::AppendPath3d(set->startShape, 1, first, startDirection, true, kShapeMinLength);
}

void GroupBarPath::Write(sys::WriteStream& stream) const
{
    stream.WriteVector3d(startDirection);
    stream.WriteVector3d(endDirection);
    stream.WriteVarInt(startExtension);
    stream.WriteVarInt(endExtension);
    WritePoint3dArray(stream, points);
    // No count is stored, so exactly one value per segment must go out; entries missing from the
    // list are written as 0.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) stream.WriteDouble(BulgeAt(bulges, i));
}

void GroupBarPath::Read(sys::ReadStream& stream, int version)
{
    displayPaths.clear();
    startDirection = stream.ReadVector3d();
    endDirection = stream.ReadVector3d();
    // The old record holds a single segment with one height for both points, and its extensions
    // come after the geometry instead of before it.
    if (version < 2) {
        const sys::Point2d a = stream.ReadPoint2d();
        const sys::Point2d b = stream.ReadPoint2d();
        const double bulge = stream.ReadDouble();
        const double elevation = stream.ReadDouble();
        startExtension = stream.ReadVarInt();
        endExtension = stream.ReadVarInt();
        points = {{a.x, a.y, elevation}, {b.x, b.y, elevation}};
        bulges = {bulge};
        return;
    }
    startExtension = stream.ReadVarInt();
    endExtension = stream.ReadVarInt();
    ReadPoint3dArray(stream, points);
    bulges.clear();
    // The number of points read decides how many bulges follow: three points mean two, one point
    // or none means no bulge. Adding 1 to i keeps the test right for an empty list, where size() -
    // 1 would wrap.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) bulges.push_back(stream.ReadDouble());
}

} // namespace korvath
