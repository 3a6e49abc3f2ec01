// The canvas's three point prompts asked as a drawing command asks for a point: a pick or an
// "x,y" typed in the canvas's coordinates (AskCanvasPoint), a typed text that is no point
// named and the prompt asked again, unless `reads` takes it as one of the prompt's own words
// (then 2, the text in `text`). 1 with the point; any other status as the canvas gave it.
#pragma once

#include <string>

#include "tolvek/sys/prompt/point_answer.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

namespace canvas_prompt {
inline bool NoWords(const std::wstring&) { return false; }
} // namespace canvas_prompt

// GetPoint, without a preview.
template <class Reads = decltype(&canvas_prompt::NoWords)>
int AskPoint(QuickDraw& canvas, const wchar_t* prompt, Point2d* point, Reads reads = &canvas_prompt::NoWords,
             std::wstring* text = nullptr) {
    return AskCanvasPoint(
        prompt, [&](const wchar_t* p, Point2d* out, std::wstring* t) { return canvas.GetPoint(p, out, t); }, reads,
        point, text);
}

// GetPointWithJig, the jig previewing at the cursor.
template <class Reads = decltype(&canvas_prompt::NoWords)>
int AskPointWithJig(QuickDraw& canvas, const wchar_t* prompt, QuickDraw::DrawJig* jig, Point2d* point,
                    Reads reads = &canvas_prompt::NoWords, std::wstring* text = nullptr) {
    return AskCanvasPoint(
        prompt, [&](const wchar_t* p, Point2d* out, std::wstring* t) { return canvas.GetPointWithJig(p, jig, out, t); },
        reads, point, text);
}

// GetPointWithBase, a rubber line from the base point.
template <class Reads = decltype(&canvas_prompt::NoWords)>
int AskPointWithBase(QuickDraw& canvas, const wchar_t* prompt, const Point2d& base, Point2d* point,
                     Reads reads = &canvas_prompt::NoWords, std::wstring* text = nullptr) {
    return AskCanvasPoint(
        prompt,
        [&](const wchar_t* p, Point2d* out, std::wstring* t) { return canvas.GetPointWithBase(p, base, out, t); },
        reads, point, text);
}

} // namespace sys
