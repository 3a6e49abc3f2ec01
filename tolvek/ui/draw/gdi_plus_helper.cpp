// ui::GdiPlusHelper: state, brush and pen, shapes, texts and paths. The line layout
// operations are in text_layout.cpp.
#include "tolvek/ui/draw/gdi_plus_helper.h"

#include "tolvek/ui/draw/rounded_rectangle.h"

namespace ui {

namespace {

using namespace Gdiplus;

// The toolkit's colour words: a word without alpha bits is meant opaque.
Color Opaque(std::uint32_t word) {
    // An alpha of 0 can't get through: 0x0000FF00 becomes 0xFF00FF00. The faintest colour a caller
    // can ask for has alpha 1, as in 0x01000000.
    return Color(static_cast<ARGB>(word <= 0xFFFFFFu ? (word | 0xFF000000u) : word));
}

// No clip, no wrap, trailing spaces measured, no fit to the black box.
constexpr int kLayoutFlags = StringFormatFlagsNoClip | StringFormatFlagsNoWrap |
                             StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoFitBlackBox;
// Unlike kLayoutFlags this leaves out the trailing spaces flag, so spaces at the end of a line
// don't shift centred or far-aligned text.
constexpr int kRectFlags = StringFormatFlagsNoClip | StringFormatFlagsNoWrap | StringFormatFlagsNoFitBlackBox;
constexpr int kClippedFlags = StringFormatFlagsLineLimit | StringFormatFlagsNoWrap | StringFormatFlagsNoFitBlackBox;

// 180 / pi: a sweep of 1.570796 radians becomes 90 degrees.
constexpr float kDegreesPerRadian = 57.29578f;

// GenericTypographic answers a format shared by the whole process. The copy lets the helper change
// flags and alignments without touching it.
std::unique_ptr<StringFormat> MakeFormat() {
    auto format = std::make_unique<StringFormat>(StringFormat::GenericTypographic());
    // SetFormatFlags replaces the whole set, so none of the generic format's own flags remain
    // unless kLayoutFlags names them.
    format->SetFormatFlags(kLayoutFlags);
    format->SetAlignment(StringAlignmentNear);
    format->SetLineAlignment(StringAlignmentNear);
    return format;
}

} // namespace

// GDI+ must be started before this runs, and the device context must stay valid for the helper's
// life: make the helper after BeginPaint and let it go before EndPaint.
GdiPlusHelper::GdiPlusHelper(HDC dc) : graphics_(std::make_unique<Graphics>(dc)), format_(MakeFormat()) {}

GdiPlusHelper::GdiPlusHelper(Image* image) : graphics_(std::make_unique<Graphics>(image)), format_(MakeFormat()) {}

// Member destruction alone would run in reverse of declaration, path first and graphics last; the
// explicit resets fix the order whatever the order of the fields.
GdiPlusHelper::~GdiPlusHelper() {
    brush_.reset();
    pen_.reset();
    format_.reset();
    graphics_.reset();
    path_.reset();
}

// ---- life and state ---------------------------------------------------------------------

GraphicsState GdiPlusHelper::SaveState() { return graphics_->Save(); }

// Brings back what the graphics holds, such as transform, clip and smoothing. Brush, pen, text
// alignment and a pending double line belong to the helper and stay as they are.
void GdiPlusHelper::RestoreState(GraphicsState token) { graphics_->Restore(token); }

void GdiPlusHelper::SetPixelOffsetMode(PixelOffsetMode mode) { graphics_->SetPixelOffsetMode(mode); }

// The answer lets a painter switch the mode for a few shapes and then hand the old one back.
SmoothingMode GdiPlusHelper::SetSmoothingMode(SmoothingMode mode) {
    const SmoothingMode previous = graphics_->GetSmoothingMode();
    if (previous != mode) graphics_->SetSmoothingMode(mode);
    return previous;
}

void GdiPlusHelper::Translate(float dx, float dy) { graphics_->TranslateTransform(dx, dy, MatrixOrderPrepend); }

// With prepending, the call made last acts first: after Translate(10, 0) and Scale(2, 2) the point
// (5, 5) is scaled to (10, 10), then moved to (20, 10).
void GdiPlusHelper::Scale(float sx, float sy) { graphics_->ScaleTransform(sx, sy, MatrixOrderPrepend); }

void GdiPlusHelper::Rotate(float degrees) { graphics_->RotateTransform(degrees, MatrixOrderPrepend); }

// A point maps to x' = m11 * x + m21 * y + dx and y' = m12 * x + m22 * y + dy.
void GdiPlusHelper::SetTransform(float m11, float m12, float m21, float m22, float dx, float dy) {
    const Matrix matrix(m11, m12, m21, m22, dx, dy);
    graphics_->SetTransform(&matrix);
}

float GdiPlusHelper::GetDpiY() const { return graphics_->GetDpiY(); }

// GetSize answers in the font's own unit, so the result is in pixels only for a font made in
// points: 12 points at 96 dots per inch give 16.
float GdiPlusHelper::FontPixelHeight(const Font* font) const {
    if (font == nullptr) return 0;
    return static_cast<float>(font->GetSize() * graphics_->GetDpiX() / 72.0);
}

// CombineModeReplace drops the earlier clip, CombineModeIntersect narrows it. To get the earlier
// clip back, bracket the call with SaveState and RestoreState.
void GdiPlusHelper::SetClip(float x, float y, float width, float height, CombineMode mode) {
    const Region region(RectF(x, y, width, height));
    graphics_->SetClip(&region, mode);
}

// Opaque is left out on purpose of the alpha: a word of 0 clears an image with an alpha channel to
// transparent, not to black.
void GdiPlusHelper::Clear(std::uint32_t argb) { graphics_->Clear(Color(static_cast<ARGB>(argb))); }

// ---- brush, pen and text alignment ------------------------------------------------------

void GdiPlusHelper::SetFillColor(std::uint32_t color) { brush_ = std::make_unique<SolidBrush>(Opaque(color)); }

// The gradient takes the place of the current brush, so texts are painted with it too. GDI+
// refuses a rectangle without width or height, and fills then draw nothing until another brush is
// set.
void GdiPlusHelper::SetFillGradient(float x, float y, float width, float height, std::uint32_t color1,
                                    std::uint32_t color2, float angle, bool angleScalable) {
    auto brush = std::make_unique<LinearGradientBrush>(RectF(x, y, width, height), Opaque(color1), Opaque(color2),
                                                       angle, angleScalable ? TRUE : FALSE);
    brush->SetWrapMode(WrapModeTile);
    brush_ = std::move(brush);
}

void GdiPlusHelper::SetPen(std::uint32_t color, float width) { pen_ = std::make_unique<Pen>(Opaque(color), width); }

// Style 6 is no GDI+ dash style, so it is kept in doubleLine_ instead of the pen. The request
// survives a new SetPen and a later style of 0 to 5; a DrawPath call with a pen clears it.
void GdiPlusHelper::SetPenDashStyle(int style) {
    if (style == 6) {
        doubleLine_ = 1;
        return;
    }
    if (pen_ != nullptr) pen_->SetDashStyle(static_cast<DashStyle>(style));
}

// An align of 6 (binary 0110) gives far horizontally (2) and centre vertically (1). The alignments
// stay in the shared format for all later DrawText calls.
void GdiPlusHelper::SetTextAlign(int align) {
    // A field value of 3 names no alignment; the format refuses it and keeps its own.
    format_->SetAlignment(static_cast<StringAlignment>(align & 3));
    format_->SetLineAlignment(static_cast<StringAlignment>((align >> 2) & 3));
}

// ---- drawing ----------------------------------------------------------------------------

void GdiPlusHelper::DrawLine(float x1, float y1, float x2, float y2) {
    if (pen_ != nullptr) graphics_->DrawLine(pen_.get(), x1, y1, x2, y2);
}

// The stroke is centred on the edges, so with a one-wide pen and no transform a width of 10 at x =
// 0 touches columns 0 to 10, one more than FillRectangle covers.
void GdiPlusHelper::DrawRectangle(float x, float y, float width, float height) {
    if (pen_ != nullptr) graphics_->DrawRectangle(pen_.get(), x, y, width, height);
}

void GdiPlusHelper::FillRectangle(float x, float y, float width, float height) {
    if (brush_ != nullptr) graphics_->FillRectangle(brush_.get(), x, y, width, height);
}

void GdiPlusHelper::DrawCircle(float cx, float cy, float radius) {
    if (pen_ != nullptr) graphics_->DrawEllipse(pen_.get(), cx - radius, cy - radius, 2 * radius, 2 * radius);
}

void GdiPlusHelper::FillCircle(float cx, float cy, float radius) {
    if (brush_ != nullptr)
        graphics_->FillPie(brush_.get(), cx - radius, cy - radius, 2 * radius, 2 * radius, 0.0f, 360.0f);
}

// Angle 0 points right and positive angles run clockwise on screen, so start 0 with sweep pi / 2
// draws the quarter from the right to the bottom.
void GdiPlusHelper::DrawArc(float cx, float cy, float radius, float start, float sweep) {
    if (pen_ != nullptr)
        graphics_->DrawArc(pen_.get(), cx - radius, cy - radius, 2 * radius, 2 * radius, start * kDegreesPerRadian,
                           sweep * kDegreesPerRadian);
}

// The float pairs of a point list are laid out as PointF (two floats, no padding).
static_assert(sizeof(PointF) == 2 * sizeof(float));

// With the alternate mode, areas the outline encloses an even number of times stay unfilled.
void GdiPlusHelper::FillPolygon(const float* points, int count) {
    if (brush_ != nullptr && points != nullptr && count > 0)
        graphics_->FillPolygon(brush_.get(), reinterpret_cast<const PointF*>(points), count, FillModeAlternate);
}

void GdiPlusHelper::DrawPolygon(const float* points, int count) {
    if (pen_ != nullptr && points != nullptr && count > 0)
        graphics_->DrawPolygon(pen_.get(), reinterpret_cast<const PointF*>(points), count);
}

// Leaves the line open, where DrawPolygon joins the last point to the first.
void GdiPlusHelper::DrawLines(const float* points, int count) {
    if (pen_ != nullptr && points != nullptr && count > 0)
        graphics_->DrawLines(pen_.get(), reinterpret_cast<const PointF*>(points), count);
}

void GdiPlusHelper::DrawImage(Image* image, float x, float y, float width, float height) {
    if (image != nullptr) graphics_->DrawImage(image, x, y, width, height);
}

void GdiPlusHelper::DrawDottedLine(float x1, float y1, float x2, float y2) {
    Pen pen(Color(Color::Black), 1.0f);
    pen.SetDashStyle(DashStyleCustom);
    // GDI+ counts dash lengths in pen widths; they equal world units here because the pen is one
    // wide.
    const REAL dashes[] = {3.0f, 4.0f, 3.0f};
    pen.SetDashPattern(dashes, 3);
    pen.SetDashOffset(2.0f);
    graphics_->DrawLine(&pen, x1, y1, x2, y2);
}

void GdiPlusHelper::DrawDropDownButton(float x, float y, float width, float height) {
    GraphicsPath box;
    // 15 sets all four corner bits.
    AddRoundedRectangle(x, y, width, height, 3.0f, 15, &box);
    const LinearGradientBrush shade(PointF(x + width, y), PointF(x, y + height), Color(255, 239, 241, 236),
                                    Color(255, 211, 211, 211));
    // The fill comes before the frame, which would otherwise be half covered by the shade.
    graphics_->FillPath(&shade, &box);
    const Pen frame(Color(255, 138, 159, 192), 1.0f);
    graphics_->DrawPath(&frame, &box);

    // The triangle is half the box wide and a quarter of its width high, centred both ways. For a
    // 16 x 20 box e is 4: the top edge runs from x + 4 to x + 12 at y + 8, and the tip is at (x +
    // 8, y + 12).
    const float e = width / 4;
    const float left = x + e;
    const float right = x + width - e;
    const float middle = (left + right) / 2;
    const float top = y + (height - e) / 2;
    const float tip = top + e;
    GraphicsPath triangle;
    triangle.AddLine(left, top, right, top);
    triangle.AddLine(right, top, middle, tip);
    triangle.CloseFigure();
    const SolidBrush black{Color(Color::Black)};
    graphics_->FillPath(&black, &triangle);
}

// ---- text -------------------------------------------------------------------------------

void GdiPlusHelper::DrawTextWithFormat(const wchar_t* text, int length, const Font* font, float x, float y,
                                       float width, float height, int flags) {
    if (brush_ == nullptr || font == nullptr || text == nullptr) return;
    // The format is shared, so each text operation here sets its flags first; without this the
    // flags of the previous call would apply.
    format_->SetFormatFlags(flags);
    graphics_->DrawString(text, length, font, RectF(x, y, width, height), format_.get(), brush_.get());
}

void GdiPlusHelper::DrawTextInRect(const wchar_t* text, int length, const Font* font, float x, float y, float width,
                                   float height) {
    DrawTextWithFormat(text, length, font, x, y, width, height, kRectFlags);
}

void GdiPlusHelper::DrawTextClipped(const wchar_t* text, int length, const Font* font, float x, float y,
                                    float width, float height) {
    DrawTextWithFormat(text, length, font, x, y, width, height, kClippedFlags);
}

// The flags replace the helper's own entirely: 0 means wrapped and clipped text.
void GdiPlusHelper::DrawTextWithFlags(const wchar_t* text, int length, const Font* font, float x, float y,
                                      float width, float height, int flags) {
    DrawTextWithFormat(text, length, font, x, y, width, height, flags);
}

// With centre alignment a text 40 wide drawn at x = 100 spans 80 to 120. The flags are those of
// MeasureText, so drawn and measured extents agree.
void GdiPlusHelper::DrawTextAt(const wchar_t* text, int length, const Font* font, float x, float y) {
    if (brush_ == nullptr || font == nullptr || text == nullptr) return;
    format_->SetFormatFlags(kLayoutFlags);
    graphics_->DrawString(text, length, font, PointF(x, y), format_.get(), brush_.get());
}

void GdiPlusHelper::MeasureText(const wchar_t* text, int length, const Font* font, float* width, float* height) {
    RectF box;
    if (font != nullptr && text != nullptr) {
        format_->SetFormatFlags(kLayoutFlags);
        graphics_->MeasureString(text, length, font, PointF(0, 0), format_.get(), &box);
    }
    // The outputs are written even when nothing was measured, from the zero box, and either
    // pointer may be null.
    if (width != nullptr) *width = box.Width;
    if (height != nullptr) *height = box.Height;
}

// ---- paths ------------------------------------------------------------------------------

void GdiPlusHelper::BeginPath() { path_ = std::make_unique<GraphicsPath>(FillModeAlternate); }

// Each piece joins the figure already begun: if one ends at (10, 0) and the next starts at (10,
// 5), GDI+ adds the segment between them.
void GdiPlusHelper::PathAddLine(float x1, float y1, float x2, float y2) {
    if (path_ != nullptr) path_->AddLine(x1, y1, x2, y2);
}

void GdiPlusHelper::PathAddArc(float cx, float cy, float radius, float start, float sweep) {
    if (path_ != nullptr)
        path_->AddArc(cx - radius, cy - radius, 2 * radius, 2 * radius, start * kDegreesPerRadian,
                      sweep * kDegreesPerRadian);
}

// The path is kept and can be drawn again. Without a pen the early return leaves a double-line
// request pending; with a pen but no path it is still cleared.
void GdiPlusHelper::DrawPath() {
    if (pen_ == nullptr) return;
    if (path_ != nullptr) {
        graphics_->DrawPath(pen_.get(), path_.get());
        if (doubleLine_ == 1) {
            // A pen 6 wide leaves two coloured lines of 1.5 beside a white core of 3. The core is
            // solid even when the pen is dashed.
            const Pen core(Color(Color::White), pen_->GetWidth() / 2);
            graphics_->DrawPath(&core, path_.get());
        }
    }
    doubleLine_ = 0;
}

void GdiPlusHelper::FreePath() { path_.reset(); }

} // namespace ui
