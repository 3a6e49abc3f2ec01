// ui::GdiMonitor (gdi_monitor.h): fonts, texts and SHX vector text.
#include <climits>
#include <cstring>

#include "tolvek/sys/shx/text_type_interface.h"
#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape_fonts.h"

namespace ui {

namespace {

// Paints GDI+ texts as glyphs and SHX texts as strokes. Both kinds move the origin to the anchor,
// rotate there and draw around local zero between Save and Restore, so the shared graphics_ gets
// its transform back. DrawString takes a terminated text and passes it to DrawText, which measures
// it and places it by its alignment bits. DrawShxText hands a Shx_Draw to the host's text style,
// and the strokes come back through DrawLine.
constexpr float kTextDegreesPerRadian = 57.29578f;

} // namespace

int GdiMonitor::GetFont(const wchar_t* family, float height) {
    return ShapeGetFont(family, height);
}

void GdiMonitor::MeasureText(const wchar_t* text, int length, int font, float* size) {
    if (size == nullptr) return;
    size[0] = 0;
    size[1] = 0;
    if (graphics_ != nullptr) ShapeMeasureText(*graphics_, text, length, font, size);
}

void GdiMonitor::DrawText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                          std::uint32_t colour, float widthFactor) {
    if (SkipThisText()) return;
    const Gdiplus::Font* f = ShapeFontAt(font);
    if (f == nullptr || text == nullptr || anchor == nullptr || graphics_ == nullptr) return;
    float size[2] = {};
    MeasureText(text, length, font, size);
    const float w = size[0];
    const float h = size[1];
    const float x0 = (align & 1) != 0 ? -w / 2 : (align & 2) != 0 ? -w : 0;
    // In a y-up view the vertical bits trade places: 0 has to put the text above its anchor on the
    // screen, so it becomes 8 and y0 is -h. The middle, 4, is the same both ways.
    int v = align & 0xC;
    if (yUp_) {
        if (v == 0) v = 8;
        else if (v == 8) v = 0;
        angle = -angle;
    }
    const float y0 = v == 4 ? -h / 2 : v == 8 ? -h : 0;

    const Gdiplus::GraphicsState state = graphics_->Save();
    graphics_->TranslateTransform(anchor->X, Y(anchor->Y));
    if (angle != 0) graphics_->RotateTransform(angle * kTextDegreesPerRadian);
    // GDI+ prepends each transform, so a point is scaled first, then rotated, then moved. The
    // factor therefore stretches x0 along with the glyphs, and centred text stays centred.
    if (widthFactor > 0 && widthFactor != 1) graphics_->ScaleTransform(widthFactor, 1);
    const auto brush = MakeFillBrush(colour);
    graphics_->DrawString(text, length, f, Gdiplus::RectF(x0, y0, 0, h), ShapeTextFormat(), brush.get());
    graphics_->Restore(state);
}

void GdiMonitor::DrawString(const wchar_t* text, const PointF* anchor, int font, float angle, int align,
                            std::uint32_t colour, float widthFactor) {
    if (skipIndex_ >= 0 && textCounter_ == skipIndex_) {
        // DrawText and its own skip test are not reached on this path, so the skipped text is
        // counted here.
        ++textCounter_;
        return;
    }
    if (font < 1 || text == nullptr || text[0] == L'\0') return;
    DrawText(text, static_cast<int>(std::wcslen(text)), anchor, font, angle, align, colour, widthFactor);
}

void GdiMonitor::DrawShxText(const wchar_t* text, float height, const PointF* anchor, float angle, int align,
                             std::uint32_t colour, float widthFactor) {
    if (SkipThisText()) return;
    if (text == nullptr || anchor == nullptr || graphics_ == nullptr) return;
    TextTypeInterface* style = GetHostTextStyle();
    if (style == nullptr) return;
    Shx_Draw strokes(this, colour, 1.0f / transform_[0]);
    if (yUp_) angle = -angle;
    bool codes = true;
    if (align < 0) {
        // A negative align holds its bits as the absolute value and turns codes off: -6 gives 6
        // and false. INT_MIN has no positive int, so it becomes 0.
        align = align == INT_MIN ? 0 : -align;
        codes = false;
    }
    const Gdiplus::GraphicsState state = graphics_->Save();
    graphics_->TranslateTransform(anchor->X, Y(anchor->Y));
    if (angle != 0) graphics_->RotateTransform(angle * kTextDegreesPerRadian);
    style->DrawText(&strokes, text, height, static_cast<unsigned>(align), widthFactor, codes);
    graphics_->Restore(state);
}

void GdiMonitor::Shx_Draw::LineTo(float x, float y) {
    const PointF to(x, y);
    monitor_->DrawLine(&pen_, &to, colour_, width_);
    pen_ = to;
}

} // namespace ui
