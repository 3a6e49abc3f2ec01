// The filters of the open and save dialogs: reading OPENFILENAMEW's filter list and matching
// names against wildcard patterns. Internal to the layer.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::dialogs {

struct FileFilter {
    std::wstring description;
    std::vector<std::wstring> patterns; // "*.dwg", "*.png" ... (split at ';', blanks trimmed)
};

// Reads pairs of 0-terminated texts (description, patterns) up to an empty text. A
// description without patterns ends the list. At most kMaxFilterChars characters are read.
constexpr std::size_t kMaxFilterChars = 32768;
PLATFORM_API std::vector<FileFilter> ReadFilterList(LPCWSTR list); // exported for the tests

// Whether a file name matches a pattern: '*' any run of characters, '?' one character,
// letters compared without case. "*.*" matches every name, with or without a dot.
PLATFORM_API bool MatchesPattern(const std::wstring& name,
                                 const std::wstring& pattern); // exported for the tests
bool MatchesAny(const std::wstring& name, const std::vector<std::wstring>& patterns);

// Patterns typed in the name field ("*.txt;*.md").
std::vector<std::wstring> SplitPatterns(const std::wstring& text);

} // namespace platform::dialogs
