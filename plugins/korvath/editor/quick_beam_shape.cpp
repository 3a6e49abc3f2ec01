/*
 * Draws and exports a shape's closed outlines with a ruler and a name, and answers geometric
 * questions about them. Two sources of extent are in use: the ruler, the end lines and ContainsX
 * rely on the start and end points, while FirstCrossing and the vertical case of ContainsXAlong
 * read the outlines, so both must be kept in step when a shape is rebuilt. Heights come from the
 * shared editor state at each call and are not stored in the shape. Draw and ExportImage build the
 * same picture through separate calls, so a layout change belongs in both.
 */
#include "plugins/korvath/editor/quick_beam_shape.h"

#include "plugins/korvath/editor/editor_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>


#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/ruler_drawing.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

// The extent ruler over the band's top, its length inside the band, the name above it.
constexpr double kRulerTextHeight = 180.0;
constexpr double kRulerTextOffset = -185.0;
constexpr int kRulerColour = 0x8000;
constexpr double kNameHeight = 150.0;
constexpr double kNameLift = 5.0;

} // namespace

void QuickBeamShape::SetName(const std::wstring& text, std::size_t capacity) {
    name = text.substr(0, capacity);
}

void QuickBeamShape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr) return;
    renderer->SetColor(highlighted ? 0xFF0000 : colour);
    for (const std::vector<sys::Point2d>& ring : outlines) {
        // A ring needs two points to have an edge. The last argument closes it, so the first point
        // is not repeated at the end of the ring.
        if (ring.size() < 2) continue;
        renderer->DrawPolyline(ring.data(), static_cast<int>(ring.size()), 0.0, true);
    }
    const double top = EditorState().bandTop;
    DrawRuler(*renderer, Left(), Right(), top, kRulerTextHeight, kRulerTextOffset, false, kRulerColour, 0);
    if (name.empty()) return;
    // In the ruler's colour, just above it.
    const sys::Point2d at((Left() + Right()) / 2.0, top + kNameLift);
    renderer->DrawText(name.c_str(), static_cast<int>(name.size()), at, kNameHeight, 0.0, 1, 0.7);
}

bool QuickBeamShape::ExportImage(sys::VectorImage& image) {
    image.SetLineWidth(1.0f);
    image.SetLayer(L"梁边线");
    for (const std::vector<sys::Point2d>& ring : outlines) {
        // The modulo joins the last point to the first: with four points, i = 3 runs from point 3
        // to point 0. The size test leaves out a single point, which would otherwise give a line
        // of no length.
        for (std::size_t i = 0; i < ring.size() && ring.size() >= 2; ++i) {
            const sys::Point2d& a = ring[i];
            const sys::Point2d& b = ring[(i + 1) % ring.size()];
            image.AddLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                          static_cast<float>(b.y));
        }
    }
    const BeamEditorState& state = EditorState();
    // The ruler leaves its layer and colour set: the name goes with it.
    ExportRuler(image, Left(), Right(), state.bandTop, kRulerTextHeight, kRulerTextOffset, false, kRulerColour);
    if (!name.empty())
        image.AddText(static_cast<float>((Left() + Right()) / 2.0), static_cast<float>(state.bandTop + kNameLift),
                      name.c_str(), static_cast<float>(kNameHeight), 0.0f, 1, 0.7f);
    // This comes after the name because the image keeps its colour and layer; set earlier, they
    // would carry over to the ruler or the name.
    if (state.mode != 1) {
        image.SetColor(0xFFD700);
        image.SetLayer(L"边界线");
        for (const double x : {Left(), Right()})
            image.AddLine(static_cast<float>(x), static_cast<float>(state.bandBottom), static_cast<float>(x),
                          static_cast<float>(state.rowsTop));
    }
    return true;
}

bool QuickBeamShape::ContainsX(const sys::Point2d& point) const {
    return Left() <= point.x && point.x <= Right();
}

