// sys::VectorImage::ToCadEntities: a recorded image handed to the host as CAD entities, which
// the host writes as a DWG file through the DWG exchange library.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/quick/vector_image.h"

namespace sys {

namespace {

// To the main window: wParam the address of a std::vector<sys::CadEntity*>, lParam the file
// name. The host writes the file during the call and answers 1 when it did; the sender
// keeps the entities.
constexpr UINT kWriteDwgMessage = WM_USER + 22;

// The full turn as the single-precision angles of the image know it.
constexpr double kExportFullTurn = 6.2831855f;

// A width goes into an entity through a polyline here, so thick lines, arcs and circles are all
// turned into vertex lists and end in this call.
std::unique_ptr<CadEntity> WidePolyline(std::vector<PolyVertex> vertices, bool closed, float width) {
    return std::make_unique<CadPolyline>(vertices.data(), static_cast<int>(vertices.size()), closed, width);
}

// Turns one recorded item into one entity, moved so that the point (x0, y0) of the image lands on
// the origin. The floats are widened before the subtraction, so the shift itself is worked out in
// double precision. A kind with no case gives null.
std::unique_ptr<CadEntity> Convert(const VectorImage::Item& item, float x0, float y0) {
    const float* v = item.values;
    const Point2d at(static_cast<double>(v[0]) - x0, static_cast<double>(v[1]) - y0);
    // A width up to 1 counts as a hairline: lines, circles and arcs then stay plain entities and
    // their width is dropped. Above 1 they become polylines that carry it.
    const bool wide = item.lineWidth > 1.0f;
    switch (item.kind) {
    case VectorImage::kLine: {
        const Point2d end(static_cast<double>(v[3]) - x0, static_cast<double>(v[4]) - y0);
        if (!wide) return std::make_unique<CadLine>(at, end);
        return WidePolyline({PolyVertex(at), PolyVertex(end)}, false, item.lineWidth);
    }
    case VectorImage::kCircle: {
        const double r = v[2];
        if (!wide) return std::make_unique<CadCircle>(at, r);
        // A bulge is the tangent of a quarter of the edge's sweep, so 1 is a half turn (tan 45° =
        // 1). Two such edges between the left and right ends, closed, make the full circle.
        return WidePolyline(
            {PolyVertex(Point2d(at.x - r, at.y), 1.0f), PolyVertex(Point2d(at.x + r, at.y), 1.0f)}, true,
            item.lineWidth);
    }
    case VectorImage::kArc: {
        const double r = v[2];
        double start = v[3];
        double end = static_cast<double>(v[3]) + v[4];
        // A negative sweep is turned round so that the arc runs counter-clockwise from start to
        // end: a start of 1 with a sweep of -0.5 becomes 0.5 to 1.
        if (v[4] < 0) std::swap(start, end);
        if (!wide) return std::make_unique<CadArc>(at, r, start, end);
        const Point2d from(at.x + r * std::cos(start), at.y + r * std::sin(start));
        const Point2d to(at.x + r * std::cos(end), at.y + r * std::sin(end));
        if (start > end) end += kExportFullTurn;
        // A quarter turn from 0 to pi/2 gives tan(pi/8), about 0.414. The polyline is open, so its
        // one edge takes the bulge of its first vertex.
        const auto bulge = static_cast<float>(std::tan((end - start) / 4));
        return WidePolyline({PolyVertex(from, bulge), PolyVertex(to)}, false, item.lineWidth);
    }
    case VectorImage::kPolyline: {
        std::vector<PolyVertex> vertices;
        for (std::size_t i = 0; i + 1 < item.points.size(); i += 2)
            vertices.emplace_back(static_cast<double>(item.points[i]) - x0,
                                  static_cast<double>(item.points[i + 1]) - y0);
        return WidePolyline(std::move(vertices), item.closed != 0, item.lineWidth);
    }
    case VectorImage::kText: {
        // To the left end of the base line, along the text and across it.
        const double width = v[2], height = item.textHeight, angle = v[4];
        const double c = std::cos(angle), s = std::sin(angle);
        double along = 0, across = 0;
        if ((item.alignment & 3) == 1)
            along = -width / 2;
        else if ((item.alignment & 3) == 2)
            along = -width;
        if ((item.alignment & 12) == 4)
            across = -height / 2;
        else if ((item.alignment & 12) == 8)
            across = -height;
        // The offsets are turned with the text before they are added. With alignment 5 (1 + 4),
        // width 10, height 2 and a quarter turn, along is -5 and across is -1, so the anchor lands
        // at (x + 1, y - 5).
        const Point2d anchor(at.x + along * c - across * s, at.y + along * s + across * c);
        return std::make_unique<CadText>(item.text.c_str(), static_cast<int>(item.text.size()), anchor,
                                         height, angle, item.widthFactor, 0);
    }
    case VectorImage::kFilledCircle: {
        const double r = v[2];
        // The disc is a ring whose centre line has half the radius and whose width is the whole
        // radius. For r = 4 the centre line runs at 2 and the stroke reaches 2 to either side,
        // covering 0 to 4.
        return WidePolyline(
            {PolyVertex(Point2d(at.x - r / 2, at.y), 1.0f), PolyVertex(Point2d(at.x + r / 2, at.y), 1.0f)},
            true, v[2]);
    }
    default:
        return nullptr;
    }
}

} // namespace

bool VectorImage::ToCadEntities(const wchar_t* fileName, float x0, float y0) const {
    if (Width() == 0 || Height() == 0) return false;
    std::vector<std::unique_ptr<CadEntity>> owned;
    std::vector<CadEntity*> entities;
    for (const Item& item : items) {
        std::unique_ptr<CadEntity> entity = Convert(item, x0, y0);
        if (entity == nullptr) continue;
        entity->SetLayerName(item.layer);
        entity->SetColor(item.color);
        entities.push_back(entity.get());
        // Moving the pointer into the vector does not move the entity, so the raw address stored
        // just before stays valid even when the vector grows.
        owned.push_back(std::move(entity));
    }
    if (entities.empty()) return false;
    Application* app = AppInstance();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr) return false;
    // SendMessageW returns after the window has handled the message, so the local vector and its
    // entities outlive their use. They are freed on return, whatever the answer.
    return SendMessageW(main, kWriteDwgMessage, reinterpret_cast<WPARAM>(&entities),
                        reinterpret_cast<LPARAM>(fileName)) != 0;
}

} // namespace sys
