// kRaftThickness: the raft's thickness as its 板厚 row and its text in the view take it.
#pragma once

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

// Refused outside its range, never limited to it: 50 is no raft of 100.
inline constexpr ui::NumberField kRaftThickness{L"板厚(mm)", 100.0, 20000.0, 0, L"mm"};

} // namespace nostrel
