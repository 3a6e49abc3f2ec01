// The pick of the imported drawing's lines and polylines from which the raft and pit outline
// commands chain a closed outline, and the filters of the drawing items the panel's commands
// take.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/outline_chain.h"

namespace sys {
class CadEntity;
class Editor;
class PromptCadEntitysResult;
} // namespace sys

namespace nostrel {

// "line" and "poly" items.
bool IsLineOrPolyline(sys::CadEntity* item);
// "text" items.
bool TextEntityFilter(sys::CadEntity* item);

// The plan segments of the result's lines and polylines (each polyline edge between distinct
// vertices, its closing edge too), in floor coordinates, appended.
void CollectCadSegments(const sys::PromptCadEntitysResult& result, std::vector<OutlineSegment>& segments);
// Asks for lines and polylines of the drawing ("请选择线段" without a prompt of the caller's);
// their segments are appended when the selection is accepted.
void PickOutlineSegments(sys::Editor& editor, std::vector<OutlineSegment>& segments, const wchar_t* prompt);

} // namespace nostrel
