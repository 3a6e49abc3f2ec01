// sys::DataGridViewD2DRenderer: the grid's renderer on its window, drawing with Direct2D and
// laying out text with DirectWrite. The grid owns one from Attach on. Besides the five
// drawing operations of GridViewRenderer it offers frames, clips, transforms, gradients,
// rounded rectangles, polygons, a cache of text formats, text layouts, text in a box and the
// drop-down glyph.
//
// The target has 96 DPI (one unit one device pixel) and each frame starts scaled by the
// grid's zoom, so coordinates are grid units; the pixel unit 1 / zoom is one device pixel in
// grid units. Without a render target nothing draws; without a DirectWrite factory no text is
// laid out. Failures are not reported: what cannot be made is left out.
#pragma once

#include <vector>

#include "tolvek/sys/datagrid/com_ref.h"
#include "tolvek/sys/datagrid/grid_view_renderer.h"

namespace sys {

class DataGridViewD2DRenderer final : public DataGridView::GridViewRenderer {
public:
    // The largest float: the layout box of a text that is not wrapped.
    static constexpr float kUnbounded = 3.4028235e38f;

    explicit DataGridViewD2DRenderer(HWND window);
    DataGridViewD2DRenderer(const DataGridViewD2DRenderer&) = delete;
    DataGridViewD2DRenderer& operator=(const DataGridViewD2DRenderer&) = delete;
    ~DataGridViewD2DRenderer();

    // ---- the drawing interface ----
    void SetColor(std::uint32_t colour) override;
    void DrawLine(float x1, float y1, float x2, float y2, float strokeWidth) override;
    void FillRect(float x, float y, float width, float height) override;
    void SetTextTag(void* tag) override { textTag_ = tag; }
    void DrawText(const wchar_t* text, int length, float x, float y, float angle, IDWriteTextFormat* format,
                  int anchorFlags) override;

    // ---- frames ----
    // Sizes the target to the client area, clears it white and scales by the zoom.
    void BeginFrame(float zoom);
    // Shows the frame; the result of ending the draw.
    HRESULT EndFrame();
    float ViewWidth() const { return viewWidth_; }
    float ViewHeight() const { return viewHeight_; }
    float PixelUnit() const { return pixelUnit_; }

    // ---- shapes and state ----
    void PushClip(float x, float y, float width, float height);
    void PopClip();
    // A vertical gradient from the top colour at y to the bottom colour at y + height becomes
    // the current brush (the solid brush stays when it cannot be made).
    void SetGradient(float x, float y, float width, float height, std::uint32_t top, std::uint32_t bottom);
    void DrawRectangle(float x, float y, float width, float height, float strokeWidth);
    void FillRoundedRectangle(float x, float y, float width, float height, float radius);
    void DrawRoundedRectangle(float x, float y, float width, float height, float radius, float strokeWidth);
    // A closed polygon through the points; nothing for fewer than 2.
    void FillPolygon(const D2D1_POINT_2F* points, int count);
    void SetAntialias(bool on);
    // A block holding transform and antialias mode (null when none could be made);
    // RestoreState puts them back and releases the block.
    ID2D1DrawingStateBlock* SaveState();
    void RestoreState(ID2D1DrawingStateBlock* block);
    void SetTransform(const D2D1_MATRIX_3X2_F& matrix);
    // Later coordinates are offset by (dx, dy) grid units.
    void Translate(float dx, float dy);

    // ---- text ----
    // The cached format of that family (case ignored), size, weight (flags bit 0 semi-bold)
    // and style (bit 1 italic), made when missing; null without a DirectWrite factory.
    IDWriteTextFormat* GetTextFormat(const wchar_t* family, float size, int flags);
    // A new layout (null format: the default one); null without text, format or factory.
    // A negative length is counted up to the terminating 0.
    ComRef<IDWriteTextLayout> CreateTextLayout(const wchar_t* text, int length, float maxWidth,
                                               float maxHeight, IDWriteTextFormat* format);
    // A text wrapped at the box's width, aligned in it by the cell alignment flags.
    void DrawTextInBox(const wchar_t* text, int length, float x, float y, float width, float height,
                       IDWriteTextFormat* format, int alignFlags);
    void DrawLayout(IDWriteTextLayout* layout, float x, float y);
    void DrawDropDownGlyph(float x, float y, float width, float height);
    ID2D1RenderTarget* RenderTarget() const { return target_.get(); }
    IDWriteTextFormat* DefaultFormat() const { return formats_.empty() ? nullptr : formats_.front().get(); }

    // A text whose tag equals the skip tag is not drawn (the title editor draws it instead).
    void SetSkipTag(void* tag) { skipTag_ = tag; }
    void* SkipTag() const { return skipTag_; }
    void* TextTag() const { return textTag_; }

    // Colour words as Direct2D colours, opacity from the top byte.
    static D2D1_COLOR_F ToColor(std::uint32_t colour);

private:
    // A negative width is in device pixels.
    float Stroke(float strokeWidth) const {
        return strokeWidth < 0 ? strokeWidth * -pixelUnit_ : strokeWidth;
    }

    HWND window_;
    void* skipTag_ = nullptr;
    float viewWidth_ = 0;
    float viewHeight_ = 0;
    float pixelUnit_ = 1;
    ComRef<ID2D1Factory> factory_;
    ComRef<ID2D1HwndRenderTarget> target_;
    ComRef<ID2D1SolidColorBrush> solidBrush_;
    ComRef<ID2D1LinearGradientBrush> gradientBrush_;
    ID2D1Brush* brush_ = nullptr; // the solid or the gradient brush
    ComRef<IDWriteFactory> writeFactory_;
    std::vector<ComRef<IDWriteTextFormat>> formats_;
    void* textTag_ = nullptr;
};

} // namespace sys
