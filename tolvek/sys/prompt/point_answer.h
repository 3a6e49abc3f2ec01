// The point a point prompt's answer gives a drawing command: the point picked in the view, or
// absolute coordinates typed as "x,y" (ReadTypedPlanPoint) and confirmed with Enter. A typed
// point goes on through the command exactly as a pick would; a typed text that is no point
// is named on the prompt line and the prompt is asked again.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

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

} // namespace sys
