// sys::DataGridViewHitTextRenderer: the hit test of tagged texts.
#include "tolvek/sys/datagrid/data_grid_hit_text_renderer.h"

#include <cmath>
#include <cwchar>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"

namespace sys {

DataGridViewHitTextRenderer::DataGridViewHitTextRenderer(DataGridViewD2DRenderer* renderer, float x, float y)
    : renderer_(renderer), pointX_(x), pointY_(y) {}

void DataGridViewHitTextRenderer::SetColor(std::uint32_t colour) {
    if (!found_) colour_ = colour;
}

void DataGridViewHitTextRenderer::SetTextTag(void* tag) {
    if (!found_) tag_ = tag;
}

void DataGridViewHitTextRenderer::DrawText(const wchar_t* text, int length, float x, float y, float angle,
                                           IDWriteTextFormat* format, int anchorFlags) {
    if (found_ || !tag_) return;
    if (!text || !renderer_) {
        tag_ = nullptr;
        return;
    }
    if (length < 0) length = static_cast<int>(std::wcslen(text));
    ComRef<IDWriteTextLayout> layout = renderer_->CreateTextLayout(
        text, length, DataGridViewD2DRenderer::kUnbounded, DataGridViewD2DRenderer::kUnbounded, format);
    if (!layout) {
        tag_ = nullptr;
        return;
    }
    DWRITE_TEXT_METRICS metrics{};
    layout->GetMetrics(&metrics);
    const float w = metrics.width;
    const float h = metrics.height;
    const float ox = (anchorFlags & kAnchorCentreX) ? -w / 2 : (anchorFlags & kAnchorRight) ? -w : 0.0f;
    const float oy = (anchorFlags & kAnchorCentreY) ? -h / 2 : (anchorFlags & kAnchorBottom) ? -h : 0.0f;
    float u = pointX_ - x;
    float v = pointY_ - y;
    if (angle != 0) {
        const float c = std::cos(-angle);
        const float s = std::sin(-angle);
        const float ru = u * c - v * s;
        const float rv = u * s + v * c;
        u = ru;
        v = rv;
    }
    if (ox < u && u < ox + w && oy < v && v < oy + h) {
        found_ = true;
        text_.assign(text, static_cast<std::size_t>(length));
        x_ = x;
        y_ = y;
        angle_ = angle;
        format_ = format;
        flags_ = anchorFlags;
    } else {
        tag_ = nullptr;
    }
}

} // namespace sys
