// The point a point prompt's answer gives a drawing command: the point picked in the view, or
// absolute coordinates typed as "x,y" (ReadTypedPlanPoint) and confirmed with Enter. A typed
// point goes on through the command exactly as a pick would; a typed text that is no point
// is named on the prompt line and the prompt is asked again.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_plan_point.h"

namespace sys {

// A pick (status 1) gives the point picked (its elevation dropped in plan); a typed text
// (status 2) that reads as "x,y" gives that point on the floor (z 0). False, and nothing
// written, for any other answer.
bool PickedOrTypedPoint(const PromptPointResult& answer, Point2d* point);
bool PickedOrTypedPoint(const PromptPointResult& answer, Point3d* point);

// The prompt line names the typed text that is no point, after the prompt it answered.
void RefuseTypedPoint(const wchar_t* prompt, const std::wstring& text);

// Asks with `ask` (a callable that fills a PromptPointResult through one of the editor's
// point prompts, called with the result and `prompt`) until the answer is not a typed text
// that reads as no point. True with the point for a pick or a typed "x,y"; false for any
// other answer (a right click, a key, a cancel), which `answer` then holds for the command
// to read.
template <class Ask, class Point>
bool AskPickedOrTypedPoint(const wchar_t* prompt, Ask&& ask, PromptPointResult& answer, Point* point) {
    for (;;) {
        answer = PromptPointResult();
        ask(answer, prompt);
        if (PickedOrTypedPoint(answer, point)) return true;
        if (answer.Status() != 2) return false;
        RefuseTypedPoint(prompt, answer.TypedText());
    }
}

// A canvas's point prompt, which answers with its status (0 cancelled, 1 picked into the
// point, 2 typed, with the text): a typed "x,y" in the canvas's coordinates is taken as the
// pick. `ask(prompt, point, text)` asks once and gives the status; `reads(text)` tells
// whether the prompt's own words take a typed text that is no point. A text neither takes
// is named on the prompt line and the prompt asked again. Gives 1 with the point (picked or
// typed), 2 with a text the prompt's words take in `text`, and any other status as it came.
template <class Ask, class Reads>
int AskCanvasPoint(const wchar_t* prompt, Ask&& ask, Reads&& reads, Point2d* point, std::wstring* text) {
    for (;;) {
        std::wstring typed;
        const int status = ask(prompt, point, &typed);
        if (status != 2) return status;
        if (ReadTypedPlanPoint(typed, point)) return 1;
        if (reads(typed)) {
            if (text) *text = typed;
            return 2;
        }
        RefuseTypedPoint(prompt, typed);
    }
}

// The same at a prompt that reads no words of its own: 1 with the point, else the status.
template <class Ask>
int AskCanvasPoint(const wchar_t* prompt, Ask&& ask, Point2d* point) {
    return AskCanvasPoint(prompt, ask, [](const std::wstring&) { return false; }, point, nullptr);
}

} // namespace sys
