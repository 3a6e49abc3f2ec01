// The imported drawing's items as the beam drawing commands read them: the prompt filters
// for lines and texts, the annotation text of picked texts, and the drawing's lines as plan
// segments.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/segment2d.h"

namespace sys {
class CadEntity;
class PromptCadEntitysResult;
} // namespace sys

namespace korvath {

// The most characters one text item gives the joined text, its "\r\n" counted.
inline constexpr std::size_t kJoinedTextCapacity = 600;

// "line" and "poly" items.
bool IsDrawingLineEntity(sys::CadEntity* item);
// "text" items.
bool IsDrawingTextEntity(sys::CadEntity* item);
// "line", "poly" or "text" items: the edges and the texts of a drawing.
bool IsDrawingEdgeOrTextEntity(sys::CadEntity* item);

// The text of every text item of the result, each followed by "\r\n" and cut at
// kJoinedTextCapacity characters, in result order. Returns the characters written.
int JoinCadTexts(const sys::PromptCadEntitysResult& result, std::wstring* out);

// One segment per line with distinct ends and per edge between distinct consecutive vertices
// of a polyline (its closing edge too, unless a closed polyline of two vertices would only
// run back over its one edge), taken through the result's drawing matrix.
void CollectCadSegments(const sys::PromptCadEntitysResult& result, std::vector<sys::Segment2d>* out);

} // namespace korvath
