// The names "ADDTONG" gives the concrete solids of one run: a "++" counter names them all
// alike and moves on once, its numbers written without leading zeros (JC01++ names them JC1
// and leaves JC2++); a "+" counter names each in turn ("JCTong1+" gives JCTong1, JCTong2,
// JCTong3 and leaves JCTong4+).
#pragma once

#include <string>
#include <vector>

namespace nostrel {

// The pattern is cut to the working length first and left with its counters moved on.
std::vector<std::wstring> NameConcreteSolids(std::wstring& pattern, std::size_t count);

} // namespace nostrel
