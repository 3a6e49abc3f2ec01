// The column drawn into the host's sink: the plan (outlines, a tilted top, the lock hatch,
// rectangles, the name label, the marker symbols), the solid with the face flags the formwork
// collector reads, and the edges.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/column_display.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_body_geometry.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/fill/build_pattern_fill_from_path.h"

namespace pellimor {

namespace {

// Draws one column for whichever render mode the sink is in, through a single entry that picks the
// pen colour, hands over to the plan, solid or edge drawing, and draws the cap last. The section
// items are stored in section coordinates and reach the plan through the placement matrix, while
// the solid and the edges take top faces that are already in plan coordinates and find the base by
// taking the lean off again. Pen colour, matrix and face flags are state of the sink, so each has
// to be set before the primitive it is meant for.
constexpr double kTiltThreshold = 1;
constexpr double kTopOutlineWidth = 10;
constexpr double kLineWidth = 1;
constexpr int kHatchPattern = 2;
constexpr double kHatchSpacing = 50;
constexpr float kLabelWidthFactor = 0.7f;
// Compared with squared distances, so corners match up to about 3.16 mm apart: a gap of 3 mm gives
// 9 and passes, one of 4 mm gives 16 and does not.
constexpr double kSameEdge = 10;        // squared mm
constexpr double kUprightMatch = 1;     // mm
constexpr double kTiltedMatch = 10;     // mm
constexpr int kPrismSides = 8;
constexpr double kCzhuGouJianDrawingPi = 3.14159265358979323846;

// Face flags for the formwork collector.
constexpr std::uint64_t kTopFace = 0;
constexpr std::uint64_t kSideFace = 1;
constexpr std::uint64_t kBottomFace = 128;
// The first and last facets of the leaning round column carry their own values; the facets between
// them use kSideFace.
constexpr std::uint64_t kFirstFacet = 5;
constexpr std::uint64_t kLastFacet = 137;
constexpr std::uint64_t kCylinder = 129;

struct PenColour {
    std::uint8_t r, g, b;
};

// A settings colour word: red in the lowest byte.
PenColour FromWord(std::uint32_t word) {
    // The highest byte of the word is ignored; 0x000080FF gives red 255, green 128, blue 0.
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
            static_cast<std::uint8_t>((word >> 16) & 0xFF)};
}

// The sign of the offset does not matter, and an offset of exactly 1 mm still counts as upright.
bool Tilted(const CZhuGouJian& column) {
    return std::fabs(column.tiltOffset) > kTiltThreshold;
}

// The plan vector from the base of the column to its top. It is not cut to zero below the tilt
// threshold, so callers that use it without asking Tilted still apply a shift of up to 1 mm along
// the direction.
sys::Point2d TiltShift(const CZhuGouJian& column) {
    return {column.tiltDirection.x * column.tiltOffset, column.tiltDirection.y * column.tiltOffset};
}

bool IsConstructionColumn(const CZhuGouJian& column) {
    const int type = column.ColumnType();
    return type == 1 || type == 2;
}

double CzhuGouJianDrawingSquared(const sys::Point3d& a, const sys::Point3d& b) {
    return a.Subtract(b).LengthSquared();
}

// The edge k of the face (the last vertex joined to the first) meets an edge of another face.
bool InnerEdge(const std::vector<Polygon3d>& faces, std::size_t face, std::size_t k) {
    const Polygon3d& f = faces[face];
    const sys::Point3d& a = f[k];
    const sys::Point3d& b = f[(k + 1) % f.size()];
    // Tries both directions, because two faces may run along their common edge in opposite senses.
    // Both ends must match, so an edge that only covers part of a longer one is not found.
    for (std::size_t other = 0; other < faces.size(); ++other) {
        if (other == face) continue;
        const Polygon3d& g = faces[other];
        for (std::size_t m = 0; m < g.size(); ++m) {
            const sys::Point3d& q0 = g[m];
            const sys::Point3d& q1 = g[(m + 1) % g.size()];
            if ((CzhuGouJianDrawingSquared(q0, a) < kSameEdge && CzhuGouJianDrawingSquared(q1, b) < kSameEdge) ||
                (CzhuGouJianDrawingSquared(q0, b) < kSameEdge && CzhuGouJianDrawingSquared(q1, a) < kSameEdge))
                return true;
        }
    }
    return false;
}

sys::Point3d FaceNormal(const sys::Point3d& q0, const sys::Point3d& q1, const sys::Point3d& q2) {
    return q1.Subtract(q0).Cross(q2.Subtract(q1)).Normalized();
}

// The closed polyline through the marker symbol's points.
void DrawMarker(sys::WorldDraw* draw, std::vector<sys::Point2d> points) {
    draw->DrawPolyline(points.data(), static_cast<int>(points.size()), kLineWidth, true);
}

// Each of the five lowest bits adds one closed symbol around the same centre, so several set bits
// draw symbols over one another; higher bits draw nothing. The argument s is the size the symbols
// scale with.
void DrawMarkers(sys::WorldDraw* draw, std::uint16_t flags, double cx, double cy, double s) {
    // For s = 400, t is 780, a about 298, b about 482 and c about 520: the triangle is t high,
    // with its centre point a above the base and b below the apex. Bit 1 draws the same triangle
    // upside down.
    const double t = s / 0.5128205128205128;
    const double a = 0.382 * t, b = t - a, c = 0.667 * t;
    // The hexagon's half height h and the reach d of its side corners. For s = 400, h is about 521
    // and d about 301, so the flat edges are 600 long and the slanted ones about 601, which makes
    // it nearly regular.
    const double t6 = s / 0.384, h = t6 / 2, d = h / 1.732;
    for (int bit = 0; bit < 5; ++bit) {
        if ((flags & (1u << bit)) == 0) continue;
        switch (bit) {
        case 0: DrawMarker(draw, {{cx, cy + b}, {cx - c, cy - a}, {cx + c, cy - a}}); break;
        case 1: DrawMarker(draw, {{cx - c, cy + a}, {cx, cy - b}, {cx + c, cy + a}}); break;
        case 2:
            DrawMarker(draw, {{cx, cy + 1.16955 * s},
                              {cx - 0.9 * s, cy + 0.17955 * s},
                              {cx - 0.9 * s, cy - 0.90045 * s},
                              {cx + 0.9 * s, cy - 0.90045 * s},
                              {cx + 0.9 * s, cy + 0.17955 * s}});
            break;
        case 3:
            DrawMarker(draw, {{cx, cy - 1.16955 * s},
                              {cx - 0.9 * s, cy - 0.17955 * s},
                              {cx - 0.9 * s, cy + 0.90045 * s},
                              {cx + 0.9 * s, cy + 0.90045 * s},
                              {cx + 0.9 * s, cy - 0.17955 * s}});
            break;
        default:
            DrawMarker(draw, {{cx - 0.75 * s, cy + h},
                              {cx - 0.75 * s - d, cy},
                              {cx - 0.75 * s, cy - h},
                              {cx + 0.75 * s, cy - h},
                              {cx + 0.75 * s + d, cy},
                              {cx + 0.75 * s, cy + h}});
            break;
        }
    }
}

// The first outline in plan (key 28), empty without one.
std::vector<sys::Point2d> BottomPolygon(const CZhuGouJian& column) {
    std::vector<std::vector<sys::Point2d>> polygons;
    if (!column.GetProperty(28, &polygons) || polygons.empty()) return {};
    return polygons.front();
}

} // namespace

