// How the ramp slab draws itself: in plan its pieces shaded one by one with the elevation
// texts of its track points (a translucent white outline before it has a slope line, hatched
// while locked), and in 3D its pieces as edges or as solids with the faces' flags.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_geometry.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill_from_path.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace haldric {

namespace {

constexpr int kLockPattern = 2;
constexpr double kLockSpacing = 50.0;

// An invalid spec gives an empty string, by which WorldDraw leaves the "B:" or "T:" part out of
// the text.
std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    if (!spec.IsValid()) return {};
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// The piece's top loop in 3D: arc edges cut into pieces, z interpolated along them.
std::vector<sys::Point3d> TopLoop(const RampPiece& piece) {
    // A straight edge adds just its start corner, so the loop has as many points as the piece
    // unless an arc edge was cut. The solid mode compares the two sizes to tell these cases apart.
    std::vector<sys::Point3d> loop;
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RampVertex& a = piece[i];
        const RampVertex& b = piece[(i + 1) % n];
        loop.emplace_back(a.vertex.point.x, a.vertex.point.y, a.z);
        if (std::fabs(a.vertex.bulge) <= 0.001) continue;
        // The edge is cut as an open two-vertex polyline; the end's own bulge belongs to the next
        // edge and is set to zero here.
        const sys::PolyVertex edge[2] = {a.vertex, sys::PolyVertex(b.vertex.point, 0.0f)};
        std::vector<sys::Point2d> flat;
        sys::TessellateBulgePolyline(edge, 2, false, flat);
        // The first and last flat points are skipped, because this edge and the next add those
        // corners themselves. With five flat points k runs from 1 to 3 and t is 0.25, 0.5 and
        // 0.75, so an edge from z 0 to z 1000 gets 250, 500 and 750.
        for (std::size_t k = 1; k + 1 < flat.size(); ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(flat.size() - 1);
            loop.emplace_back(flat[k].x, flat[k].y, a.z + (static_cast<double>(b.z) - a.z) * t);
        }
    }
    return loop;
}

std::vector<sys::Point2d> Plan(const std::vector<sys::Point3d>& loop) {
    std::vector<sys::Point2d> plan;
    for (const sys::Point3d& p : loop) plan.emplace_back(p.x, p.y);
    return plan;
}

// Points up for three corners that turn counterclockwise in plan: (0,0), (1,0), (1,1) at one
// height give +z. The three must not lie on one line, or the cross product has no direction.
sys::Point3d Normal(const sys::Point3d& p, const sys::Point3d& q, const sys::Point3d& r) {
    return (q - p).Cross(r - q).Normalized();
}

// Thickness is taken straight down and not at right angles to the slope, which matches the bottom
// level that GetProperty reports as top minus thickness.
sys::Point3d Lowered(const sys::Point3d& p, int thickness) { return sys::Point3d(p.x, p.y, p.z - thickness); }

