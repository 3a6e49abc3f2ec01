// What the rebar editor's bar commands make of the texts typed at their prompts: hook lengths
// ("弯钩"), the remembered dowel length text ("插筋"), the two staggered stub lengths ("桩长")
// and the extension length ("延伸"), and the prompts that show the remembered texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellimor {

// The hook expression evaluated with d, rounded to the nearest whole number with halves
// upward (so -300 stays -300); none when it cannot be evaluated.
std::optional<std::int32_t> EditorHookValue(const std::wstring& expression, int d);
// A top end given a hook value: 0 is a straight end (0xFFFF), any other value the hook.
std::int32_t TopEndMarkOfHook(std::int32_t value);

// "选择钢筋,弯钩<text>" and "选择钢筋,插筋长度<text>": the remembered text shown whole,
// however long it is.
std::wstring HookPrompt(const std::wstring& hookText);
std::wstring DowelPrompt(const std::wstring& dowelText);
// A typed dowel text as it is remembered: letters below 128 upper-cased.
std::wstring DowelTextOf(const std::wstring& typed);

// The stub lengths typed at "桩长": the first run of digits becomes first, each later one
// second (the last wins); a text without digits keeps both.
void ReadStubLengths(const std::wstring& typed, std::int32_t& first, std::int32_t& second);
// The stub of the i-th of n selected bars: the last takes first, the one before it second,
// and so on backwards, so that neighbouring joints are staggered.
std::int32_t StaggeredStubLength(std::size_t i, std::size_t n, std::int32_t first, std::int32_t second);

// The extension length typed at "延伸": its leading integer (decimal, optional sign), 0 when
// the text does not start with one.
std::int32_t ReadExtendLength(const std::wstring& typed);

} // namespace pellimor
