// sys::DataGridViewD2DRenderer: construction, frames, brushes, shapes, clips and state.
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"

#include <algorithm>

namespace sys {

DataGridViewD2DRenderer::DataGridViewD2DRenderer(HWND window) : window_(window) {
    RECT client{};
    if (!GetClientRect(window, &client)) return;
    if (FAILED(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, factory_.put())) || !factory_) return;
    const auto width = static_cast<UINT32>(std::max(0L, static_cast<long>(client.right - client.left)));
    const auto height = static_cast<UINT32>(std::max(0L, static_cast<long>(client.bottom - client.top)));
    const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties(
        D2D1_RENDER_TARGET_TYPE_DEFAULT,
        D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED), 96.0f, 96.0f,
        D2D1_RENDER_TARGET_USAGE_NONE, D2D1_FEATURE_LEVEL_DEFAULT);
    const D2D1_HWND_RENDER_TARGET_PROPERTIES windowProperties = D2D1::HwndRenderTargetProperties(
        window, D2D1::SizeU(width, height), D2D1_PRESENT_OPTIONS_IMMEDIATELY);
    if (FAILED(factory_->CreateHwndRenderTarget(properties, windowProperties, target_.put())) || !target_) {
        target_.reset();
        return;
    }
    target_->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    if (FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, writeFactory_.put()))) writeFactory_.reset();
    GetTextFormat(L"宋体", 12.0f, 0);
}

DataGridViewD2DRenderer::~DataGridViewD2DRenderer() = default;

D2D1_COLOR_F DataGridViewD2DRenderer::ToColor(std::uint32_t colour) {
    const std::uint32_t top = colour >> 24;
    float alpha = 1.0f;
    if (top == 1)
        alpha = 0.0f;
    else if (top >= 2 && top <= 254)
        alpha = static_cast<float>(top) / 255.0f;
    return D2D1::ColorF(colour & 0xFFFFFFu, alpha);
}

// ---- frames ----

void DataGridViewD2DRenderer::BeginFrame(float zoom) {
    if (!(zoom > 0)) zoom = 1.0f;
    RECT client{};
    GetClientRect(window_, &client);
    const long width = std::max(0L, static_cast<long>(client.right - client.left));
    const long height = std::max(0L, static_cast<long>(client.bottom - client.top));
    viewWidth_ = static_cast<float>(width) / zoom;
    viewHeight_ = static_cast<float>(height) / zoom;
    pixelUnit_ = 1.0f / zoom;
    if (!target_) return;
    target_->Resize(D2D1::SizeU(static_cast<UINT32>(width), static_cast<UINT32>(height)));
    target_->BeginDraw();
    target_->Clear(D2D1::ColorF(0xFFFFFF, 1.0f));
    target_->SetTransform(D2D1::Matrix3x2F::Scale(zoom, zoom));
    SetColor(0);
}

HRESULT DataGridViewD2DRenderer::EndFrame() {
    if (!target_) return S_OK;
    return target_->EndDraw();
}

// ---- brushes and shapes ----

void DataGridViewD2DRenderer::SetColor(std::uint32_t colour) {
    if (!target_) return;
    const D2D1_COLOR_F colourF = ToColor(colour);
    if (!solidBrush_) {
        if (FAILED(target_->CreateSolidColorBrush(&colourF, nullptr, solidBrush_.put()))) solidBrush_.reset();
    } else {
        solidBrush_->SetColor(colourF);
    }
    brush_ = solidBrush_.get();
}

void DataGridViewD2DRenderer::DrawLine(float x1, float y1, float x2, float y2, float strokeWidth) {
    if (!target_ || !brush_) return;
    target_->DrawLine(D2D1::Point2F(x1, y1), D2D1::Point2F(x2, y2), brush_, Stroke(strokeWidth));
}

void DataGridViewD2DRenderer::FillRect(float x, float y, float width, float height) {
    if (!target_ || !brush_) return;
    target_->FillRectangle(D2D1::RectF(x, y, x + width, y + height), brush_);
}

void DataGridViewD2DRenderer::DrawRectangle(float x, float y, float width, float height, float strokeWidth) {
    if (!target_ || !brush_) return;
    target_->DrawRectangle(D2D1::RectF(x, y, x + width, y + height), brush_, Stroke(strokeWidth));
}

void DataGridViewD2DRenderer::FillRoundedRectangle(float x, float y, float width, float height,
                                                   float radius) {
    if (!target_ || !brush_) return;
    target_->FillRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(x, y, x + width, y + height), radius, radius),
                                  brush_);
}