bool QuickBeamShape::ContainsXAlong(const sys::Point2d& point, const sys::Point2d& direction) const {
    // The direction is expected at unit length: a y of 0.997 then lies about 4.4 degrees from the
    // vertical. A longer vector could pass for vertical while being well tilted.
    if (std::abs(direction.y) < 0.997) return ContainsX(point);
    // The limits start reversed, so outlines without points leave low above high and the answer is
    // false.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const std::vector<sys::Point2d>& ring : outlines)
        for (const sys::Point2d& p : ring) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
    return low <= point.x && point.x <= high;
}

// Intersects the line with each outline edge, keeps the hits that lie on the edge and sorts them
// along the direction. The line extends both ways from the origin, so hits behind it count too.
// When the answer is false, out is left untouched.
bool QuickBeamShape::FirstCrossing(const sys::Point2d& origin, const sys::Point2d& direction, sys::Point2d* out) const {
    const double length = direction.Length();
    if (!(length > 0.0)) return false;
    const sys::Point2d u = direction.Divide(length);
    std::vector<std::pair<double, sys::Point2d>> crossings;
    for (const std::vector<sys::Point2d>& ring : outlines) {
        for (std::size_t i = 0; i < ring.size() && ring.size() >= 2; ++i) {
            const sys::Point2d& a = ring[i];
            const sys::Point2d& b = ring[(i + 1) % ring.size()];
            const sys::Point2d edge = b.Subtract(a);
            const double edgeLength = edge.Length();
            // Repeated points give an edge without length, which could not be divided. A cosine
            // above 0.9997 means the edge is within about 1.4 degrees of the line, where the
            // crossing point would be poorly determined.
            if (!(edgeLength > 0.0) || std::abs(u.Dot(edge.Divide(edgeLength))) > 0.9997) continue;
            // origin + t·u = a + s·edge
            const double denominator = u.x * edge.y - u.y * edge.x;
            if (denominator == 0.0) continue;
            const sys::Point2d ao = a.Subtract(origin);
            // Taking the cross product with edge removes s. From origin (0,0) with u (1,0), the
            // edge (5,-1) to (5,1) gives denominator 2 and t = (5·2 - (-1)·0) / 2 = 5.
            const double t = (ao.x * edge.y - ao.y * edge.x) / denominator;
            const sys::Point2d crossing = origin.Add(u.Multiply(t));
            // Both products are non-negative only between a and b. The ends are included, so a
            // line through a corner can hit both edges that share it.
            if (crossing.Subtract(a).Dot(edge) < 0.0 || b.Subtract(crossing).Dot(edge) < 0.0) continue;
            // The sort key is signed and scaled by the direction's length, which does not alter
            // the order. With keys -3 and 4 the hit at -3, behind the origin, is the one returned.
            crossings.emplace_back(crossing.Subtract(origin).Dot(direction), crossing);
        }
    }
    if (crossings.size() < 2) return false;
    std::stable_sort(crossings.begin(), crossings.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    if (out != nullptr) *out = crossings.front().second;
    return true;
}

// Overwrites every field this class declares; a field added to the class must be added here, or a
// reused target keeps its old value.
void QuickBeamShape::CopyInto(QuickBeamShape& target) const {
    target.serial = serial;
    target.name = name;
    target.outlines = outlines;
    target.startPoint = startPoint;
    target.endPoint = endPoint;
    target.colour = colour;
}

void QuickBeamShape::DrawExtensions(sys::QuickDraw::IRender* renderer, double bottom, int flags) const {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFD700);
    if ((flags & 1) != 0) DrawExtensionLine(renderer, Left(), bottom);
    if ((flags & 2) != 0) DrawExtensionLine(renderer, Right(), bottom);
}

// Uses whatever colour the renderer has, so the caller sets it first. y grows upwards here, hence
// nothing is drawn when the band's bottom is at or below the given one.
void DrawExtensionLine(sys::QuickDraw::IRender* renderer, double x, double bottom) {
    const double top = EditorState().bandBottom;
    if (renderer == nullptr || top <= bottom) return;
    const sys::Point2d from(x, top);
    const sys::Point2d to(x, bottom);
    renderer->DrawLine(from, to);
}

} // namespace korvath
