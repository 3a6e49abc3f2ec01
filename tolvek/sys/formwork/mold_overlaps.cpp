// sys::MoldCollector::ResolveOverlaps: the bodies of collected members that overlap give the
// overlap to the member of the lower rank (sys::MoldOverlapRank) and lose it in the other, so
// that a slab drawn over the column heads and the beams counts its concrete and soffit only
// between them. The faces the cut leaves where the other member's body was are no formwork
// but stay in the piece, so that the faces of the member that kept the overlap find them and
// deduct what lies inside the cut member (a column's sides in the slab's thickness).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_overlap_rank.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/solid/csg_context.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

namespace {

constexpr double kCell = 4000.0;     // mm, the plan grid of the pieces' boxes
constexpr int kMaxCellsPerAxis = 64; // larger boxes are looked at by every search
constexpr double kMinOverlap = 1.0;  // mm: boxes that only touch do not overlap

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
        for (int i = 0; i < 72; ++i) {
            const double t = 2 * 3.14159265358979 * i / 72;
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

// Plan cells of the pieces' boxes, so that the pieces near one are found without walking all.
class PieceGrid {
public:
    explicit PieceGrid(const std::vector<RankedPiece>& pieces) {
        for (std::uint32_t i = 0; i < pieces.size(); ++i) {
            const Bound3d& b = pieces[i].box;
            int x0, y0, x1, y1;
            if (!Cells(b, &x0, &y0, &x1, &y1)) {
                large_.push_back(i);
                continue;
            }
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    cells_[Key(x, y)].push_back(i);
        }
    }

    // The pieces whose cells meet the box's, each once, in collection order.
    void Near(const Bound3d& b, std::vector<std::uint32_t>& out) const {
        out = large_;
        int x0, y0, x1, y1;
        if (!Cells(b, &x0, &y0, &x1, &y1)) {
            out.clear();
            for (const auto& cell : cells_)
                out.insert(out.end(), cell.second.begin(), cell.second.end());
            out.insert(out.end(), large_.begin(), large_.end());
        } else {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const auto cell = cells_.find(Key(x, y));
                    if (cell != cells_.end()) out.insert(out.end(), cell->second.begin(), cell->second.end());
                }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    static bool Cells(const Bound3d& b, int* x0, int* y0, int* x1, int* y1) {
        const double limit = 1e12;
        if (!(std::fabs(b.min.x) < limit && std::fabs(b.min.y) < limit && std::fabs(b.max.x) < limit &&
              std::fabs(b.max.y) < limit))
            return false;
        const double fx0 = std::floor(b.min.x / kCell), fy0 = std::floor(b.min.y / kCell);
        const double fx1 = std::floor(b.max.x / kCell), fy1 = std::floor(b.max.y / kCell);
        if (fx1 - fx0 >= kMaxCellsPerAxis || fy1 - fy0 >= kMaxCellsPerAxis) return false;
        if (std::fabs(fx0) > 1e8 || std::fabs(fy0) > 1e8 || std::fabs(fx1) > 1e8 || std::fabs(fy1) > 1e8)
            return false;
        *x0 = static_cast<int>(fx0);
        *y0 = static_cast<int>(fy0);
        *x1 = static_cast<int>(fx1);
        *y1 = static_cast<int>(fy1);
        return true;
    }
    static std::uint64_t Key(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_;
};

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
}

} // namespace sys
