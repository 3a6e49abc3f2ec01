/*
 * Turns a node's section and plan path into draw calls chosen by the sink's render mode.
 * SweepSection sends mode 0 to DrawPlan, which works on flat polygons. For modes 1 to 3,
 * BuildPieces makes one side list per path segment and mitres neighbours, then DrawFaces or
 * DrawEdges reads the lists through S, T and Height. The joined flags made with the pieces tell
 * both where a joint needs no end of its own. Two things outlive a call: the lock fill kept on the
 * node and the bound name toggle.
 */
#include "plugins/pellimor/node/node_sweep_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_frames.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

constexpr int kRenderPlan = 0;
constexpr int kRenderFaces = 1;
constexpr std::uint64_t kFormworkFace = 1;
constexpr std::uint64_t kNoFormworkFace = 0;
// The cap at the far end of the path.
constexpr std::uint64_t kPathEndCap = 129;
constexpr std::uint32_t kSheetDrawNodes = 0x1000;
constexpr int kLockFillPattern = 2;
constexpr double kLockFillSpacing = 50;
constexpr float kLabelHeight = 200;
constexpr float kLabelWidthFactor = 0.7f;

bool NodeSweepDrawingIsArc(const sys::PolyVertex& v) { return std::fabs(v.bulge) > kNodeArcBulge; }

sys::Point2d Mid(const sys::Point2d& a, const sys::Point2d& b) { return a.Add(b).Multiply(0.5); }

// Unit vector to the left of travel at a point of the piece. On an arc it lies along the radius: a
// positive bulge turns left, so the centre is on the left, and a negative one puts it on the
// right. With bulge 1 from (0, 0) to (2, 0) the centre is (1, 0), travel starts along (0, -1) and
// the left is (1, 0). If no arc can be made, the chord's left is used.
sys::Point2d NodeSweepDrawingLeftAt(const sys::PolyVertex& start, const sys::PolyVertex& end, const sys::Point2d& at) {
    sys::Arc2d arc;
    if (NodeSweepDrawingIsArc(start) && sys::Arc2d::FromBulge(start.point, end.point, start.bulge, arc)) {
        const sys::Point2d inward = arc.center.Subtract(at).Normalized();
        return start.bulge > kNodeArcBulge ? inward : inward.Negated();
    }
    return end.point.Subtract(start.point).Normalized().Perpendicular();
}

// One piece of the sweep: its path ends, its side list and the heights of the section.
struct SweepPiece {
    sys::PolyVertex start, end;
    std::vector<sys::PolyVertex> sides;
    bool arc = false;
    // Stays 0 on a straight piece even if its path vertex carries a tiny bulge.
    float bulge = 0;
};

// The end point's bulge slot carries the height, one value for both ends of the edge: vertex 1
// reads sides[3]. Whatever edits a side list must leave that slot alone.
double Height(const SweepPiece& piece, std::size_t k) { return piece.sides[2 * k + 1].bulge; }
sys::Point2d S(const SweepPiece& piece, std::size_t k) { return piece.sides[2 * k].point; }
sys::Point2d T(const SweepPiece& piece, std::size_t k) { return piece.sides[2 * k + 1].point; }

// One piece per pair of neighbouring path vertices. joined[i] tells whether pieces i and i + 1
// meet in a mitre; it has an entry for the last piece too, which stays false, so the drawing loops
// can index it by piece.
std::vector<SweepPiece> BuildPieces(const std::vector<sys::PolyVertex>& path,
                                    const std::vector<sys::PolyVertex>& section, double z0,
                                    std::vector<bool>& joined) {
    std::vector<SweepPiece> pieces;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        SweepPiece piece{path[i], path[i + 1], NodeSideList(path[i], path[i + 1], section, z0), NodeSweepDrawingIsArc(path[i]),
                         NodeSweepDrawingIsArc(path[i]) ? path[i].bulge : 0.0f};
        pieces.push_back(std::move(piece));
    }
    joined.assign(pieces.size(), false);
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        std::vector<sys::PolyVertex>& p = pieces[i].sides;
        std::vector<sys::PolyVertex>& q = pieces[i + 1].sides;
        if (p.size() < 2 || q.size() < 2) continue;
        // Tested on the sides of section vertex 0 alone; the answer then holds for the whole
        // joint. It comes before the mitre because MiterPieces moves the very points tested.
        joined[i] = PiecesJoinable(p[0], p[1], q[0], q[1]);
        if (joined[i]) MiterPieces(p, q);
    }
    return pieces;
}

