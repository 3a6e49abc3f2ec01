// ADDREBARSPLIT: one raft rebar object split across its bars into two; the first keeps the
// typed number of bars (half without a number), a new object takes the rest.
#pragma once

#include <string>

namespace sys {
class Database;
class Editor;
} // namespace sys

namespace nostrel {

class ZrdAddRebar;

void RaftRebarSplitCommand();
// The command's work once the document is known; whether an object was split.
bool RunRaftRebarSplit(sys::Editor& editor, sys::Database& database);
// first keeps bars 0..count − 1, second (a new object) gets the rest; count 0 halves. False,
// nothing changed, for a count below 1 or not below the bar count.
bool SplitRaftRebar(ZrdAddRebar& first, ZrdAddRebar& second, int count);
// "输入分割数量[对半]" for 0, else with the count.
std::wstring SplitPrompt(int count);

} // namespace nostrel
