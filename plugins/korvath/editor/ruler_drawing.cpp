/*
 * Paints a horizontal span ruler twice over: once to the screen renderer and once to a vector
 * drawing. Both routines order the ends, set the colour, draw the main line, the end ticks and
 * optional arrows, and then place the length text at the middle. The geometry is written out
 * separately in each, so a change to tick or arrow sizes has to be made in both to keep screen and
 * export alike. The wording of the texts comes from the ruler text functions.
 */
#include "plugins/korvath/editor/ruler_drawing.h"

#include <utility>

#include "plugins/korvath/editor/ruler_texts.h"

namespace korvath {
namespace {

void Line(sys::QuickDraw::IRender& render, double ax, double ay, double bx, double by) {
    const sys::Point2d a(ax, ay);
    const sys::Point2d b(bx, by);
    render.DrawLine(a, b);
}

void Text(sys::QuickDraw::IRender& render, const std::wstring& text, double x, double y, double height) {
    const sys::Point2d at(x, y);
    render.DrawText(text.c_str(), static_cast<int>(text.size()), at, height, 0.0, 1, 0.7);
}

} // namespace

void DrawRuler(sys::QuickDraw::IRender& render, double x1, double x2, double y, double textHeight,
               double textOffset, bool noArrows, int colour, int diameter) {
    // The arrow strokes rely on x1 being the left end: they add 40 at x1 and subtract 40 at x2 so
    // that both heads open inwards. Only the local copies are swapped.
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    render.SetColor(colour);
    Line(render, x2, y, x1, y);
    Line(render, x1, y - 50, x1, y + 50);
    Line(render, x2, y - 50, x2, y + 50);
    if (!noArrows) {
        // Each arrow is two strokes from the tip: with x1 = 1000 and y = 0 they run to (1040,20)
        // and (1040,-20).
        Line(render, x1, y, x1 + 40, y + 20);
        Line(render, x1, y, x1 + 40, y - 20);
        Line(render, x2, y, x2 - 40, y + 20);
        Line(render, x2, y, x2 - 40, y - 20);
    }
    const double mid = (x1 + x2) / 2;
    Text(render, RulerLengthText(x1, x2), mid, y + textOffset, textHeight);
    // The function gives no text for a diameter below 1, so a caller without a bar can pass 0.
    // This text sits a fixed 20 from the line and does not follow textOffset.
    if (const auto d = RulerDiameterText(x1, x2, diameter)) {
        Text(render, *d, mid, y + 20, textHeight);
    }
}

void ExportRuler(sys::VectorImage& image, double x1, double x2, double y, double textHeight, double textOffset,
                 bool noArrows, int colour) {
    // Same ordering as on screen, needed for the inward arrows below.
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    image.SetColor(colour);
    image.SetLineWidth(1.0f);
    image.SetLayer(L"标尺");
    // The image takes floats, so the narrowing from double is kept in this one place for lines.
    const auto line = [&image](double ax, double ay, double bx, double by) {
        image.AddLine(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx), static_cast<float>(by));
    };
    line(x2, y, x1, y);
    line(x1, y - 50, x1, y + 50);
    line(x2, y - 50, x2, y + 50);
    if (!noArrows) {
        line(x1, y, x1 + 40, y + 20);
        line(x1, y, x1 + 40, y - 20);
        line(x2, y, x2 - 40, y + 20);
        line(x2, y, x2 - 40, y - 20);
    }
    // Held in a named string so that the pointer from c_str() stays valid through the AddText
    // call.
    const std::wstring text = RulerLengthText(x1, x2);
    image.AddText(static_cast<float>((x1 + x2) / 2), static_cast<float>(y + textOffset), text.c_str(),
                  static_cast<float>(textHeight), 0.0f, 1, 0.7f);
}

} // namespace korvath