sys::Point3d Normal3(const sys::Point2d& v) { return {v.x, v.y, 0}; }

// A flat cap through the points in the given order.
void DrawCap(sys::WorldDraw* draw, std::vector<sys::Point3d> points, bool reversed, const sys::Point2d& normal,
             std::uint64_t flags) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    if (reversed) std::reverse(points.begin(), points.end());
    draw->SetFaceFlags(flags);
    draw->SetNormal(Normal3(normal));
    draw->DrawPolygon(points.data(), static_cast<int>(points.size()));
}

// The section's outline at one end of the piece, in vertex order and lifted to its heights.
std::vector<sys::Point3d> EndPoints(const SweepPiece& piece, std::size_t m, bool startSide) {
    std::vector<sys::Point3d> points;
    for (std::size_t k = 0; k < m; ++k)
        points.push_back(sys::PointAtLevel(startSide ? S(piece, k) : T(piece, k), Height(piece, k)));
    return points;
}

void DrawFaces(sys::WorldDraw* draw, const std::vector<SweepPiece>& pieces, const std::vector<bool>& joined,
               const NodeSweepSection& section, int noFormworkEdge) {
    const std::size_t m = section.vertices.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SweepPiece& piece = pieces[i];
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t k2 = (k + 1) % m;
            // The marks may be fewer than the vertices; a side without one counts as unmarked.
            const bool marked = k < section.sideMarks.size() && section.sideMarks[k] == 1;
            draw->SetFaceFlags(static_cast<int>(k) == noFormworkEdge || marked ? kNoFormworkFace : kFormworkFace);
            const double zk = Height(piece, k), zk2 = Height(piece, k2);
            if (!piece.arc) {
                const sys::Point3d quad[4] = {
                    sys::PointAtLevel(S(piece, k2), zk2), sys::PointAtLevel(T(piece, k2), zk2),
                    sys::PointAtLevel(T(piece, k), zk), sys::PointAtLevel(S(piece, k), zk)};
                // The normal is the direction of travel crossed with the direction back from
                // vertex k + 1 to k, which points out of a counterclockwise section. For the
                // bottom side from x 0 to 300 on a path along +x, (1, 0, 0) × (0, -1, 0) gives (0,
                // 0, -1), facing down.
                const sys::Point3d a = quad[1].Subtract(quad[0]).Normalized();
                const sys::Point3d b = quad[2].Subtract(quad[1]).Normalized();
                // Both inputs have length 1, but a mitred end sets them at a slant and shortens
                // the product, so it is normalized again.
                draw->SetNormal(a.Cross(b).Normalized());
                draw->DrawPolygon(quad, 4);
                continue;
            }
            sys::Arc2d arc;
            // A side whose ends differ by less than 10 in height is drawn level at zk: heights 500
            // and 505 give a band at 500. The band's arc runs midway between the side's two edges,
            // and their distance is its width.
            if (std::fabs(zk - zk2) < 10) {
                if (!sys::Arc2d::FromBulge(Mid(S(piece, k), S(piece, k2)), Mid(T(piece, k), T(piece, k2)), piece.bulge,
                                           arc))
                    continue;
                // The arc is flat, so the matrix lifts it to its height; the push and pop keep
                // that shift from the sides drawn next.
                draw->PushMatrix();
                draw->Translate(0, 0, zk);
                // In a counterclockwise section x grows along the bottom and shrinks along the
                // top, so a growing x means the face looks down.
                const bool outward = section.vertices[k2].point.x > section.vertices[k].point.x;
                draw->SetNormal(sys::Point3d{0, 0, outward ? -1.0 : 1.0});
                draw->DrawArcBand(arc, S(piece, k2).Subtract(S(piece, k)).Length());
                draw->PopMatrix();
            } else if (T(piece, k).Subtract(T(piece, k2)).LengthSquared() < 10) {
                if (!sys::Arc2d::FromBulge(S(piece, k), T(piece, k), piece.bulge, arc)) continue;
                draw->PushMatrix();
                draw->Translate(0, 0, zk);
                double height = zk2 - zk;
                // A left-turning arc is drawn from the top with a negative height. With zk 0 and
                // zk2 500 it starts at 500 and runs -500, covering the same span in the opposite
                // direction.
                if (piece.bulge > 0) {
                    draw->Translate(0, 0, height);
                    height = -height;
                }
                draw->DrawArcWall(arc, height);
                draw->PopMatrix();
            }
            // A sloped side of an arc piece draws nothing.
        }
        const sys::Point2d startDir = PieceStartTangent(piece.start, piece.end);
        const sys::Point2d endDir = PieceEndTangent(piece.start, piece.end);
        const bool clockwiseArc = piece.arc && piece.bulge <= kNodeArcBulge;
        // Only the first piece has a start cap here. On a straight piece the section's own order
        // already faces along travel, so the start cap takes it reversed to agree with its negated
        // normal.
        if (i == 0) DrawCap(draw, EndPoints(piece, m, true), !clockwiseArc, startDir.Negated(), kFormworkFace);
        if (i + 1 == pieces.size()) {
            // The last piece's end has its own flag value, which sets it apart from the caps at
            // open joints.
            DrawCap(draw, EndPoints(piece, m, false), clockwiseArc, endDir, kPathEndCap);
        } else if (!joined[i]) {
            DrawCap(draw, EndPoints(piece, m, false), clockwiseArc, endDir, kFormworkFace);
            // The same points the other way round close the next piece.
            DrawCap(draw, EndPoints(piece, m, false), !clockwiseArc, endDir.Negated(), kFormworkFace);
        }
    }
}

