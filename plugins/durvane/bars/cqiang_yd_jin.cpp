/*
 * Keeps, compares, merges and draws a wall bar made of 3D paths, where the integer mark of a
 * vertex is its height. Write emits one layout; Read also takes older ones and turns them into the
 * same list of runs. Merging is two steps: CanMergeWith compares the attributes and the first
 * edges, and MergeFrom then appends the runs without a test of its own. Drawing goes edge by edge,
 * with the bar bodies first and the joint tubes in a second pass.
 */
#include "plugins/durvane/bars/cqiang_yd_jin.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// The height moves from z into the integer mark, so a fraction of z in the record is not kept.
QiangBarVertex VertexFromRecord(const sys::Point3d& p, float bulge) {
    // A forged z outside the int32 range (or not a number) is held at the range's end rather
    // than converted out of range.
    QiangBarVertex v(p.x, p.y, sys::TruncatedInt32(p.z));
    v.bulge = bulge;
    return v;
}

// The way back from VertexFromRecord, used for both writing and drawing; the bulge is not part of
// the point and has to be handled separately.
sys::Point3d At(const QiangBarVertex& v) {
    return sys::Point3d(v.point.x, v.point.y, static_cast<double>(v.mark));
}

// A positive amount moves the point down and a negative one up, which is how the legs at both ends
// of an edge are formed.
sys::Point3d Lowered(const sys::Point3d& p, std::int32_t by) {
    return sys::Point3d(p.x, p.y, p.z - static_cast<double>(by));
}

// The marks become doubles before they are subtracted, so heights at opposite ends of the integer
// range cannot overflow. The bulge plays no part: an arc edge is measured by its chord.
double LengthSquared3d(const QiangBarVertex& a, const QiangBarVertex& b) {
    const double dx = b.point.x - a.point.x, dy = b.point.y - a.point.y;
    const double dz = static_cast<double>(b.mark) - static_cast<double>(a.mark);
    return dx * dx + dy * dy + dz * dz;
}

bool CqiangYdJinSameSpec(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// Compares in order, so equal runs in another sequence count as different. The sizes are checked
// before the elements because one index serves both lists.
bool SameRuns(const std::vector<QiangBarPath>& a, const std::vector<QiangBarPath>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size()) return false;
        for (std::size_t k = 0; k < a[r].size(); ++k)
            if (!a[r][k].Equals(b[r][k])) return false;
    }
    return true;
}

// A joint's tube of the given length from `from` along the segment a -> b: straight along
// the 3D direction, or on an arc edge centred on the arc at from + length / 2.
void DrawJointTube(sys::WorldDraw& draw, double radius, double bend, const QiangBarVertex& a,
                   const QiangBarVertex& b, double from, double length) {
    sys::Point3d tube[2];
    // The arc branch needs an arc that can be built from the bulge; when FromBulge fails, no tube
    // is drawn.
    if (std::fabs(a.bulge) > 0.001) {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return;
        const double arcLength = arc.Length();
        // Written as a negated comparison so that a length that is not a number is turned away
        // along with zero, before it is used as a divisor.
        if (!(arcLength > 0.0)) return;
        // The fraction of the arc at the middle of the tube: with an arc length of 2000, from 400
        // and length 200 it is 500 / 2000 = 0.25.
        const double f = (from + length * 0.5) / arcLength;
        const double sweep = arc.Sweep();
        const bool ccw = a.bulge > 0.0f;
        // A counter-clockwise arc starts at vertex a; a clockwise edge's arc ends there.
        const double angle = ccw ? arc.StartAngle() + f * sweep : arc.EndAngle() - f * sweep;
        const sys::Point2d centre = arc.PointAt(angle);
        const double z = ccw ? a.mark + (static_cast<double>(b.mark) - a.mark) * f
                             : b.mark + (static_cast<double>(a.mark) - b.mark) * f;
        const double sense = ccw ? 1.0 : -1.0;
        // The unit tangent of the circle at that angle, turned round for a clockwise edge. The
        // tube is a straight piece along it, half its length to either side of the centre, and
        // does not bend with the arc.
        const double tx = -std::sin(angle) * sense, ty = std::cos(angle) * sense;
        const double half = length * 0.5;
        tube[0] = sys::Point3d(centre.x - tx * half, centre.y - ty * half, z);
        tube[1] = sys::Point3d(centre.x + tx * half, centre.y + ty * half, z);
    } else {
        const sys::Point3d p = At(a), q = At(b);
        const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
        const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(l > 0.0)) return;
        const double ux = dx / l, uy = dy / l, uz = dz / l;
        // From (0, 0, 0) to (3000, 0, 4000) the length is 5000 and the direction (0.6, 0, 0.8), so
        // from 1000 and length 500 give a tube from (600, 0, 800) to (900, 0, 1200).
        tube[0] = sys::Point3d(p.x + ux * from, p.y + uy * from, p.z + uz * from);
        tube[1] = sys::Point3d(p.x + ux * (from + length), p.y + uy * (from + length), p.z + uz * (from + length));
    }
    draw.DrawTube(radius, bend, tube, 2, 10, false);
}

} // namespace

