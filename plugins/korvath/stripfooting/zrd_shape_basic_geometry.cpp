/*
 * Derives the footing's shape from its plan points, section sizes and level changes. BottomProfile
 * traces the bottom line, SectionPieces places a cross-section at both ends of each straight run,
 * or of the whole footing when there is no usable profile, and RebuildSolid joins each pair of
 * sections with faces. The order of points within a section is a contract between the last two.
 * PlanOutlines works apart from them, from the plan points and section sizes alone.
 */
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

namespace korvath {

namespace {

// Bottoms closer than this count as level; slopes closer than kSlopeTolerance as one.
constexpr double kLevelTolerance = 5.0;
constexpr double kSlopeTolerance = 7e-4;

} // namespace

sys::Point2d ZrdShapeBasic::Direction() const {
    return sys::Point2d(end.x - start.x, end.y - start.y).Normalized();
}

double ZrdShapeBasic::PlanLength() const {
    return Direction().Dot(sys::Point2d(end.x - start.x, end.y - start.y));
}

// The footing's height comes from the floor and topOffset and not from start.z: a floor at -3000
// with topOffset -500 gives -3500.
int ZrdShapeBasic::TopAtStart() const {
    return FloorElevation(BlockId()) + params.topOffset;
}

void ZrdShapeBasic::UpdateCaches() {
    across = AcrossVector();
    params.SectionBreaks(&sectionBreaks);
}

bool ZrdShapeBasic::BottomProfile(std::vector<sys::Point3d>* out) const {
    // Without level changes the list is left untouched, and a slope given by end.z alone is left
    // to the single piece in SectionPieces.
    if (levelChanges.empty()) return false;
    const sys::Point2d u = Direction();
    std::vector<sys::Point3d> p;
    double z = TopAtStart() - params.H1 - params.H2;
    double zmax = z;
    double zmin = z;
    const auto note = [&](double v) {
        zmax = std::max(zmax, v);
        zmin = std::min(zmin, v);
    };
    p.emplace_back(start.x, start.y, z);
    for (const StripLevelChange& change : levelChanges) {
        // The rise is spread as a slope over the run that leads to the change, and a step that
        // differs from it adds a vertical drop or lift at the same plan point. From a bottom at
        // -500, rise -300 and step -200 at mid-length of 6000 give (3000, -800) and then (3000,
        // -1000).
        z += change.rise;
        const sys::Point3d q(start.x + (end.x - start.x) * change.ratio, start.y + (end.y - start.y) * change.ratio,
                             z);
        p.push_back(q);
        note(z);
        if (change.step != change.rise) {
            z += change.step;
            p.emplace_back(q.x, q.y, z);
            note(z);
        }
    }
    // The end's rise comes on top of all the changes and is spread over the last run; its fraction
    // of a unit is cut off.
    z = z + std::trunc(end.z);
    p.emplace_back(end.x, end.y, z);
    note(z);

    // Middle points on a straight run (level, or one slope) are dropped.
    std::size_t s = 0;
    while (p.size() > 2 && s + 2 < p.size()) {
        const sys::Point3d& a = p[s];
        const sys::Point3d& m = p[s + 1];
        const sys::Point3d& e = p[s + 2];
        const double d1 = m.z - a.z;
        const double d2 = e.z - m.z;
        bool remove = false;
        if (std::abs(d1 - d2) < kLevelTolerance) {
            remove = true;
        } else if (std::abs(d1) >= kLevelTolerance && std::abs(d2) >= kLevelTolerance) {
            // Slopes are compared by rise over run: 200 over 2000 and 400 over 4000 are both 0.1,
            // so the point between them goes. A vertical step has no run and its slope is taken as
            // 0 to avoid a division by zero.
            const double r1 = u.Dot(PlanPoint(m) - PlanPoint(a));
            const double r2 = u.Dot(PlanPoint(e) - PlanPoint(m));
            const double k1 = r1 != 0.0 ? d1 / r1 : 0.0;
            const double k2 = r2 != 0.0 ? d2 / r2 : 0.0;
            remove = std::abs(k1 - k2) < kSlopeTolerance;
        }
        // After a removal s stays, so the same first point is tested against the next pair.
        if (remove)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(s + 1));
        else
            ++s;
    }
    *out = std::move(p);
    // The extremes were taken before points were dropped. A false result sends SectionPieces to
    // its single piece, even though the list has been filled.
    return zmax != zmin && out->size() >= 3;
}

