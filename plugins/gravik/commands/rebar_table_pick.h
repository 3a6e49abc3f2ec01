// 拾取配筋表: the slab rebar table drawn on the plan, picked as texts, becomes rows of the current
// floor's rebar table (编号 → 配筋): texts are grouped into rows by their height, each row read
// from left to right into a label and its value.
#pragma once

#include <string>
#include <vector>

namespace gravik {

void PickRebarTable();

// One row's texts, left to right: a label (a bare number below 300 is one too), up to two
// notations and up to two lengths; the value stays empty without a notation of more than 4
// characters.
void ParseTableRow(const std::vector<std::wstring>& texts, std::wstring& label, std::wstring& value);

} // namespace gravik
