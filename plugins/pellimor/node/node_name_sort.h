// The order of the node library's drawings by name or by elevation: the building's names
// share a naming pattern (a separator with the number before or after it), by which each
// name splits into a text part and a number part.
#pragma once

#include <string>
#include <vector>

namespace pellimor {

// An optional opening bracket ( [ 【, an optional sign, digits with an optional fraction
// (or a fraction alone), an optional closing bracket ) ] 】; the whole text.
bool IsNumberText(const std::wstring& text);

struct NodeNamePattern {
    std::wstring separator; // empty: the number is a prefix of the name
    bool numberFirst = true;
};

NodeNamePattern FindNamePattern(const std::vector<std::wstring>& names);

struct NodeSortKey {
    std::wstring text;
    std::wstring number;
};

NodeSortKey SplitNodeName(const std::wstring& name, const NodeNamePattern& pattern);

enum class NodeSortMode { kByName = 0, kByElevation = 1 };

bool CompareNodeSortKeys(const NodeSortKey& a, const NodeSortKey& b, NodeSortMode mode);

// The indices of the names in their sorted order (a stable sort).
std::vector<int> SortNodeNames(const std::vector<std::wstring>& names, NodeSortMode mode);

} // namespace pellimor