void CZhuGouJian::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    const sys::Color own = GetColor();
    PenColour pen{own.Red(), own.Green(), own.Blue()};
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    const PenColour computed = FromWord(settings.computedColour);
    // Only a column that has rebar and still wears the computed colour is recoloured by its caps;
    // one given another colour keeps it. The colour is compared by its three channels.
    if (HasBars() && pen.r == computed.r && pen.g == computed.g && pen.b == computed.b) {
        const int status = CapStatus();
        // Status 1 also covers a column without longitudinal bars other than dowels, for instance
        // one with stirrup sets alone. Status 0 leaves the computed colour.
        if (status == 1) pen = FromWord(settings.fullCapColour);
        if (status == 2) pen = FromWord(settings.partialCapColour);
    }
    draw->SetColor(pen.r, pen.g, pen.b);
    switch (draw->RenderMode()) {
    case 0: DrawPlan(draw); break;
    case 1: DrawSolid(draw); break;
    case 2:
    case 3: DrawEdges(draw); break;
    default: break;
    }
    cap.Draw(draw);
}

// The cast is unchecked, so the caller must pass a CZhuGouJian. The steps have to run in order:
// the later one reads the outline records to find their vertices, and would wait on memory if the
// first had not asked for those records.
void CZhuGouJian::PrefetchDrawing(const sys::HandledObject& member, int, int step) {
    const auto& column = static_cast<const CZhuGouJian&>(member);
    const std::vector<BianKuang_Base>& outlines = column.sectionOutlines;
    // A column has one or two outlines; a third is left to the processor's own prefetcher.
    constexpr std::size_t kOutlinesAsked = 2;
    const std::size_t asked = std::min(outlines.size(), kOutlinesAsked);
    if (step == sys::kPrefetchOwnBlocks) {
        sys::PrefetchLines(outlines.data(), asked * sizeof(BianKuang_Base));
        sys::PrefetchLines(&column.cap, 1);
        return;
    }
    for (std::size_t i = 0; i < asked; ++i) {
        const std::vector<OutlineVertex>& vertices = outlines[i].Vertices();
        sys::PrefetchLines(vertices.data(), vertices.size() * sizeof(OutlineVertex));
    }
}

