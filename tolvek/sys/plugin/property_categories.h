// The categories under which the members' property lists group their rows: the panel shows
// one heading a category, so that every module's members group the same rows alike.
#pragma once

namespace sys {

// The member's own rows: its type, number, levels, sizes and concrete.
inline constexpr const wchar_t* kMemberCategory = L"构件";
// The rows of the bars that the member carries.
inline constexpr const wchar_t* kBarsCategory = L"配筋";

} // namespace sys