// Draws the closed ring of the section at one end; the modulo leads the last vertex back to the
// first.
void DrawSectionLines(sys::WorldDraw* draw, const SweepPiece& piece, std::size_t m, bool startSide) {
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t k2 = (k + 1) % m;
        const sys::Point2d a = startSide ? S(piece, k) : T(piece, k);
        const sys::Point2d b = startSide ? S(piece, k2) : T(piece, k2);
        draw->DrawLine3d(sys::PointAtLevel(a, Height(piece, k)), sys::PointAtLevel(b, Height(piece, k2)));
    }
}

void DrawEdges(sys::WorldDraw* draw, const std::vector<SweepPiece>& pieces, const std::vector<bool>& joined,
               std::size_t m) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SweepPiece& piece = pieces[i];
        for (std::size_t k = 0; k < m; ++k) {
            const double z = Height(piece, k);
            sys::Arc2d arc;
            if (piece.arc && sys::Arc2d::FromBulge(S(piece, k), T(piece, k), piece.bulge, arc))
                draw->DrawArc(sys::PointAtLevel(arc.center, z), arc.radius, arc.startAngle, arc.endAngle);
            else if (!piece.arc)
                draw->DrawLine3d(sys::PointAtLevel(S(piece, k), z), sys::PointAtLevel(T(piece, k), z));
        }
        DrawSectionLines(draw, piece, m, true);
        // At a mitred joint the next piece's start ring already stands there, so an end ring is
        // added only at an open joint or the path's end. Two joined pieces give three rings.
        if (i + 1 == pieces.size() || !joined[i]) DrawSectionLines(draw, piece, m, false);
    }
}

// The label's place on a plan piece: along its far side (vertices 2 and 3), reading left to
// right, 10 to the left of that side.
void DrawPieceLabel(sys::WorldDraw* draw, const std::vector<sys::PolyVertex>& polygon, const std::wstring& label) {
    // Vertices 2 and 3 are read below, so a shorter polygon gets no label.
    if (polygon.size() < 4) return;
    const sys::Point2d d = polygon[2].point, c = polygon[3].point;
    const sys::Point2d dir = c.Subtract(d).Normalized();
    // Only the text angle is turned round; the offset keeps the side's own direction. For a side
    // from (700, 300) to (0, 300) the direction is (-1, 0), the text reads at angle 0 and its
    // place is (350, 290). An upright side has no negative x and keeps its direction.
    const double angle = dir.x < 0 ? dir.Negated().Angle() : dir.Angle();
    const sys::Point2d at = Mid(d, c).Add(dir.Perpendicular().Multiply(10));
    draw->DrawText(sys::PointAtLevel(at, 0), label.c_str(), kLabelHeight, static_cast<float>(angle), 1,
                   kLabelWidthFactor);
}

