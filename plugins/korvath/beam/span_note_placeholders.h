// The grey words a span shows where its top, bottom or support note is empty; the plan and
// the rebar editor's sketch show the same ones, so the user knows one empty note in both.
#pragma once

namespace korvath {

inline constexpr const wchar_t* kTopPlaceholder = L"上中原位";
inline constexpr const wchar_t* kBottomPlaceholder = L"下中原位";
inline constexpr const wchar_t* kSupportPlaceholder = L"支座原位";

} // namespace korvath
