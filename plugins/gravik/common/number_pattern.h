// A numbering pattern as typed ("B1+#"): prefix, start number, increment marks ("+", "++",
// "+?") and suffix.
#pragma once

#include <string>

namespace gravik {

struct NumberPattern {
    std::wstring whole, prefix, marks, suffix;
};

// The start number, 0 when the text has no "+" after its first character or does not match
// (only the whole text is set then), −1 for an empty text (the prompt "?没有起始编号" shown,
// the pattern untouched).
int ParseNumberPattern(const std::wstring& text, NumberPattern& pattern);

} // namespace gravik
