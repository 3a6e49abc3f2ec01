// How an outline draws on the detail canvas: its contour, its bar line (the offset inside it
// that the bars sit on), in an anchored shaped-node drawing the stirrup notation as an
// editable title, and in a shaped-node drawing a cross on every marked edge.
#include <string>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/geometry/line.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

constexpr int kContourColour = 0xFFFFFF;
constexpr int kBarLineColour = 0x0C3232;
constexpr int kTitleColour = 0xFF0000;
constexpr int kEdgeMarkColour = 0xF08650;
constexpr std::intptr_t kNotationField = 1;
// Renderer alignments: the right end, or the left end, on the base line.
constexpr int kRightOnBaseLine = 2;
constexpr int kLeftOnBaseLine = 0;
constexpr double kTitleHeight = 100;
constexpr double kTitleWidthFactor = 0.75;
constexpr double kMarkHalf = 5;
constexpr double kMarkWidth = 2;

void DrawBarLine(sys::QuickDraw::IRender* r, const EdgeList& edges) {
    r->SetColor(kBarLineColour);
    for (const auto& edge : edges) {
        const sys::Point2d a = edge->Start(), b = edge->End();
        switch (edge->TypeCode()) {
        case Line::kSegment:
            r->DrawLine(a, b);
            break;
        case Line::kArc:
            r->DrawBulgeSegment(a, b, edge->GetBulge(), 1.0);
            break;
        case Line::kCircle:
            // A full circle keeps its radius where an arc keeps its bulge.
            r->DrawCircle(a, edge->GetBulge());
            break;
        default:
            break; // a direction line is not drawn
        }
    }
}

// The notation with its normal spacing in brackets, C8@100(4), as the user types it back.
std::wstring TitleText(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t buffer[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(buffer, true);
    std::wstring text = buffer;
    const std::size_t slash = text.rfind(L'/');
    if (slash != std::wstring::npos) {
        text[slash] = L'(';
        text += L')';
    }
    return text;
}

void DrawNotationTitle(sys::QuickDraw::IRender* r, const sys::RebarAltDenseSpacingSpec& notation) {
    r->SetColor(kTitleColour);
    const sys::Point2d at(500, 500);
    r->DrawText(L"箍筋:", 3, at, kTitleHeight, 0, kRightOnBaseLine, kTitleWidthFactor);
    const std::wstring text = TitleText(notation);
    r->SetTextKey(kNotationField);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kTitleHeight, 0, kLeftOnBaseLine,
                kTitleWidthFactor);
    r->SetTextKey(0);
}

void DrawEdgeMarks(sys::QuickDraw::IRender* r, const std::vector<OutlineVertex>& vertices) {
    r->SetColor(kEdgeMarkColour);
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (vertices[i].sideMark != 1)
            continue;
        const sys::Point2d m = (vertices[i].vertex.point + vertices[(i + 1) % n].vertex.point) * 0.5;
        const sys::Point2d one[2] = {{m.x + kMarkHalf, m.y - kMarkHalf}, {m.x - kMarkHalf, m.y + kMarkHalf}};
        const sys::Point2d other[2] = {{m.x + kMarkHalf, m.y + kMarkHalf}, {m.x - kMarkHalf, m.y - kMarkHalf}};
        r->DrawPolyline(one, 2, kMarkWidth, false);
        r->DrawPolyline(other, 2, kMarkWidth, false);
    }
}

} // namespace

void BianKuang_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr)
        return;
    renderer->SetColor(kContourColour);
    std::vector<sys::PolyVertex> contour;
    contour.reserve(Vertices().size());
    for (const OutlineVertex& v : Vertices())
        contour.push_back(v.vertex);
    renderer->DrawBulgePolyline(contour.data(), static_cast<int>(contour.size()), 1.0, true);
    DrawBarLine(renderer, Edges());
    const int mode = ownerDrawing != nullptr ? ownerDrawing->mode : kColumnDetail;
    if (mode == kAnchoredShapedNodeDetail && !IsFormworkHost())
        DrawNotationTitle(renderer, ownerDrawing->stirrupSpec);
    if (mode == kShapedNodeDetail)
        DrawEdgeMarks(renderer, Vertices());
}

} // namespace pellimor