// Twice the plan area, positive when the loop runs counterclockwise. Callers use only the sign, so
// the factor is left in; z plays no part.
double SignedArea(const std::vector<sys::Point3d>& loop) {
    double area = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const sys::Point3d& p = loop[i];
        const sys::Point3d& q = loop[(i + 1) % loop.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

} // namespace

void CPaoDao_GouJian::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    // Paired with PopMatrix at the end. Past this point the drawing branches skip work by continue
    // or by leaving a lambda, so the pop is reached.
    draw->PushMatrix();
    const int mode = draw->RenderMode();
    std::vector<sys::PolyVertex> onLine;
    std::vector<RampPiece> pieces;
    // Without track points the piece list stays empty, and the 3D modes then draw nothing.
    if (!trackPoints.empty()) {
        TrackPointsOnCentreLine(*this, onLine);
        BuildRampPieces(*this, onLine, pieces);
    }
    const sys::Color colour = GetColor();
    const int c = static_cast<int>(pieces.size());
    auto shade = [&](int j) {
        // Each piece gets a darker green than the one before. With four pieces the step is 32, so
        // a green of 255 becomes 255, 223, 191 and 159; a result below zero wraps round through
        // the mask.
        draw->SetColor(colour.Red(), static_cast<std::uint8_t>((colour.Green() - j * (128 / std::max(c, 1))) & 0xFF),
                       colour.Blue());
    };
    if (mode == 0) {
        draw->SetColor(255, 255, 255);
        if (locked != 0) {
            // Built on the first locked draw and reused while it has content. Code that changes
            // the outline has to free it, or the hatch of the old shape stays.
            if (hatchCache.count == 0)
                sys::BuildPatternFillFromPath(hatchCache, outline.data(), static_cast<int>(outline.size()), kLockPattern,
                                              kLockSpacing);
            draw->DrawVertexBuffer(hatchCache);
        } else if (trackPoints.empty()) {
            std::vector<sys::Point2d> flat;
            sys::TessellateBulgePolyline(outline.data(), static_cast<int>(outline.size()), true, flat);
            if (flat.size() > 2) {
                draw->FillPolygon2d(flat.data(), static_cast<int>(flat.size()), 0, 0.2);
                draw->DrawPolyline(flat.data(), static_cast<int>(flat.size()), 1.0, true);
            }
        } else {
            // Track point elevations are relative to the top of the floor, which is its bottom
            // elevation plus its storey height. With 3000 and 0, a track point at -150 is shown as
            // 2.850.
            const int floorLevels = FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId());
            for (std::size_t i = 0; i < onLine.size() && i < trackPoints.size(); ++i) {
                const std::wstring b = SpecText(trackPoints[i].bottomBar);
                const std::wstring t = SpecText(trackPoints[i].topBar);
                const double v = static_cast<float>(floorLevels + trackPoints[i].elevation) * 0.001;
                wchar_t text[96] = {};
                if (!b.empty() && !t.empty())
                    std::swprintf(text, 96, L"%0.3f,B:%ls,T:%ls", v, b.c_str(), t.c_str());
                else if (!b.empty())
                    std::swprintf(text, 96, L"%0.3f,B:%ls", v, b.c_str());
                else if (!t.empty())
                    std::swprintf(text, 96, L"%0.3f,T:%ls", v, t.c_str());
                else
                    std::swprintf(text, 96, L"%0.3f", v);
                // The key is the track point's index plus one, the same 1-based number that
                // SetTextField takes as its field.
                draw->SetTextKey(i + 1);
                draw->DrawText(sys::Point3d(onLine[i].point.x, onLine[i].point.y, 0.0), text, 200.0f, 0.0f, 5, 0.7f);
            }
            for (int j = 0; j < c; ++j) {
                const std::vector<sys::Point2d> flat = Plan(TopLoop(pieces[static_cast<std::size_t>(j)]));
                if (flat.size() < 3) continue;
                shade(j);
                draw->FillPolygon2d(flat.data(), static_cast<int>(flat.size()), 0, 0.3);
                // The shade colour served the fill only; the outline is white on every piece.
                draw->SetColor(255, 255, 255);
                draw->DrawPolyline(flat.data(), static_cast<int>(flat.size()), 1.0, true);
            }
        }
        // Comes last so that the slope line lies over the hatch, the outline or the pieces,
        // whichever was drawn.
        if (!centreLine.empty()) {
            draw->SetColor(0, 0, 255);
            draw->DrawBulgePolyline(centreLine.data(), static_cast<int>(centreLine.size()), 5.0, false);
        }
    } else if (mode == 2 || mode == 3) {
        for (int j = 0; j < c; ++j) {
            shade(j);
            const std::vector<sys::Point3d> loop = TopLoop(pieces[static_cast<std::size_t>(j)]);
            for (std::size_t k = 0; k < loop.size(); ++k) {
                const sys::Point3d& a = loop[k];
                const sys::Point3d& b = loop[(k + 1) % loop.size()];
                draw->DrawLine3d(a, b);
                // Each corner gives its top edge, the vertical below it and the matching bottom
                // edge, so one pass round the loop completes the frame.
                draw->DrawLine3d(a, Lowered(a, thickness));
                draw->DrawLine3d(Lowered(a, thickness), Lowered(b, thickness));
            }
        }
    } else if (mode == 1) {
        for (int j = 0; j < c; ++j) {
            const RampPiece& piece = pieces[static_cast<std::size_t>(j)];
            shade(j);
            std::vector<sys::Point3d> loop = TopLoop(piece);
            const std::size_t n = loop.size();
            if (n < 2) continue;
            auto bottom = [&] {
                if (n <= 2) return;
                std::vector<sys::Point3d> under;
                for (const sys::Point3d& p : loop) under.push_back(Lowered(p, thickness));
                // The underside is turned clockwise in plan so that the normal from its first
                // three corners points down.
                if (SignedArea(under) > 0.0) std::reverse(under.begin(), under.end());
                draw->SetNormal(Normal(under[0], under[1], under[2]));
                draw->SetFaceFlags(2);
                draw->DrawPolygon(under.data(), static_cast<int>(under.size()));
            };
            auto side = [&](std::size_t k, std::size_t m, std::uint64_t flags) {
                // Order is bottom k, bottom m, top m, top k. For a loop that runs counterclockwise
                // this makes the normal point outwards: an edge along +x with the piece on its +y
                // side gets a normal along -y.
                const sys::Point3d quad[4] = {Lowered(loop[k], thickness), Lowered(loop[m], thickness), loop[m], loop[k]};
                draw->SetNormal(Normal(quad[0], quad[1], quad[2]));
                draw->SetFaceFlags(flags);
                draw->DrawPolygon(quad, 4);
            };
            // The normal comes from a counterclockwise copy and so points up, while the polygon
            // itself is drawn in the order it was passed.
            auto top = [&](std::vector<sys::Point3d> face) {
                if (face.size() <= 2) return;
                std::vector<sys::Point3d> ccw = face;
                if (SignedArea(ccw) < 0.0) std::reverse(ccw.begin(), ccw.end());
                draw->SetNormal(Normal(ccw[0], ccw[1], ccw[2]));
                draw->SetFaceFlags(128);
                draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
            };
            bottom();
            // No arc edge added points, so every side is a plain one with the same flag. The sides
            // are drawn before the loop is reversed, because side() reads the loop by reference
            // and a reversal would turn its quads round.
            if (n == piece.size()) {
                for (std::size_t k = 0; k < n; ++k) side(k, (k + 1) % n, 1);
                if (SignedArea(loop) < 0.0) std::reverse(loop.begin(), loop.end());
                top(loop);
            } else {
                // With arc points the loop is treated as two halves of h points, and the first and
                // last segments of each half get flags of their own. For n = 10, h is 5: side 0
                // gets 5, side 3 gets 9, side 5 gets 5, side 8 gets 9, the closing side 9 gets
                // 129, and the rest, side 4 between the halves included, get 1. With h of 2 or
                // less only the closing side differs.
                const std::size_t h = n / 2;
                top(loop);
                for (std::size_t k = 0; k < n; ++k) {
                    const std::size_t m = (k + 1) % n;
                    std::uint64_t flags = 1;
                    if (k == 0 && h > 2) flags = 5;
                    else if (m == h - 1 && h > 2) flags = 9;
                    else if (m == h + 1 && h > 2) flags = 5;
                    else if (m == 2 * h - 1 && h > 2) flags = 9;
                    else if (m == 0) flags = 129;
                    side(k, m, flags);
                }
            }
        }
    }
    draw->PopMatrix();
}

} // namespace haldric
