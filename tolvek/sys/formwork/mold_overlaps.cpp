// sys::MoldCollector::ResolveOverlaps: the bodies of collected members that overlap give the
// overlap to the member of the lower rank (sys::MoldOverlapRank) and lose it in the other, so
// that a slab drawn over the column heads and the beams counts its concrete and soffit only
// between them. The faces the cut leaves where the other member's body was are no formwork
// but stay in the piece, so that the faces of the member that kept the overlap find them and
// deduct what lies inside the cut member (a column's sides in the slab's thickness).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/formwork/mold_overlap_rank.h"
#include "tolvek/sys/formwork/mold_plan_grid.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/solid/csg_context.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

namespace {

constexpr double kOverlapCell = 4000.0;     // mm, the plan grid of the pieces' boxes
constexpr int kMaxCellsPerAxis = 64; // larger boxes are looked at by every search
constexpr double kMinOverlap = 1.0;  // mm: boxes that only touch do not overlap
constexpr int kRingFacets = 72;      // a cylinder's body as a prism of so many sides

struct RankedPiece {
    MoldPiece* piece;
    MoldMember* member;
    int rank;
    Bound3d box;
};

std::uint64_t HandleOf(const MoldMember& member) {
    return member.entity ? member.entity->Handle() : 0;
}

bool BoxesOverlap(const Bound3d& a, const Bound3d& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kMinOverlap &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kMinOverlap &&
           std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z) > kMinOverlap;
}

// The piece's body with no face tagged: the faces a difference takes from it then count as
// no formwork of the piece that is cut.
void ToolSolid(const MoldPiece& piece, Solid2& out) {
    if (piece.cylinder) {
        const MoldCylinder& c = *piece.cylinder;
        std::vector<Point2d> ring;
        for (int i = 0; i < kRingFacets; ++i) {
            const double t = 2 * 3.14159265358979 * i / kRingFacets;
            ring.emplace_back(c.center.x + c.radius * std::cos(t), c.center.y + c.radius * std::sin(t));
        }
        out.BuildPrism(ring.data(), ring.data(), static_cast<int>(ring.size()), c.center.z, c.height, 0);
        return;
    }
    piece.ToSolid(out);
    for (SolidFace& face : out.Faces())
        face.tag = 0;
}

// Replaces the piece's faces by the solid's: a face that came from the piece keeps its flags,
// one the cut made carries none; the last ends the body.
void TakeFaces(MoldPiece& piece, const Solid2& body) {
    std::vector<std::unique_ptr<MoldFace>> faces;
    for (const SolidFace& face : body.Faces()) {
        LoopFace loops;
        if (face.BuildLoops(loops) == 0) continue;
        const auto* from = reinterpret_cast<const MoldFace*>(face.tag);
        auto out = std::make_unique<MoldFace>(from ? from->flags & ~kMoldFaceBodyEnd : 0, face.plane);
        if (from) out->facet = from->facet;
        out->loops = std::move(loops.loops);
        faces.push_back(std::move(out));
    }
    if (!faces.empty()) faces.back()->flags |= kMoldFaceBodyEnd;
    piece.faces = std::move(faces);
}

// The pieces' plan boxes in a grid, so that the pieces near one are found without walking all.
class PieceGrid {
public:
    explicit PieceGrid(const std::vector<RankedPiece>& pieces) {
        for (const RankedPiece& piece : pieces)
            grid_.Add(PlanOf(piece.box));
    }
    // The pieces whose cells meet the box's, each once, in collection order.
    void Near(const Bound3d& b, std::vector<std::uint32_t>& out) const { grid_.Near(PlanOf(b), out); }

private:
    static Bound2d PlanOf(const Bound3d& b) { return Bound2d({b.min.x, b.min.y}, {b.max.x, b.max.y}); }
    MoldPlanGrid grid_{kOverlapCell, kMaxCellsPerAxis};
};

