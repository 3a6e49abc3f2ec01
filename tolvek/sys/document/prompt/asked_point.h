// The editor's three point prompts asked as a drawing command asks for a point: a pick or an
// absolute "x,y" typed (AskPickedOrTypedPoint), a typed text that is no point named and the
// prompt asked again. True with the point; false for any other answer, which `answer` holds.
#pragma once

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/point_answer.h"

namespace sys {

// GetPoint, the jig (null: none) previewing at the cursor.
template <class Point>
bool AskPoint(Editor& editor, const wchar_t* prompt, DrawJig* jig, PromptPointResult& answer, Point* point) {
    return AskPickedOrTypedPoint(
        prompt, [&](PromptPointResult& r, const wchar_t* text) { editor.GetPoint(r, text, jig); }, answer, point);
}

// GetPointFrom, a rubber line from the base point.
template <class Point>
bool AskPointFrom(Editor& editor, const wchar_t* prompt, const Point3d* base, PromptPointResult& answer,
                  Point* point) {
    return AskPickedOrTypedPoint(
        prompt, [&](PromptPointResult& r, const wchar_t* text) { editor.GetPointFrom(r, text, base); }, answer,
        point);
}

// GetPointPlain, without a preview.
template <class Point>
bool AskPointPlain(Editor& editor, const wchar_t* prompt, PromptPointResult& answer, Point* point) {
    return AskPickedOrTypedPoint(
        prompt, [&](PromptPointResult& r, const wchar_t* text) { editor.GetPointPlain(r, text); }, answer, point);
}

} // namespace sys
