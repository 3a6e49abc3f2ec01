// ui::GdiPlusHelper: the one GDI+ drawing object of the toolkit's owner-drawn widgets. A
// painter makes one over the device context it paints into, sets a current brush, pen and
// text alignment, and calls the drawing operations; the helper keeps exactly one brush, one
// pen, one path and one shared string format, so the many small calls of a painter make no
// GDI+ object each.
//
// Index:
//   life and state ............ SaveState .. Clear
//   brush, pen, alignment ..... SetFillColor .. SetTextAlign
//   drawing ................... DrawLine .. DrawDropDownButton
//   text ...................... DrawTextInRect .. MeasureText
//   paths ..................... BeginPath .. FreePath
//   line layout ............... LayoutText, MeasureLine, DrawLayout, FillLayoutSelection
//
// Colour words are ARGB (0xAARRGGBB); a word not above 0xFFFFFF is made opaque, so 0 paints
// opaque black and 0x80FF0000 half-transparent red. Clear alone takes its word as it is.
// Coordinates and sizes are in the graphics' world units (device pixels until a transform
// is set). Angles: Rotate takes degrees, DrawArc and PathAddArc radians. Point lists are
// arrays of float pairs (x, y) with a count of points. Texts carry an explicit length in
// characters. Every operation is best effort: GDI+ status codes are not examined, and an
// operation whose brush, pen, font, image or path is missing draws nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/windows.h"
#include "tolvek/ui/draw/text_layout.h"

namespace ui {

class GdiPlusHelper {
public:
    // A graphics over the device context (or over the image's pixels; the image outlives
    // the helper); no brush, pen or path; the string format a copy of the generic
    // typographic one with the flags 0x5804 (no clip, no wrap, trailing spaces measured, no
    // fit to the black box) and both alignments near.
    explicit GdiPlusHelper(HDC dc);
    explicit GdiPlusHelper(Gdiplus::Image* image);
    GdiPlusHelper(const GdiPlusHelper&) = delete;
    GdiPlusHelper& operator=(const GdiPlusHelper&) = delete;
    // Deletes brush, pen, string format, graphics and path, in that order.
    virtual ~GdiPlusHelper();

    // ---- life and state ----
    Gdiplus::GraphicsState SaveState();
    void RestoreState(Gdiplus::GraphicsState token);
    void SetPixelOffsetMode(Gdiplus::PixelOffsetMode mode);
    // Sets the mode only when it differs from the current one; answers the previous mode.
    Gdiplus::SmoothingMode SetSmoothingMode(Gdiplus::SmoothingMode mode);
    // Translate, Scale and Rotate prepend to the world transform (they act on a point
    // first); SetTransform replaces it.
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    void Rotate(float degrees);
    void SetTransform(float m11, float m12, float m21, float m22, float dx, float dy);
    float GetDpiY() const;
    // The graphics' horizontal resolution (plug-ins' build only).
    float GetDpiX() const;
    // The font's size times the graphics' horizontal resolution over 72 (a point size in
    // pixels); 0 for a null font.
    float FontPixelHeight(const Gdiplus::Font* font) const;
    // Combines the clip with the rectangle.
    void SetClip(float x, float y, float width, float height, Gdiplus::CombineMode mode);
    // Fills the whole surface with the ARGB word, alpha as given.
    void Clear(std::uint32_t argb);

    // ---- brush, pen and text alignment ----
    void SetFillColor(std::uint32_t color);
    // A linear gradient over the rectangle from colour 1 to colour 2 at the angle (degrees),
    // tiled beyond it.
    void SetFillGradient(float x, float y, float width, float height, std::uint32_t color1, std::uint32_t color2,
                         float angle, bool angleScalable);
    // Always a new solid pen: set a dash style after it.
    void SetPen(std::uint32_t color, float width);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom, given to the current pen;
    // 6 leaves the pen alone and asks the next DrawPath for a double line.
    void SetPenDashStyle(int style);
    // Bits 0-1 horizontal, bits 2-3 vertical alignment: 0 near, 1 centre, 2 far.
    void SetTextAlign(int align);

