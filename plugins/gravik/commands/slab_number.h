// The number counter of the slab layout: the digits just before the pattern's first "+"
// count up by one with every slab made ("B1+#" numbers B1# and moves on to "B2+#"). A pattern
// without "+", or one that begins with it, never changes.
#pragma once

#include <string>

namespace gravik {

// The pattern after the one given.
std::wstring NextSlabNumberPattern(const std::wstring& pattern);

// Stores the next pattern as the layout settings' numberPattern and shows it in the layout
// panel's number box when the panel has told where (SetSlabNumberShown).
void AdvanceSlabNumber(const std::wstring& pattern);

// Shows the pattern in the layout panel's number box when the panel has told where.
void ShowSlabNumber(const std::wstring& pattern);

// Called with every new pattern; the layout panel sets it while its window exists.
using SlabNumberShown = void (*)(const std::wstring& pattern);
void SetSlabNumberShown(SlabNumberShown shown);

} // namespace gravik