void CZhuGouJian::DrawPlan(sys::WorldDraw* draw) {
    // One buffer for every outline the plan draws, each copied into it in turn.
    std::vector<sys::PolyVertex> v;
    // The top of a leaning column is drawn as a second set of outlines, in a wider line than the
    // base. The shift is applied outside the placement, so it runs along plan directions and is
    // not turned with the section.
    if (Tilted(*this)) {
        const sys::Point2d shift = TiltShift(*this);
        draw->PushMatrix();
        draw->Translate(shift.x, shift.y, 0);
        draw->MultMatrix(placement);
        for (const BianKuang_Base& outline : sectionOutlines) {
            outline.CopyPolyVertices(v);
            draw->DrawBulgePolyline(v.data(), static_cast<int>(v.size()), kTopOutlineWidth, true);
        }
        draw->PopMatrix();
    }
    draw->PushMatrix();
    draw->MultMatrix(placement);
    for (const BianKuang_Base& outline : sectionOutlines) {
        outline.CopyPolyVertices(v);
        draw->DrawPolyline2d(v.data(), static_cast<int>(v.size()), 0, ProjectColumnOpacity());
        draw->DrawBulgePolyline(v.data(), static_cast<int>(v.size()), kLineWidth, true);
    }
    // One hatch over every outline, drawn after all of them: a cache built from the first
    // outline alone would leave the others bare, and a white pen set between outlines would
    // fill the later ones white.
    if (locked != 0 && cap.Owner() == nullptr && !sectionOutlines.empty()) {
        draw->SetColor(255, 255, 255);
        // The cache holds section coordinates and is drawn under the placement matrix, so moving
        // or turning the column leaves it valid. It is filled only while empty, so code that
        // changes the outlines must empty it or the old hatch stays.
        if (hatchCache.count == 0) {
            for (const BianKuang_Base& outline : sectionOutlines) {
                outline.CopyPolyVertices(v);
                // The count is tested again for each outline: the first that yields a hatch starts
                // the buffer, and later ones are appended instead of replacing it.
                if (hatchCache.count == 0)
                    sys::BuildPatternFillFromPath(hatchCache, v.data(), static_cast<int>(v.size()), kHatchPattern,
                                                  kHatchSpacing);
                else
                    hatchCache.AddPath(v.data(), static_cast<int>(v.size()), kHatchSpacing);
            }
        }
        draw->DrawVertexBuffer(hatchCache);
    }
    for (const JvXing_Base& rectangle : sectionRectangles) {
        // Set for each rectangle, since the pen may still be white from the hatch.
        draw->SetColor(255, 255, 0);
        draw->DrawPolyline2d(rectangle.corners.data(), 4, 0, ProjectColumnOpacity());
        draw->DrawBulgePolyline(rectangle.corners.data(), 4, kLineWidth, true);
    }
    if (ColumnNamesShown() && !sectionOutlines.empty()) {
        draw->PushMatrix();
        // The label takes another colour when the column's bottom or top is offset.
        if (section.bottomOffset != 0 || section.TopOffset(false) != 0)
            draw->SetColor(240, 134, 80);
        else
            draw->SetColor(191, 54, 170);
        // Cancels the placement that is still on the stack, so the label stays level when the
        // column is rotated and unreversed when it is mirrored. The text position is therefore
        // worked out in plan coordinates, from the placed box.
        sys::Matrix44 inverse = placement;
        inverse.Invert();
        draw->MultMatrix(inverse);
        std::array<double, 4> box{};
        sectionOutlines.front().TransformedExtent(box, placement);
        const sys::Point3d at(box[0] + labelOffset.x, box[1] + labelOffset.y, 0);
        std::wstring label;
        GetLabel(&label);
        draw->DrawText(at, label.c_str(), static_cast<float>(CurrentColumnSettings().labelTextHeight), 0, 0,
                       kLabelWidthFactor);
        draw->PopMatrix();
    }
    if (ColumnBarDetailShown()) {
        // Must run before the placement is popped, because the overlay multiplies by the inverse
        // placement itself to get back to plan coordinates. The section polylines after it rely on
        // the same placement being in force again.
        DrawBarDetailOverlay(draw);
        draw->SetColor(255, 255, 255);
        for (const std::vector<sys::Point2d>& polyline : sectionPolylines)
            if (!polyline.empty())
                draw->DrawPolyline(polyline.data(), static_cast<int>(polyline.size()), kLineWidth, true);
    }
    draw->PopMatrix();
    // Drawn after the placement is popped, so the symbols keep their upright position whatever the
    // rotation of the column; only their centre is transformed.
    if (markerFlags != 0 && !sectionOutlines.empty()) {
        sectionOutlines.front().CopyPolyVertices(v);
        if (v.empty()) return;
        // The box is taken from the vertices alone, without the bulge of arcs. A circle stored as
        // (-300, 0) and (300, 0) gives a box 600 wide and 0 high, which is why the larger side is
        // used as the size; the midpoint is still the centre of the circle.
        double x0 = v[0].point.x, x1 = x0, y0 = v[0].point.y, y1 = y0;
        for (const sys::PolyVertex& p : v) {
            x0 = std::min(x0, p.point.x);
            x1 = std::max(x1, p.point.x);
            y0 = std::min(y0, p.point.y);
            y1 = std::max(y1, p.point.y);
        }
        const sys::Point2d centre = placement.TransformPoint2d({(x0 + x1) / 2, (y0 + y1) / 2});
        draw->SetColor(255, 0, 0);
        DrawMarkers(draw, markerFlags, centre.x, centre.y, std::max(x1 - x0, y1 - y0));
    }
}

