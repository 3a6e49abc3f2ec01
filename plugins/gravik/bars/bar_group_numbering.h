// Numbering the slab rebar groups of one kind: the order they are numbered in (thicker, then
// longer bars first) and which of them share a number (equal bars), with a length rounding step
// per kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravik {

class ZSteel;

bool SortsBefore(const ZSteel& a, const ZSteel& b, int step);
bool SameNumber(const ZSteel& a, const ZSteel& b, int step);
// prefix + (base + counter) + suffix for the first group, the same text for every following
// group that may share it, the next number otherwise; the counter then moves past the last.
void AssignNumbers(const std::vector<ZSteel*>& sorted, const std::wstring& prefix, const std::wstring& suffix,
                   int base, int* counter, int step);

} // namespace gravik