void DrawPlan(const CZaoXingGouJian& node, sys::WorldDraw* draw, const std::vector<sys::PolyVertex>& section) {
    // SweepSection has turned away an empty section, for which this range would be (INT_MAX,
    // INT_MIN).
    const auto [minX, maxX] = SectionXRange(section);
    const std::vector<std::vector<sys::PolyVertex>> polygons = PlanPieces(node.fields.path, minX, maxX);
    const double width = std::fabs(static_cast<double>(minX)) + std::fabs(static_cast<double>(maxX));
    for (const std::vector<sys::PolyVertex>& polygon : polygons) {
        // Vertices 0 and 3 are the piece's start edge, 1 and 2 its end edge, so the two midpoints
        // give the band's centre line.
        if (NodeSweepDrawingIsArc(polygon[0]))
            draw->DrawArcBand2d(Mid(polygon[0].point, polygon[3].point), Mid(polygon[1].point, polygon[2].point),
                                polygon[0].bulge, width, 0, 0.5);
        else
            draw->DrawPolyline2d(polygon.data(), 4, 0, 0.9);
        draw->DrawBulgePolyline(polygon.data(), 4, 1.0, true);
    }
    if (node.fields.locked && !polygons.empty()) {
        draw->SetColor(255, 255, 255);
        sys::PatternFill& fill = node.planFill;
        // The fill is built on the first locked drawing and reused while its count is not 0. Code
        // that changes the path or the section must empty it, or the old hatch is drawn again.
        if (fill.count == 0) {
            for (std::size_t i = 0; i < polygons.size(); ++i) {
                std::vector<sys::Point2d> outline;
                // The pattern takes plain points, so arc sides are broken into short chords first.
                sys::TessellateBulgePolyline(polygons[i].data(), static_cast<int>(polygons[i].size()), true, outline);
                if (i == 0)
                    sys::BuildPatternFill(fill, outline.data(), static_cast<int>(outline.size()), kLockFillPattern,
                                          kLockFillSpacing);
                else
                    fill.AddPolygon(outline.data(), static_cast<int>(outline.size()), kLockFillSpacing);
            }
        }
        draw->DrawVertexBuffer(fill);
    }
    if (NodeNamesShown()) {
        if (node.fields.elevationOffset != 0)
            draw->SetColor(240, 134, 80);
        else
            draw->SetColor(191, 54, 170);
        std::wstring label;
        node.GetLabel(&label);
        for (const std::vector<sys::PolyVertex>& polygon : polygons) DrawPieceLabel(draw, polygon, label);
    }
}

// Holds the address of the bound byte, not its value, and returns it by reference so that
// BindNodeNameDisplay can set it. The byte must outlive the drawing calls.
const std::uint8_t*& NameToggle() {
    static const std::uint8_t* toggle = nullptr;
    return toggle;
}

// Copies vertices first to last, both included, with their marks in step, and renumbers them from
// 0. An empty outline gives last = -1 and an empty part, which SweepSection ignores.
NodeSweepSection SectionPart(const CZaoXingGouJian& node, int first, int last) {
    NodeSweepSection part;
    const BianKuang_Base& outline = node.fields.outline;
    for (int k = first; k <= last && k < outline.VertexCount(); ++k) {
        part.vertices.push_back(outline.Vertex(k).vertex);
        part.sideMarks.push_back(outline.Vertex(k).sideMark);
    }
    return part;
}

} // namespace

