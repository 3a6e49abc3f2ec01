// The point prompts of the module's drawing commands, which read a pick and nothing else: a
// typed text, coordinates too, gives no point and ends the prompt as a right click does.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class DrawJig;
class Editor;
class PromptPointResult;
} // namespace sys

namespace nostrel {

// GetPoint, the jig (null: none) previewing at the cursor. True with the picked point in plan;
// false for any other answer, which `answer` holds.
bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point2d* point);
// GetPointPlain, without a preview; the point as picked.
bool AskPickedPointPlain(sys::Editor& editor, const wchar_t* prompt, sys::PromptPointResult& answer,
                         sys::Point3d* point);
// GetPointFrom, a rubber line from the base point; the point as picked.
bool AskPickedPointFrom(sys::Editor& editor, const wchar_t* prompt, const sys::Point3d* base,
                        sys::PromptPointResult& answer, sys::Point3d* point);

} // namespace nostrel
