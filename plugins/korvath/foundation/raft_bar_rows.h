// AddRaftBarRows and ApplyRaftBarRow: the two rows of a foundation member that say whether the
// raft's bottom and top bars run through the member ("连通") or stop at it ("断开"). Every
// member whose parameter record holds the two flags shows and takes them the same way.
#pragma once

#include <string>

#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

inline constexpr const wchar_t* kRaftBarsThrough = L"连通";
inline constexpr const wchar_t* kRaftBarsBroken = L"断开";

template <typename Params>
void AddRaftBarRows(sys::EntityPropertyList* list, const wchar_t* category, const Params& params) {
    sys::AddTextRow(list, category, L"筏板底筋",
                    params.RaftBottomBarsBroken() ? kRaftBarsBroken : kRaftBarsThrough, L"下拉选择",
                    L"连通\n断开\n");
    sys::AddTextRow(list, category, L"筏板面筋",
                    params.RaftTopBarsBroken() ? kRaftBarsBroken : kRaftBarsThrough, L"下拉选择",
                    L"连通\n断开\n");
}

// True when the row is one of the two; any text but "断开" lets the bars run through.
template <typename Params>
bool ApplyRaftBarRow(const wchar_t* name, const std::wstring& text, Params& params) {
    if (sys::RowIs(name, L"筏板底筋")) {
        params.SetRaftBottomBarsBroken(text == kRaftBarsBroken);
        return true;
    }
    if (sys::RowIs(name, L"筏板面筋")) {
        params.SetRaftTopBarsBroken(text == kRaftBarsBroken);
        return true;
    }
    return false;
}

} // namespace korvath