    // ---- drawing ----
    void DrawLine(float x1, float y1, float x2, float y2);
    void DrawRectangle(float x, float y, float width, float height);
    void FillRectangle(float x, float y, float width, float height);
    void DrawCircle(float cx, float cy, float radius);
    void FillCircle(float cx, float cy, float radius);
    // start and sweep in radians; a negative sweep runs the other way.
    void DrawArc(float cx, float cy, float radius, float start, float sweep);
    void FillPolygon(const float* points, int count);
    void DrawPolygon(const float* points, int count);
    void DrawLines(const float* points, int count);
    void DrawImage(Gdiplus::Image* image, float x, float y, float width, float height);
    // Black, one wide, dashes 3, 4, 3 from an offset of 2, with a pen of its own.
    void DrawDottedLine(float x1, float y1, float x2, float y2);
    // The grid's drop-down button: a rounded, shaded box with a triangle pointing down, drawn
    // with objects of its own (brush, pen and path are left as they are).
    void DrawDropDownButton(float x, float y, float width, float height);

    // ---- text (the current brush and a font needed) ----
    // In the rectangle with the current alignments, neither clipped nor wrapped.
    void DrawTextInRect(const wchar_t* text, int length, const Gdiplus::Font* font, float x, float y, float width,
                        float height);
    // In the rectangle, clipped to it, whole lines only.
    void DrawTextClipped(const wchar_t* text, int length, const Gdiplus::Font* font, float x, float y, float width,
                         float height);
    // In the rectangle with the caller's format flags.
    void DrawTextWithFlags(const wchar_t* text, int length, const Gdiplus::Font* font, float x, float y,
                           float width, float height, int flags);
    // At the point, the alignments taken relative to it.
    void DrawTextAt(const wchar_t* text, int length, const Gdiplus::Font* font, float x, float y);
    // The bounding box of the text laid out at the origin; 0 x 0 for a null font.
    void MeasureText(const wchar_t* text, int length, const Gdiplus::Font* font, float* width, float* height);

    // ---- paths ----
    // A new empty path (alternate fill mode) in place of the current one.
    void BeginPath();
    void PathAddLine(float x1, float y1, float x2, float y2);
    void PathAddArc(float cx, float cy, float radius, float start, float sweep);
    // Strokes the path with the pen (twice for a double line: the second time white at half
    // the width); with a pen, the double-line request is then used up.
    void DrawPath();
    void FreePath();

    // ---- line layout ----
    // Appends the lines of the text (broken at line feeds, every character measured on its
    // own) to layout and places them in a box of boxWidth x boxHeight by the alignment bits;
    // grow widens the box to the text for the placement. Reports the widest line and the
    // total height. Nothing, outputs untouched, for a null font or text or a length below 1.
    void LayoutText(const wchar_t* text, int length, const Gdiplus::Font* font, int align, float boxWidth,
                    float boxHeight, bool grow, float lineSpacing, TextLayout* layout, float* textWidth,
                    float* textHeight);
    // Measures count characters of text from first into the line's cells.
    void MeasureLine(TextLine* line, const wchar_t* text, int first, int count, const Gdiplus::Font* font);
    // Draws the layout with its origin at (x, y) in the current brush.
    void DrawLayout(const TextLayout& layout, const Gdiplus::Font* font, float x, float y);
    // Fills the boxes of the characters from index `from` up to, not including, `to`.
    void FillLayoutSelection(const TextLayout& layout, float x, float y, int from, int to);

private:
    void DrawTextWithFormat(const wchar_t* text, int length, const Gdiplus::Font* font, float x, float y, float width,
                            float height, int flags);

    std::unique_ptr<Gdiplus::Graphics> graphics_;
    std::unique_ptr<Gdiplus::Brush> brush_;
    std::unique_ptr<Gdiplus::Pen> pen_;
    std::unique_ptr<Gdiplus::StringFormat> format_;
    std::unique_ptr<Gdiplus::GraphicsPath> path_;
    int doubleLine_ = 0;
};

} // namespace ui
