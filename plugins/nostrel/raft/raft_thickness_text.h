// RaftThicknessFromText: the raft's thickness as its 板厚 row and its text in the view take it.
#pragma once

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

// The number at the start of the text, cut to whole millimetres and held to 100..20000: 50
// gives a raft of 100, 25000 one of 20000.
inline int RaftThicknessFromText(const wchar_t* text) {
    return sys::ReadTypedWhole(text, 100, 20000);
}

} // namespace nostrel