// Settles the height of the top faces first, then builds walls and bottom from them, so any change
// to the top has to come before the edges are collected. A circular column not cut by a roof takes
// the cylinder or prism path instead.
void CZhuGouJian::DrawSolid(sys::WorldDraw* draw) {
    std::vector<Polygon3d> tops;
    const bool roofs = ColumnTopUnderRoof(*this, tops);
    const std::uint64_t floor = BlockId();
    const int kind = draw->Kind();
    if ((kind == 6 || kind == 8) && IsConstructionColumn(*this) && !tops.empty() && !tops.front().empty()) {
        int beamBottom = 0;
        // The beam is looked up at one corner of the first top face, not at the middle of the
        // column.
        const sys::Point2d p(tops.front().front().x, tops.front().front().y);
        if (FindBeamAbove(static_cast<int>(std::clock()), *this, floor, p, {}, nullptr, &beamBottom) != nullptr) {
            // The beam level is an elevation while the faces are in floor heights, so only the
            // difference is applied. With a column bottom at 3000, a height of 3000 and a beam
            // bottom at 5500, dz is -500 and every face drops by 500, keeping its slope.
            const double dz = beamBottom - (static_cast<double>(section.BottomElevation(floor)) + section.Height(floor));
            for (Polygon3d& face : tops)
                for (sys::Point3d& q : face) q.z += dz;
        }
    }
    if (cap.Owner() != nullptr) {
        // The column ends at the cap's bottom, the slab and the cap's depth below its top.
        const double depth = static_cast<double>(cap.ColumnTopElevation()) - cap.BottomElevation();
        // All faces move by the same amount, so their common edges still coincide for InnerEdge.
        for (Polygon3d& face : tops)
            for (sys::Point3d& q : face) q.z -= depth;
    }
    const sys::Point2d t = TiltShift(*this);
    const double zb = section.bottomOffset;
    // A circular column under a roof is drawn as a polygon too, since a cylinder has a level top
    // and could not follow the roof planes.
    if (roofs || !IsCircularColumn()) {
        for (const Polygon3d& face : tops) {
            if (face.size() <= 2) continue;
            sys::Point3d n = face[1].Subtract(face[0]).Normalized().Cross(face[2].Subtract(face[1]).Normalized()).Normalized();
            // The corner order of a top face is not relied on; the normal is turned so that it
            // points upward.
            if (n.z < 0) n = n.Negated();
            draw->SetNormal(n);
            draw->SetFaceFlags(kTopFace);
            draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
        }
        std::vector<std::pair<sys::Point3d, sys::Point3d>> edges;
        // Walls hang only from the outer rim. An edge shared by two top faces, such as a ridge,
        // would otherwise put a wall inside the body.
        for (std::size_t f = 0; f < tops.size(); ++f)
            for (std::size_t k = 0; k < tops[f].size(); ++k)
                if (!InnerEdge(tops, f, k)) edges.emplace_back(tops[f][k], tops[f][(k + 1) % tops[f].size()]);
        const bool tilted = Tilted(*this);
        for (const auto& [a, b] : edges) {
            // The top faces already include the lean, so the base corner is found by subtracting
            // the shift: with a shift of (200, 0), a top corner at (1200, 500) stands on (1000,
            // 500).
            const sys::Point3d quad[4] = {{a.x - t.x, a.y - t.y, zb}, {b.x - t.x, b.y - t.y, zb}, b, a};
            sys::Point3d n;
            if (tilted) {
                n = FaceNormal(quad[0], quad[1], quad[2]);
            } else {
                // An upright wall takes its normal from the plan direction alone, so it does not
                // depend on the wall's height. An edge running along +x gives (0, -1, 0), which is
                // outward for a counter-clockwise top.
                const sys::Point3d u = sys::Point3d(b.x - quad[0].x, b.y - quad[0].y, 0).Normalized();
                n = {u.y, -u.x, 0};
            }
            draw->SetNormal(n);
            draw->SetFaceFlags(kSideFace);
            draw->DrawPolygon(quad, 4);
        }
        const std::vector<sys::Point2d> bottom = BottomPolygon(*this);
        if (!bottom.empty()) {
            std::vector<sys::Point3d> face;
            // The outline is walked backwards, because the bottom is seen from below and its
            // normal points down.
            for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) face.emplace_back(it->x, it->y, zb);
            draw->SetFaceFlags(kBottomFace);
            draw->SetNormal({0, 0, -1});
            draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
        }
        return;
    }
    // IsCircularColumn holds on this path, so there is a first outline with exactly two vertices.
    // They are the ends of two half circles and so lie opposite each other: their midpoint is the
    // centre and half their distance the radius.
    const std::vector<sys::PolyVertex> v = sectionOutlines.front().GetPolyVertices();
    const sys::Point2d c2 = placement.TransformPoint2d({(v[0].point.x + v[1].point.x) / 2, (v[0].point.y + v[1].point.y) / 2});
    const sys::Point3d centre(c2.x, c2.y, zb);
    const double r = std::hypot(v[1].point.x - v[0].point.x, v[1].point.y - v[0].point.y) / 2;
    const double height = section.Height(floor);
    if (!Tilted(*this)) {
        draw->SetFaceFlags(kTopFace);
        draw->SetFaceFlags(kCylinder);
        draw->DrawCylinder(centre, r, height);
        return;
    }
    // A leaning round column becomes an eight-sided prism with its corners on the circle, so its
    // flats lie inside: for a radius of 300 they are about 277 from the axis.
    sys::Point3d base[kPrismSides], top[kPrismSides];
    for (int k = 0; k < kPrismSides; ++k) {
        const double angle = 2 * kCzhuGouJianDrawingPi * k / kPrismSides;
        base[k] = {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), zb};
        top[k] = {base[k].x + t.x, base[k].y + t.y, zb + height};
    }
    draw->SetFaceFlags(kTopFace);
    draw->SetNormal({0, 0, -1});
    draw->DrawPolygon(base, kPrismSides);
    draw->SetNormal({0, 0, 1});
    draw->SetFaceFlags(kTopFace);
    draw->DrawPolygon(top, kPrismSides);
    for (int k = 0; k < kPrismSides; ++k) {
        const sys::Point3d& uk = top[k];
        const sys::Point3d& un = top[(k + 1) % kPrismSides];
        draw->SetFaceFlags(k == 0 ? kFirstFacet : k == kPrismSides - 1 ? kLastFacet : kSideFace);
        // Taking the shift off the top corners gives back the base corners. The corners run
        // counter-clockwise, so the normal from this order points outward.
        const sys::Point3d quad[4] = {{uk.x - t.x, uk.y - t.y, zb}, {un.x - t.x, un.y - t.y, zb}, un, uk};
        draw->SetNormal(FaceNormal(quad[0], quad[1], quad[2]));
        draw->DrawPolygon(quad, 4);
    }
}

