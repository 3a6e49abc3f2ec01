// The node library's own rules, apart from its window: the three built-in templates, how a
// building's list is sorted by name or by elevation, what the drawing view shows a drawing
// in, and which names a user template may be saved under.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/node/node_name_sort.h"

namespace pellimor {

class DataListEx;
class ZaoXingDaYang;

// The view's drawing mode for a node drawing.
constexpr int kNodeViewMode = 3;
constexpr int kNodeCountViewMode = 4;

// "矩形", "单侧牛腿" and "双侧牛腿", their outlines' edges offset by their path offsets.
std::vector<std::unique_ptr<ZaoXingDaYang>> BuildNodeTemplates();

// 4 for a drawing in bar-count mode, else 3.
int NodeViewModeFor(const ZaoXingDaYang& drawing);

// Reorders the list's entries by the names of their drawings (stable).
void SortNodeLibrary(DataListEx& list, NodeSortMode mode);

// A new entry of the list holding a copy of the drawing; answers the copy.
ZaoXingDaYang* AddNodeDrawingCopy(DataListEx& list, const ZaoXingDaYang& drawing);

// A user template name the template folder may take: not empty, no path separator, no "..".
bool IsValidNodeTemplateName(const std::wstring& name);

} // namespace pellimor