void ZrdShapeBasic::SectionPieces(std::vector<StripSectionPiece>* pieces) const {
    const sys::Point2d a2 = AcrossVector();
    const sys::Point3d a3 = PointAtLevel(a2, 0.0);
    // Whole-number halving drops the odd unit: a W2 of 401 gives 200. With widths 300/400/300 the
    // base edges lie 500 from the axis on both sides.
    const int hw = params.W2 / 2;
    const sys::Point3d w1 = a3 * (params.W1 + hw);
    const sys::Point3d w3 = a3 * (params.W3 + hw);
    const sys::Point3d sm = a3 * hw;
    const double h1 = params.H1;
    const double h2 = params.H2;
    const bool sloped = params.H2 > 0;

    std::vector<sys::Point3d> profile;
    if (BottomProfile(&profile)) {
        // Here x lies on the bottom line and g points along the height. A sloped section lists the
        // base's bottom, the base's top and then the narrow top, in pairs with the W1 side first;
        // a rectangular one goes round from the top on the W1 side.
        const auto section = [&](const sys::Point3d& x, const sys::Point3d& g) {
            if (sloped)
                return std::vector<sys::Point3d>{x - w1,          x + w3,          x - w1 + g * h1,
                                                 x + w3 + g * h1, x - sm + g * (h1 + h2), x + sm + g * (h1 + h2)};
            return std::vector<sys::Point3d>{x - w1 + g * h1, x + w3 + g * h1, x + w3, x - w1};
        };
        for (std::size_t i = 1; i < profile.size(); ++i) {
            const sys::Point3d q0 = profile[i - 1];
            const sys::Point3d q1 = profile[i];
            const sys::Point3d u = (q1 - q0).Normalized();
            // Being perpendicular to the run, g measures the heights at right angles to a sloping
            // bottom and not vertically. For a vertical step it is horizontal, so that piece gets
            // its thickness along the axis.
            const sys::Point3d g = u.Cross(a3);
            pieces->push_back({section(q0, g), section(q1, g)});
        }
        return;
    }
    const double t0 = TopAtStart();
    const double t1 = t0 + std::trunc(end.z);
    // In the single piece t is the top, not the bottom, and the heights are vertical: t 0 with H1
    // 300 and H2 200 puts the base between -500 and -200.
    const auto section = [&](const sys::Point2d& p, double t) {
        const sys::Point3d x = PointAtLevel(p, 0.0);
        const auto at = [](const sys::Point3d& q, double z) { return sys::Point3d(q.x, q.y, z); };
        if (sloped) {
            const double a = t - h2;
            return std::vector<sys::Point3d>{at(x - w1, a - h1), at(x + w3, a - h1), at(x - w1, a),
                                             at(x + w3, a),      at(x - sm, t),      at(x + sm, t)};
        }
        return std::vector<sys::Point3d>{at(x - w1, t), at(x + w3, t), at(x + w3, t - h1), at(x - w1, t - h1)};
    };
    pieces->push_back({section(PlanPoint(start), t0), section(PlanPoint(end), t1)});
}

void ZrdShapeBasic::RebuildSolid() {
    solid = SolidModel::SolidModelOfKind(6);
    std::vector<StripSectionPiece> pieces;
    SectionPieces(&pieces);
    const auto face = [&](std::initializer_list<sys::Point3d> points, int kind) {
        for (const sys::Point3d& p : points)
            solid.AddPendingPoint(p);
        solid.ClosePendingFace(kind);
    };
    for (const StripSectionPiece& piece : pieces) {
        const auto& s = piece.startSection;
        const auto& e = piece.endSection;
        // This test must agree with the one in SectionPieces, as indices 4 and 5 exist only in
        // six-point sections.
        if (params.H2 > 0) {
            face({s[4], e[4], e[5], s[5]}, SolidModel::kTop);
            face({s[1], e[1], e[0], s[0]}, SolidModel::kBottom);
            // The start section is walked in one direction and the end section in the reverse one,
            // so that the two end faces look away from each other. The single-tier branch does the
            // same.
            face({s[0], s[2], s[4], s[5], s[3], s[1]}, SolidModel::kSideAuto);
            face({e[1], e[3], e[5], e[4], e[2], e[0]}, SolidModel::kSideAuto);
            face({s[2], s[0], e[0], e[2]}, SolidModel::kSideAuto);
            face({s[1], s[3], e[3], e[1]}, SolidModel::kSideAuto);
            face({s[4], s[2], e[2], e[4]}, SolidModel::kSideAuto);
            face({s[3], s[5], e[5], e[3]}, SolidModel::kSideAuto);
        } else {
            face({s[0], e[0], e[1], s[1]}, SolidModel::kTop);
            face({s[2], e[2], e[3], s[3]}, SolidModel::kBottom);
            face({s[0], s[1], s[2], s[3]}, SolidModel::kSideAuto);
            face({e[3], e[2], e[1], e[0]}, SolidModel::kSideAuto);
            face({s[0], s[3], e[3], e[0]}, SolidModel::kSideAuto);
            face({s[2], s[1], e[1], e[2]}, SolidModel::kSideAuto);
        }
        solid.CloseLastEdge();
    }
}

void ZrdShapeBasic::PlanOutlines(std::vector<std::vector<sys::Point2d>>* outlines) const {
    const sys::Point2d a = AcrossVector();
    const int hw = params.W2 / 2;
    const sys::Point2d s = PlanPoint(start);
    const sys::Point2d e = PlanPoint(end);
    // W3 lies on the side of the across vector and W1 opposite, as in SectionPieces, so an uneven
    // section keeps its wide side in plan and solid alike.
    const sys::Point2d left = a * static_cast<double>(params.W3 + hw);
    const sys::Point2d right = a * static_cast<double>(params.W1 + hw);
    outlines->push_back({s + left, e + left, e - right, s - right});
    if (params.H2 > 0) {
        const sys::Point2d half = a * (params.W2 / 2.0);
        outlines->push_back({s + half, e + half, e - half, s - half});
    }
}

} // namespace korvath
