// The point prompts of the modules' commands that read a pick and nothing else: a typed text,
// coordinates too, gives no point, and the command reads that answer as its own prompt does.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class DrawJig;
class Editor;
class PromptPointResult;

// The point of a pick (status 1), in plan or as picked; false for any other answer. Nothing is
// written for another answer, nor to a null point.
bool PickedPoint(const PromptPointResult& answer, Point2d* point);
bool PickedPoint(const PromptPointResult& answer, Point3d* point);

// GetPoint, the jig (null: none) previewing at the cursor; GetPointPlain, without a preview;
// GetPointFrom, a rubber line from the base point. True with the picked point; false for any
// other answer, which `answer` holds.
bool AskPickedPoint(Editor& editor, const wchar_t* prompt, DrawJig* jig, PromptPointResult& answer,
                    Point2d* point);
bool AskPickedPoint(Editor& editor, const wchar_t* prompt, DrawJig* jig, PromptPointResult& answer,
                    Point3d* point);
bool AskPickedPointPlain(Editor& editor, const wchar_t* prompt, PromptPointResult& answer, Point2d* point);
bool AskPickedPointPlain(Editor& editor, const wchar_t* prompt, PromptPointResult& answer, Point3d* point);
bool AskPickedPointFrom(Editor& editor, const wchar_t* prompt, const Point3d* base, PromptPointResult& answer,
                        Point3d* point);

} // namespace sys
