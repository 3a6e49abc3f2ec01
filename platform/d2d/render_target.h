// The render target of the layer: Direct2D drawing on a cairo image surface, shown in a
// window at EndDraw when it belongs to one. Internal to the layer.
//
// Index (render_target.cpp unless named)
//   frame        BeginDraw, EndDraw, Resize, error state
//   state        transform, antialias mode, drawing state blocks
//   clips        PushAxisAlignedClip, PopAxisAlignedClip
//   resources    brushes and gradient stops
//   shapes       lines, rectangles, rounded rectangles, geometries, Clear
//   text         DrawGlyphRun, DrawTextLayout (render_target_text.cpp)
#pragma once

#include <cairo.h>
#include <memory>
#include <vector>

#include "platform/d2d/com_object.h"
#include "platform/d2d/d2d1.h"

namespace platform::d2d {

class BrushSource;

// Where a target's pixels go at EndDraw.
class TargetPresenter {
public:
    virtual ~TargetPresenter() = default;
    virtual void Present(cairo_surface_t* surface) = 0;
};

class RenderTarget final : public ComObject<ID2D1HwndRenderTarget> {
public:
    // A target of pixelSize pixels at dpi (0: 96) for hwnd (null: memory only), or null
    // when the surface cannot be made.
    static RenderTarget* Create(HWND hwnd, D2D1_SIZE_U pixelSize, float dpiX, float dpiY,
                                std::unique_ptr<TargetPresenter> presenter);

    // ---- resources ----
    HRESULT STDMETHODCALLTYPE CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                                    const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                    ID2D1SolidColorBrush** solidColorBrush) override;
    HRESULT STDMETHODCALLTYPE CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops,
                                                           UINT32 gradientStopsCount,
                                                           D2D1_GAMMA colorInterpolationGamma,
                                                           D2D1_EXTEND_MODE extendMode,
                                                           ID2D1GradientStopCollection** collection) override;
    HRESULT STDMETHODCALLTYPE CreateLinearGradientBrush(
        const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
        const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1GradientStopCollection* gradientStopCollection,
        ID2D1LinearGradientBrush** linearGradientBrush) override;

    // ---- drawing ----
    void STDMETHODCALLTYPE DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush,
                                    FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle) override;
    void STDMETHODCALLTYPE DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth,
                                         ID2D1StrokeStyle* strokeStyle) override;
    void STDMETHODCALLTYPE FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush) override;
    void STDMETHODCALLTYPE DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush,
                                                FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle) override;
    void STDMETHODCALLTYPE FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect,
                                                ID2D1Brush* brush) override;
    void STDMETHODCALLTYPE DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                                        ID2D1StrokeStyle* strokeStyle) override;
    void STDMETHODCALLTYPE FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                        ID2D1Brush* opacityBrush) override;
    void STDMETHODCALLTYPE DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout,
                                          ID2D1Brush* defaultFillBrush,
                                          D2D1_DRAW_TEXT_OPTIONS options) override;
    void STDMETHODCALLTYPE DrawGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun,
                                        ID2D1Brush* foregroundBrush,
                                        DWRITE_MEASURING_MODE measuringMode) override;
    void STDMETHODCALLTYPE Clear(const D2D1_COLOR_F* clearColor) override;

    // ---- state ----
    void STDMETHODCALLTYPE SetTransform(const D2D1_MATRIX_3X2_F* transform) override;
    void STDMETHODCALLTYPE GetTransform(D2D1_MATRIX_3X2_F* transform) const override;
    void STDMETHODCALLTYPE SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode) override;
    D2D1_ANTIALIAS_MODE STDMETHODCALLTYPE GetAntialiasMode() const override { return antialias_; }
    void STDMETHODCALLTYPE SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const override;
    void STDMETHODCALLTYPE RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) override;
    void STDMETHODCALLTYPE PushAxisAlignedClip(const D2D1_RECT_F* clipRect,
                                               D2D1_ANTIALIAS_MODE antialiasMode) override;
    void STDMETHODCALLTYPE PopAxisAlignedClip() override;

    // ---- frame ----
    void STDMETHODCALLTYPE BeginDraw() override;
    HRESULT STDMETHODCALLTYPE EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2) override;
    void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const override;
    D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const override;
    D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const override { return pixelSize_; }
    HRESULT STDMETHODCALLTYPE Resize(const D2D1_SIZE_U* pixelSize) override;
    HWND STDMETHODCALLTYPE GetHwnd() const override { return hwnd_; }

    // The pixels as premultiplied 0xAARRGGBB words, row by row (tests).
    bool ReadPixels(UINT32* pixels, std::size_t count);

private:
    RenderTarget(HWND hwnd, D2D1_SIZE_U pixelSize, float dpiX, float dpiY, cairo_surface_t* surface,
                 std::unique_ptr<TargetPresenter> presenter);
    ~RenderTarget() override;

    struct Clip {
        double left, top, right, bottom; // device pixels
        D2D1_ANTIALIAS_MODE mode;
    };

    // The first failure since the last EndDraw is what EndDraw reports.
    void Fail(HRESULT hr);
    // Sets up cr for drawing with the brush in world coordinates; false (after noting why)
    // when nothing can be drawn.
    bool Prepare(ID2D1Brush* brush);
    // Device matrix: world transform, then the DPI scale. False when it flattens the plane.
    bool DeviceMatrix(cairo_matrix_t* matrix) const;
    void ApplyClips();
    void Stroke(float strokeWidth, ID2D1StrokeStyle* strokeStyle);
    void RoundedRectPath(const D2D1_ROUNDED_RECT& r);
    // A geometry of ours that is closed, or null after noting why not.
    const class PathGeometry* DrawableGeometry(ID2D1Geometry* geometry);

    HWND hwnd_;
    D2D1_SIZE_U pixelSize_;
    float dpiX_;
    float dpiY_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::unique_ptr<TargetPresenter> presenter_;
    bool drawing_ = false;
    HRESULT error_ = S_OK;
    D2D1_MATRIX_3X2_F transform_{1, 0, 0, 1, 0, 0};
    D2D1_ANTIALIAS_MODE antialias_ = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
    D2D1_TEXT_ANTIALIAS_MODE textAntialias_ = D2D1_TEXT_ANTIALIAS_MODE_DEFAULT;
    std::vector<Clip> clips_;
};

} // namespace platform::d2d