void DataGridViewD2DRenderer::DrawRoundedRectangle(float x, float y, float width, float height, float radius,
                                                   float strokeWidth) {
    if (!target_ || !brush_) return;
    target_->DrawRoundedRectangle(D2D1::RoundedRect(D2D1::RectF(x, y, x + width, y + height), radius, radius),
                                  brush_, Stroke(strokeWidth));
}

void DataGridViewD2DRenderer::SetGradient(float x, float y, float /*width*/, float height, std::uint32_t top,
                                          std::uint32_t bottom) {
    if (!target_) return;
    brush_ = solidBrush_.get();
    gradientBrush_.reset();
    const D2D1_GRADIENT_STOP stops[2] = {{0.0f, ToColor(top)}, {1.0f, ToColor(bottom)}};
    ComRef<ID2D1GradientStopCollection> collection;
    if (FAILED(target_->CreateGradientStopCollection(stops, 2, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP,
                                                     collection.put())) ||
        !collection)
        return;
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES ends =
        D2D1::LinearGradientBrushProperties(D2D1::Point2F(x, y), D2D1::Point2F(x, y + height));
    if (FAILED(target_->CreateLinearGradientBrush(&ends, nullptr, collection.get(), gradientBrush_.put())) ||
        !gradientBrush_) {
        gradientBrush_.reset();
        return;
    }
    brush_ = gradientBrush_.get();
}

void DataGridViewD2DRenderer::FillPolygon(const D2D1_POINT_2F* points, int count) {
    if (!target_ || !factory_ || !brush_ || !points || count < 2) return;
    ComRef<ID2D1PathGeometry> geometry;
    if (FAILED(factory_->CreatePathGeometry(geometry.put())) || !geometry) return;
    ComRef<ID2D1GeometrySink> sink;
    if (FAILED(geometry->Open(sink.put())) || !sink) return;
    sink->BeginFigure(points[0], D2D1_FIGURE_BEGIN_FILLED);
    for (int i = 1; i < count; ++i)
        sink->AddLine(points[i]);
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    if (FAILED(sink->Close())) return;
    target_->FillGeometry(geometry.get(), brush_, nullptr);
}

// ---- clips, antialiasing, state, transforms ----

void DataGridViewD2DRenderer::PushClip(float x, float y, float width, float height) {
    if (!target_) return;
    target_->PushAxisAlignedClip(D2D1::RectF(x, y, x + width, y + height), D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
}

void DataGridViewD2DRenderer::PopClip() {
    if (target_) target_->PopAxisAlignedClip();
}

void DataGridViewD2DRenderer::SetAntialias(bool on) {
    if (target_)
        target_->SetAntialiasMode(on ? D2D1_ANTIALIAS_MODE_PER_PRIMITIVE : D2D1_ANTIALIAS_MODE_ALIASED);
}

ID2D1DrawingStateBlock* DataGridViewD2DRenderer::SaveState() {
    if (!target_ || !factory_) return nullptr;
    ID2D1DrawingStateBlock* block = nullptr;
    if (FAILED(factory_->CreateDrawingStateBlock(nullptr, nullptr, &block)) || !block) return nullptr;
    target_->SaveDrawingState(block);
    return block;
}

void DataGridViewD2DRenderer::RestoreState(ID2D1DrawingStateBlock* block) {
    if (!block) return;
    if (target_) target_->RestoreDrawingState(block);
    block->Release();
}

void DataGridViewD2DRenderer::SetTransform(const D2D1_MATRIX_3X2_F& matrix) {
    if (target_) target_->SetTransform(&matrix);
}

void DataGridViewD2DRenderer::Translate(float dx, float dy) {
    if (!target_) return;
    D2D1_MATRIX_3X2_F previous{};
    target_->GetTransform(&previous);
    SetTransform(D2D1::Matrix3x2F::Translation(dx, dy) * D2D1::Matrix3x2F(previous));
}

// ---- the drop-down glyph ----

void DataGridViewD2DRenderer::DrawDropDownGlyph(float x, float y, float width, float height) {
    SetAntialias(true);
    const float radius = std::min(width / 3.0f, 3.0f);
    SetGradient(x, y, width, height, 0xEFF1EC, 0xD3D3D3);
    FillRoundedRectangle(x, y, width, height, radius);
    SetColor(0x8A9FC0);
    DrawRoundedRectangle(x, y, width, height, radius, -1.0f);
    const float q = width / 4.0f;
    const float ty = y + (height - q) / 2.0f;
    SetColor(0);
    const D2D1_POINT_2F arrow[3] = {{x + q, ty}, {x + width - q, ty}, {x + width / 2.0f, ty + q}};
    FillPolygon(arrow, 3);
    SetAntialias(false);
}

} // namespace sys
