// sys::MoldCollector: measuring formwork faces and deducting where other faces cover them.
#include <cstdio>
#include <memory>

#include "tolvek/sys/formwork/loop_face_geometry.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/formwork/outline_boolean.h"
#include "tolvek/sys/geometry/scalar.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

namespace {

// mm: the outline Boolean moves the second operand's vertices at most sqrt 2 (onto the first's
// vertices) and tests with 0.1 more, so outlines whose boxes are further apart than this
// cannot overlap.
constexpr double kOverlapReach = 2.0;

} // namespace

void MoldCollector::FaceAreas(const Solid2& solid, MoldResultRow& row) {
    if (mode_ != 0) return;
    for (const SolidFace& face : solid.Faces()) {
        // Faces of the region prism carry no tag; every other tag is a MoldFace of a piece.
        if (face.tag == 0) continue;
        const auto* m = reinterpret_cast<const MoldFace*>(face.tag);
        if (!m->IsFormwork()) continue;
        LoopFace loops;
        face.BuildLoops(loops);
        AddFaceArea(loops, *m, row);
    }
}

double MoldCollector::FaceMeasure(const LoopFace& face, int merge, MoldAreaItem& item) {
    if (merge == 0 && face.loops.size() == 1 && face.loops[0].size() == 4) {
        const auto& p = face.loops[0];
        const double diagonals = p[0].Subtract(p[2]).LengthSquared() - p[1].Subtract(p[3]).LengthSquared();
        // Equal diagonals alone also pass an isosceles trapezoid (the sloped face of a
        // tapered footing); a rectangle is a parallelogram as well.
        const double skew = p[0].Add(p[2]).Subtract(p[1].Add(p[3])).LengthSquared();
        if (AbsValue(diagonals) <= 200.0 && skew <= 200.0) {
            int a = RoundHalfAwayToInt(p[0].Subtract(p[1]).Length());
            int b = RoundHalfAwayToInt(p[0].Subtract(p[3]).Length());
            if (a > b) std::swap(a, b);
            item = {a, b};
            return static_cast<double>(a) * static_cast<double>(b) / 1e6;
        }
    }
    const double area = LoopFaceArea(face);
    if (!(area >= kMoldNegligible)) return 0.0;
    item = {0, RoundHalfAwayToInt(area * 1000.0)};
    return area;
}

void MoldCollector::AddFaceArea(const LoopFace& f, const MoldFace& m, MoldResultRow& row) {
    MoldAreaItem item;
    double x = FaceMeasure(f, m.facet, item);
    if (x == 0.0) return;
    if ((m.flags & kMoldFaceFormwork) != 0) {
        std::vector<MoldAreaItem> contacts;
        touching_ = &row.neighbours;
        DeductContacts(f, m, x, contacts);
        touching_ = nullptr;
        if (x >= kMoldNegligible && !contacts.empty())
            row.contactItems.insert(row.contactItems.end(), contacts.begin(), contacts.end());
    }
    if (x < kMoldNegligible) return;
    // The item keeps the face's full measure; the contacts are written as deductions.
    if (m.facet == 0) {
        row.areaItems.push_back(item);
        return;
    }
    for (MoldAreaItem& run : row.areaItems) {
        if (run.first == -1) {
            run.second += item.second;
            return;
        }
    }
    row.areaItems.push_back({-1, item.second});
}

void MoldCollector::DeductContacts(const LoopFace& f, const MoldFace& m, double& x,
                                   std::vector<MoldAreaItem>& contacts) {
    if (x < kMoldNegligible) {
        // Already negligible: the walk over every face stops after the first one.
        for (const auto& member : members_)
            for (const auto& piece : member->pieces)
                for (const auto& g : piece->faces) {
                    if (g.get() == &m) continue;
                    x -= ContactArea(f, *g, contacts);
                    return;
                }
        return;
    }
    std::unique_ptr<MoldFaceIndex> own;
    if (!faceIndex_) own = std::make_unique<MoldFaceIndex>(members_);
    const MoldFaceIndex& index = faceIndex_ ? *faceIndex_ : *own;
    // Faces that cannot touch f give 0 and no contact, so leaving them out changes nothing.
    std::vector<const MoldFace*> candidates;
    std::vector<std::uint64_t> owners;
    index.Candidates(f, candidates, &owners);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const MoldFace* g = candidates[i];
        if (g == &m) continue;
        const std::size_t before = contacts.size();
        x -= ContactArea(f, *g, contacts);
        // Only Compute's own index lists the owners of the members' faces.
        if (touching_ && faceIndex_ && contacts.size() > before) touching_->push_back(owners[i]);
        if (x < kMoldNegligible) return;
    }
}

double MoldCollector::ContactArea(const LoopFace& f, const PlanarFace& g,
                                  std::vector<MoldAreaItem>& contacts) {
    const Point3d& fn = f.plane.normal;
    const Point3d& gn = g.plane.normal;
    // A face without a normal faces nothing (and could not be lifted back onto its plane).
    if (fn.LengthSquared() == 0.0 || gn.LengthSquared() == 0.0) return 0.0;
    if (!(AbsValue(f.plane.d + g.plane.d) <= 10.0) || !(fn.Dot(gn) <= 0.0) ||
        !(fn.Cross(gn).LengthSquared() <= 3e-7))
        return 0.0;

    const int axis = ProjectionAxis(fn);
    const bool flip = fn.Coordinate(axis) < 0.0;
    // Most faces the index offers lie apart in the plane: a storey's face index answers by
    // plane and by 4 m cells, and the farther a storey reaches from its origin, the wider it
    // searches. Testing the boxes first keeps each of those to a few comparisons.
    if (FlatBoxesApart(f.loops, g.loops, axis, kOverlapReach)) return 0.0;
    std::vector<std::vector<Point2d>> overlap;
    try {
        OutlineBoolean boolean;
        for (const auto& outline : ToOutlines2d(f.loops, axis, flip))
            boolean.AddOutline(outline, 1);
        for (const auto& outline : ToOutlines2d(g.loops, axis, !flip))
            boolean.AddOutline(outline, 0);
        boolean.Execute(1, overlap);
    } catch (...) {
        std::fputs("错误\n", stdout);
        return 0.0;
    }
    if (overlap.empty()) return 0.0;
    const LoopFace covered = FromOutlines2d(overlap, f.plane, axis, flip);
    MoldAreaItem item;
    const double area = FaceMeasure(covered, 0, item);
    contacts.push_back(item);
    return area;
}

} // namespace sys