const sys::ClassDescriptor CQiang_YDJin::ClassDesc{"CQiang_YDJin", &sys::ZrRebar::ClassDesc, &CQiang_YDJin::Create};

// Gives null rather than throwing when the object cannot be allocated.
sys::HandledObject* CQiang_YDJin::Create() {
    return new (std::nothrow) CQiang_YDJin();
}

// A field missing from this list would not be carried over to clones, so it has to grow with the
// class.
sys::HandledObject* CQiang_YDJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiang_YDJin& bar) {
        bar.spec = spec;
        bar.runs = runs;
        bar.joints = joints;
        bar.ownerId_ = ownerId_;
        bar.isDowel = isDowel;
        bar.name = name;
        bar.startLeg = startLeg;
        bar.endLeg = endLeg;
    });
}

bool CQiang_YDJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_YDJin& o) -> bool {
        return ownerId_ == o.ownerId_ && CqiangYdJinSameSpec(spec, o.spec) && SameRuns(runs, o.runs) && joints == o.joints &&
               isDowel == o.isDowel && name == o.name && startLeg == o.startLeg && endLeg == o.endLeg;
    });
}

// The field order is a contract with Read, which has no tags to find its place by; both legs come
// last.
void CQiang_YDJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
    s.WriteVarInt(static_cast<std::int32_t>(runs.size()));
    for (const QiangBarPath& run : runs) {
        s.WriteVarInt(static_cast<std::int32_t>(run.size()));
        for (const QiangBarVertex& v : run) {
            s.WritePoint3d(At(v));
            s.WriteFloat(v.bulge);
        }
    }
    s.WriteVarInt(static_cast<std::int32_t>(joints.size()));
    for (const QiangBarJoint& j : joints) {
        s.WriteVarInt(j.segment);
        s.WriteVarInt(j.lapLength);
        s.WriteVarInt(j.kind);
        s.WriteVarInt(j.position);
    }
    s.WriteByte(isDowel ? 1 : 0);
    s.WriteWString(name.c_str());
    s.WriteVarInt(startLeg);
    s.WriteVarInt(endLeg);
}

// Everything is read before anything is kept, so that a record that ends early leaves the bar
// as it was. Lists grow as the data comes, never by a count alone.
void CQiang_YDJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s.ReadUInt64();
    sys::GradeDiameter readSpec;
    readSpec.grade = s.ReadByte();
    readSpec.diameter = s.ReadByte();
    std::vector<QiangBarPath> readRuns;
    // From version 6 on the record holds whole runs. Before that it is one flat list of vertices,
    // taken in pairs: six vertices make the three runs 0-1, 2-3 and 4-5.
    if (version >= 6) {
        const std::int32_t n = ReadVarCount(s);
        for (std::int32_t r = 0; r < n; ++r) {
            QiangBarPath run;
            const std::int32_t m = ReadVarCount(s);
            for (std::int32_t k = 0; k < m; ++k) {
                const sys::Point3d p = s.ReadPoint3d();
                const float bulge = s.ReadFloat();
                run.push_back(VertexFromRecord(p, bulge));
            }
            readRuns.push_back(std::move(run));
        }
    } else {
        QiangBarPath vertices;
        const std::int32_t m = ReadVarCount(s);
        for (std::int32_t k = 0; k < m; ++k) {
            const sys::Point3d p = s.ReadPoint3d();
            // Vertices before version 5 carry no bulge, so their edges are straight.
            const float bulge = version >= 5 ? s.ReadFloat() : 0.0f;
            vertices.push_back(VertexFromRecord(p, bulge));
        }
        // An odd last vertex has no partner and makes no run.
        for (std::size_t k = 0; k + 1 < vertices.size(); k += 2) readRuns.push_back({vertices[k], vertices[k + 1]});
        // Four values of the older layout have no field here; they are read and dropped because
        // the joints start behind them.
        for (int k = 0; k < 4; ++k) s.ReadVarInt();
    }
    std::vector<QiangBarJoint> readJoints;
    const std::int32_t jointCount = ReadVarCount(s);
    for (std::int32_t k = 0; k < jointCount; ++k) {
        QiangBarJoint j;
        j.segment = s.ReadVarInt();
        j.lapLength = s.ReadVarInt();
        j.kind = s.ReadVarInt();
        j.position = s.ReadVarInt();
        readJoints.push_back(j);
    }
    const bool dowel = s.ReadByte() != 0;
    // Version 3 has an additional byte before the name, which must be consumed to keep the text
    // aligned.
    if (version == 3) s.ReadByte();
    std::wstring readName = ReadText(s);
    // Records below version 7 hold no legs, so the bar keeps those it had. Version 7 stores one
    // value for both ends, version 8 one for each.
    std::int32_t first = startLeg, second = endLeg;
    if (version == 7) {
        first = second = s.ReadVarInt();
    } else if (version == 8) {
        first = s.ReadVarInt();
        second = s.ReadVarInt();
    }
    ownerId_ = owner;
    spec = readSpec;
    runs = std::move(readRuns);
    joints = std::move(readJoints);
    isDowel = dowel;
    name = std::move(readName);
    startLeg = first;
    endLeg = second;
}

