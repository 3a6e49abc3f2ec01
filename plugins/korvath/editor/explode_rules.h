// The rules of exploding a bar row: which bars move to the new row, where a row exploded
// from a plan view goes, and the command's prompts.
#pragma once

#include <string>
#include <vector>

namespace korvath {

// The indexes of the bars that move out of a row of n bars for a count k (0 = 平分, half):
// 0, step, 2 step ... k entries, step = n / 2 for k = 1, else n / k. A count that would take
// every bar or repeat one is held to n - 1 bars; a row of one bar gives nothing.
std::vector<int> ExplodeBarIndexes(int n, int count);

// A bar exploded from its plan view becomes a row this far below its row.
inline constexpr int kExplodedPlanViewDrop = 400;

std::wstring ExplodePickPrompt(bool reverseJoints);
std::wstring ExplodePlacePrompt(bool reverseJoints, int count);

// The count typed at the place prompt: the whole part of the number at its start, 0 (平分) for a
// text that does not start with one; a negative count ends the command.
int ExplodeCountFromText(const std::wstring& text);

} // namespace korvath