// For a straight piece from (0, 0) to (1000, 0), section vertex (300, 500) and z0 3000, the
// entries are (0, 300) with 0 and (1000, 300) with 3500.
std::vector<sys::PolyVertex> NodeSideList(const sys::PolyVertex& start, const sys::PolyVertex& end,
                                          const std::vector<sys::PolyVertex>& section, double z0) {
    const bool arc = NodeSweepDrawingIsArc(start);
    const sys::Point2d leftStart = NodeSweepDrawingLeftAt(start, end, start.point);
    const sys::Point2d leftEnd = NodeSweepDrawingLeftAt(start, end, end.point);
    std::vector<sys::PolyVertex> sides;
    sides.reserve(section.size() * 2);
    for (const sys::PolyVertex& v : section) {
        // On arcs the height is cut toward zero: 3500.7 becomes 3500.
        const double z = arc ? std::trunc(z0 + v.point.y) : z0 + v.point.y;
        // A concentric arc of the same angle has the same bulge, so the path's value serves at
        // every offset short of the centre.
        sides.emplace_back(start.point.Add(leftStart.Multiply(v.point.x)), arc ? start.bulge : 0.0f);
        sides.emplace_back(end.point.Add(leftEnd.Multiply(v.point.x)), static_cast<float>(z));
    }
    return sides;
}

void SweepSection(const CZaoXingGouJian& node, sys::WorldDraw* draw, const NodeSweepSection& section,
                  int noFormworkEdge) {
    if (draw == nullptr || node.fields.path.size() < 2 || section.vertices.empty()) return;
    const int mode = draw->RenderMode();
    if (mode == kRenderPlan) {
        DrawPlan(node, draw, section.vertices);
        return;
    }
    // A mode outside 1 to 3 draws nothing.
    if (mode < kRenderFaces || mode > 3) return;
    std::vector<bool> joined;
    const std::vector<SweepPiece> pieces = BuildPieces(node.fields.path, section.vertices, NodeReferenceHeight(node),
                                                       joined);
    if (mode == kRenderFaces)
        DrawFaces(draw, pieces, joined, section, noFormworkEdge);
    else
        DrawEdges(draw, pieces, joined, section.vertices.size());
}

void DrawWholeSection(const CZaoXingGouJian& node, sys::WorldDraw* draw) {
    SweepSection(node, draw, SectionPart(node, 0, node.fields.outline.VertexCount() - 1), -1);
}

void DrawCountModeParts(const CZaoXingGouJian& node, sys::WorldDraw* draw) {
    // The edge from a part's last vertex back to its first lies against the main body.
    constexpr int kClosingEdge = 3;
    // Vertices 2 to 5 become 0 to 3 in the part, so its closing edge is number 3 whichever part it
    // is.
    for (const auto& [first, last] : CountModeParts(node.fields.outline.VertexCount()))
        SweepSection(node, draw, SectionPart(node, first, last), kClosingEdge);
}

void DrawNodeSheetPlan(const CZaoXingGouJian& node, sys::WorldDraw* draw, const void* options) {
    if (draw == nullptr || options == nullptr) return;
    // The options record: a leading word, then the flags word.
    std::uint32_t flags = 0;
    // Copied out byte by byte, so the record needs no particular alignment.
    std::memcpy(&flags, static_cast<const unsigned char*>(options) + sizeof(std::uint32_t), sizeof flags);
    if ((flags & kSheetDrawNodes) == 0) return;
    const std::vector<std::vector<sys::PolyVertex>> polygons = node.PlanPieces();
    for (const std::vector<sys::PolyVertex>& polygon : polygons)
        draw->DrawBulgePolyline(polygon.data(), static_cast<int>(polygon.size()), 1.0, true);
    // Set after the outlines, which therefore keep the colour the caller had chosen; only the
    // labels are black. They are drawn whatever the name toggle says.
    draw->SetColor(0, 0, 0);
    std::wstring label;
    node.GetLabel(&label);
    for (const std::vector<sys::PolyVertex>& polygon : polygons) DrawPieceLabel(draw, polygon, label);
}

void BindNodeNameDisplay(const std::uint8_t* toggle) { NameToggle() = toggle; }

// Reads the bound byte on each call, so a flipped toggle counts at the next drawing without
// binding again. Until one is bound, names stay hidden.
bool NodeNamesShown() {
    const std::uint8_t* toggle = NameToggle();
    return toggle != nullptr && *toggle != 0;
}

} // namespace pellimor