// The legs are matched by their product, so bars with swapped ends agree: 200 and 300 against 300
// and 200 give 60000 both times. Of the geometry only the first edge of run 0 is compared.
bool CQiang_YDJin::CanMergeWith(const CQiang_YDJin& other) const {
    if (isDowel != other.isDowel || !CqiangYdJinSameSpec(spec, other.spec) || joints != other.joints) return false;
    // The products in 64 bits: legs from a forged record must not overflow.
    if (static_cast<std::int64_t>(startLeg) * endLeg != static_cast<std::int64_t>(other.startLeg) * other.endLeg)
        return false;
    // A bar without a first edge has no length to compare and merges with nothing.
    if (runs.empty() || runs[0].size() < 2 || other.runs.empty() || other.runs[0].size() < 2) return false;
    const double q = LengthSquared3d(runs[0][0], runs[0][1]);
    const double q2 = LengthSquared3d(other.runs[0][0], other.runs[0][1]);
    // The tolerance is a thousandth of the squared length, about 0.05 percent of the length. For
    // 3000 the limit is 9000: 3001 differs by 6001 and passes, 3002 differs by 12004 and does not.
    // The strict comparison also turns down a first edge of length zero.
    return std::fabs(q - q2) < 0.001 * q;
}

// Expects that CanMergeWith has been asked. The other bar is left unchanged and must not be this
// one, since a vector cannot insert a range of its own elements.
void CQiang_YDJin::MergeFrom(const CQiang_YDJin& other) {
    runs.insert(runs.end(), other.runs.begin(), other.runs.end());
}

void CQiang_YDJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetDrawColour(draw, colorMode, 124, 122, 65);
    for (const QiangBarPath& run : runs) {
        // Each edge becomes a separate tube with its own pair of legs, also where two edges share
        // a vertex; a run of one vertex draws nothing.
        for (std::size_t k = 0; k + 1 < run.size(); ++k) {
            std::vector<sys::Point3d> points;
            points.push_back(Lowered(At(run[k]), startLeg));
            if (std::fabs(run[k].bulge) > 0.01 && TessellateBulgeEdge(run[k], run[k + 1], points)) {
                points.push_back(Lowered(points.back(), endLeg));
            } else {
                // A failed tessellation may already have added points, so everything but the
                // lowered start is discarded before the straight shape is built. With both
                // vertices at height 3000 and legs of 500 and 300, the four points lie at 2500,
                // 3000, 3000 and 2700.
                points.resize(1);
                points.push_back(At(run[k]));
                points.push_back(At(run[k + 1]));
                points.push_back(Lowered(At(run[k + 1]), endLeg));
            }
            draw->DrawTube(4, 8, points.data(), static_cast<int>(points.size()), 10, false);
        }
    }
    draw->SetColor(116, 66, 66);
    for (const QiangBarPath& run : runs) {
        for (std::size_t k = 0; k + 1 < run.size(); ++k) {
            for (const QiangBarJoint& j : joints) {
                // The joints belong to the bar and not to one run, so each is drawn on the edge
                // with its index in every run that has that edge. The negative test has to precede
                // the unsigned cast.
                if (j.segment < 0 || static_cast<std::size_t>(j.segment) != k) continue;
                // The sign of the kind makes no difference to the drawing, and a kind not tested
                // below draws nothing.
                const int kind = std::abs(j.kind);
                const double position = j.position;
                if (kind == 1) {
                    // A weld: the tube along the straight line of the segment.
                    QiangBarVertex straight = run[k];
                    // Clearing the bulge on a copy sends DrawJointTube into its straight branch
                    // and leaves the run itself unchanged.
                    straight.bulge = 0.0f;
                    DrawJointTube(*draw, 8, 12, straight, run[k + 1], position, j.lapLength);
                } else if (kind == 2 || kind == 6) {
                    // These two kinds have a fixed length of 50 whatever the joint's lapLength is,
                    // whereas kind 3 takes its length from it and is not drawn at 0.
                    DrawJointTube(*draw, 12, 15, run[k], run[k + 1], position, 50.0);
                } else if (kind == 3 && j.lapLength != 0) {
                    DrawJointTube(*draw, 12, 15, run[k], run[k + 1], position, j.lapLength);
                }
            }
        }
    }
}

} // namespace durvane
