// The point prompts of commands that read a pick and nothing else: a typed text, coordinates
// too, gives no point, and the command reads it as its own prompt does (most end).
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class DrawJig;
class Editor;
class PromptPointResult;
} // namespace sys

namespace korvath {

// The point of a pick (status 1), in plan or as picked; false, and nothing written, for any
// other answer.
bool PickedPoint(const sys::PromptPointResult& answer, sys::Point2d* point);
bool PickedPoint(const sys::PromptPointResult& answer, sys::Point3d* point);

// GetPoint, the jig (null: none) previewing at the cursor; GetPointPlain, without a preview.
// True with the picked point; false for any other answer, which `answer` holds.
bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point2d* point);
bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point3d* point);
bool AskPickedPointPlain(sys::Editor& editor, const wchar_t* prompt, sys::PromptPointResult& answer,
                         sys::Point2d* point);
// GetPointFrom, a rubber line from the base point; the point as picked.
bool AskPickedPointFrom(sys::Editor& editor, const wchar_t* prompt, const sys::Point3d* base,
                        sys::PromptPointResult& answer, sys::Point3d* point);

} // namespace korvath
