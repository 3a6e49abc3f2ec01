#include "plugins/korvath/editor/quick_beam_shape.h"

#include "plugins/korvath/editor/editor_state.h"

#include <algorithm>
#include <cstdint>

#include "plugins/korvath/editor/layout_image_render.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

void QuickBeamShape::SetName(const std::wstring& text, std::size_t capacity) {
    name = text.substr(0, capacity);
}

void QuickBeamShape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr) return;
    renderer->SetColor(highlighted ? 0xFF0000 : colour);
    for (const std::vector<sys::Point2d>& ring : outlines) {
        if (ring.size() < 2) continue;
        renderer->DrawPath(ring.data(), static_cast<unsigned>(ring.size()), 0.0, true);
    }
    if (name.empty()) return;
    double top = -1e300;
    for (const auto& ring : outlines)
        for (const sys::Point2d& p : ring) top = std::max(top, p.y);
    if (top < -1e299) return;
    const sys::Point2d at((startPoint.x + endPoint.x) / 2.0, top + 60.0);
    renderer->SetColor(0x00FFFF);
    renderer->DrawText(name.c_str(), static_cast<unsigned>(name.size()), &at, 200.0, 0.0, 1, 0.7);
}

bool QuickBeamShape::ExportImage(sys::VectorImage& image) {
    image.SetLineWidth(1.0f);
    image.SetLayer(L"梁边线");
    for (const std::vector<sys::Point2d>& ring : outlines) {
        for (std::size_t i = 0; i < ring.size() && ring.size() >= 2; ++i) {
            const sys::Point2d& a = ring[i];
            const sys::Point2d& b = ring[(i + 1) % ring.size()];
            image.AddLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                          static_cast<float>(b.y));
        }
    }
    double top = -1e300;
    for (const auto& ring : outlines)
        for (const sys::Point2d& p : ring) top = std::max(top, p.y);
    if (!name.empty() && top > -1e299) {
        const std::uint32_t kept = image.color;
        image.SetColor(0x00FFFF);
        image.AddText(static_cast<float>((startPoint.x + endPoint.x) / 2.0), static_cast<float>(top + 60.0), name.c_str(),
                      200.0f, 0.0f, 1, 0.7f);
        image.SetColor(static_cast<int>(kept));
    }
    const BeamEditorState& state = EditorState();
    if (state.mode != 1) {
        image.SetColor(0xFFD700);
        image.SetLayer(L"边界线");
        for (const double x : {Left(), Right()})
            image.AddLine(static_cast<float>(x), static_cast<float>(state.bandBottom), static_cast<float>(x),
                          static_cast<float>(state.rowsTop));
    }
    return true;
}

void QuickBeamShape::Describe(std::wstring& title, std::wstring& prompt) {
    title += name;
    prompt.clear();
}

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

void DrawExtensionLine(sys::QuickDraw::IRender* renderer, double x, double bottom) {
    const double top = EditorState().bandBottom;
    if (renderer == nullptr || top <= bottom) return;
    const sys::Point2d from(x, top);
    const sys::Point2d to(x, bottom);
    renderer->DrawLine(&from, &to);
}

} // namespace korvath