// Draws top edges, bottom edges and the uprights between them as separate lines. Unlike the solid,
// it keeps the edges shared by two top faces, so ridges show.
void CZhuGouJian::DrawEdges(sys::WorldDraw* draw) {
    std::vector<Polygon3d> tops;
    ColumnTopUnderRoof(*this, tops);
    for (const Polygon3d& face : tops)
        for (std::size_t k = 0; k < face.size(); ++k) draw->DrawLine3d(face[k], face[(k + 1) % face.size()]);
    std::vector<std::vector<sys::Point2d>> bottoms;
    GetProperty(28, &bottoms);
    const double zb = section.bottomOffset;
    for (const std::vector<sys::Point2d>& bottom : bottoms)
        for (std::size_t k = 0; k < bottom.size(); ++k) {
            const sys::Point2d& a = bottom[k];
            const sys::Point2d& b = bottom[(k + 1) % bottom.size()];
            draw->DrawLine3d({a.x, a.y, zb}, {b.x, b.y, zb});
        }
    const sys::Point2d t = TiltShift(*this);
    for (const std::vector<sys::Point2d>& bottom : bottoms)
        for (const sys::Point2d& b : bottom) {
            const sys::Point3d* found = nullptr;
            // Looks for the first top corner that stands over this base corner, either directly
            // above within 1 mm or displaced by the lean within 10 mm, measured separately in x
            // and y. With a shift of (200, 0), a base corner at (1000, 500) accepts a top corner
            // at (1205, 496).
            for (const Polygon3d& face : tops) {
                for (const sys::Point3d& v : face)
                    if ((std::fabs(b.x - v.x) < kUprightMatch && std::fabs(b.y - v.y) < kUprightMatch) ||
                        (std::fabs(v.x - b.x - t.x) < kTiltedMatch && std::fabs(v.y - b.y - t.y) < kTiltedMatch)) {
                        found = &v;
                        break;
                    }
                if (found != nullptr) break;
            }
            // A base corner without a matching top corner gets no upright.
            if (found != nullptr) draw->DrawLine3d({b.x, b.y, zb}, *found);
        }
    if (draw->RenderMode() != 3) return;
    const double height = section.Height(BlockId());
    for (const std::vector<sys::Point2d>& polyline : sectionPolylines) {
        std::vector<sys::Point2d> r, s;
        for (const sys::Point2d& p : polyline) {
            r.push_back(placement.TransformPoint2d(p));
            sys::Point2d shifted = r.back();
            // The lower ring is kept in r and the leaned one in s, with equal indices, so that
            // each wall joins a point to its own displaced copy.
            ApplyTiltToPoint(shifted);
            s.push_back(shifted);
        }
        for (std::size_t k = 0; k < r.size(); ++k) {
            // The last point is joined to the first, closing the polyline as the plan drawing
            // does.
            const std::size_t n = (k + 1) % r.size();
            const sys::Point3d quad[4] = {
                {r[k].x, r[k].y, zb}, {r[n].x, r[n].y, zb}, {s[n].x, s[n].y, zb + height}, {s[k].x, s[k].y, zb + height}};
            draw->SetNormal(FaceNormal(quad[0], quad[1], quad[2]));
            draw->DrawPolygon(quad, 4);
        }
    }
}

} // namespace pellimor