// The side of a cylinder that a body it cut lies against, as items (length along the
// circumference, height) in mm: the faces the cut left in the body on the cylinder's ring
// (no formwork, vertical, at the ring's apothem from the axis, within its height), grouped
// by their height band, each band's length the radius times the angle about the axis its
// faces span. A body's edge crosses a facet anywhere, so a facet it covers in part counts
// only that part.
void AddCoveredSide(const MoldCylinder& c, const MoldPiece& cut, std::vector<MoldAreaItem>& out) {
    const double apothem = c.radius * std::cos(3.14159265358979 / kRingFacets);
    std::map<std::pair<long long, long long>, double> bands;
    for (const auto& face : cut.faces) {
        if (face->IsFormwork()) continue;
        const Point3d& n = face->plane.normal;
        if (std::fabs(n.z) > 1e-6) continue;
        const double distance = std::fabs(n.x * c.center.x + n.y * c.center.y + face->plane.d);
        if (std::fabs(distance - apothem) > 0.5) continue;
        double lo = 0, hi = 0;
        // Angles about the axis from the first point's direction: a facet spans 5 degrees, so
        // they never wrap.
        double ux = 0, uy = 0, from = 0, to = 0;
        bool first = true, onRing = true;
        for (const auto& loop : face->loops)
            for (const Point3d& p : loop) {
                const double dx = p.x - c.center.x, dy = p.y - c.center.y;
                const double r = std::hypot(dx, dy);
                if (!(r > 0.0 && r >= apothem - 0.5 && r <= c.radius + 0.5)) {
                    onRing = false;
                    break;
                }
                if (first) {
                    lo = hi = p.z;
                    ux = dx / r;
                    uy = dy / r;
                    first = false;
                    continue;
                }
                lo = std::min(lo, p.z);
                hi = std::max(hi, p.z);
                const double angle = std::atan2(ux * dy - uy * dx, ux * dx + uy * dy);
                from = std::min(from, angle);
                to = std::max(to, angle);
            }
        // A round body on the same axis above or below has its ring in the same planes.
        if (first || !onRing || hi - lo < 1.0 || lo < c.center.z - 0.5 || hi > c.center.z + c.height + 0.5)
            continue;
        bands[{std::llround(lo), std::llround(hi)}] += to - from;
    }
    const double circumference = 2.0 * 3.14159265358979 * c.radius;
    for (const auto& [band, angle] : bands)
        out.push_back({TruncToInt(std::min(c.radius * angle, circumference)),
                       static_cast<int>(band.second - band.first)});
}

} // namespace

void MoldCollector::ResolveOverlaps() {
    std::vector<RankedPiece> pieces;
    for (const auto& member : members_) {
        if (member->rank == kMoldNoRank) continue;
        for (const auto& piece : member->pieces) {
            const Bound3d box = piece->BoundingBox();
            if (!box.IsEmpty()) pieces.push_back({piece.get(), member.get(), member->rank, box});
        }
    }
    const PieceGrid grid(pieces);
    // Ranks in order, so that a piece is cut by the bodies that already lost what they gave
    // to the ranks before them; the union they cover is the same either way.
    std::vector<std::uint32_t> order(pieces.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&pieces](std::uint32_t a, std::uint32_t b) { return pieces[a].rank < pieces[b].rank; });
    std::vector<std::uint32_t> near;
    // (round keeper, piece it cut), measured once every piece is cut: what a later cut takes
    // from a piece no longer lies against the round body.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> roundCuts;
    for (std::uint32_t i : order) {
        RankedPiece& cut = pieces[i];
        if (cut.piece->cylinder) continue; // a round body keeps its formula of circumference and height
        grid.Near(cut.box, near);
        Solid2 body;
        bool built = false;
        double before = 0.0;
        try {
            for (std::uint32_t j : near) {
                const RankedPiece& keeper = pieces[j];
                if (keeper.rank >= cut.rank || !BoxesOverlap(keeper.box, cut.box)) continue;
                if (keeper.piece->faces.empty() && !keeper.piece->cylinder) continue;
                if (!built) {
                    cut.piece->ToSolid(body);
                    before = body.Volume();
                    built = true;
                }
                Solid2 tool;
                ToolSolid(*keeper.piece, tool);
                if (tool.Faces().empty() || body.Faces().empty()) continue;
                Solid2 rest;
                CombineSolids(body, tool, kCsgDifference, rest);
                if (std::fabs(rest.Volume() - body.Volume()) >= 1e-9) {
                    cut.member->overlapNeighbours.push_back(HandleOf(*keeper.member));
                    keeper.member->overlapNeighbours.push_back(HandleOf(*cut.member));
                    if (keeper.piece->cylinder) roundCuts.emplace_back(j, i);
                }
                body = std::move(rest);
            }
        } catch (const char*) {
            // The solid Boolean failed ("err"): the body stays whole rather than the whole
            // calculation failing.
            continue;
        }
        // Bodies that only touch come back whole (perhaps with their faces split): keep them.
        if (!built || std::fabs(body.Volume() - before) < 1e-9) continue;
        TakeFaces(*cut.piece, body);
    }
    // A round body's side is one item of circumference and height, which no face of the
    // members it cut can cover: it carries what they lie against as its own deduction.
    for (const auto& [keeper, cut] : roundCuts)
        AddCoveredSide(*pieces[keeper].piece->cylinder, *pieces[cut].piece, pieces[keeper].piece->coveredSide);
}

} // namespace sys
