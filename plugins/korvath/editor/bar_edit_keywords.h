// What the user types at the prompts of the joint, keep-out-of-supports and anchorage
// commands, and the prompts those commands show.
#pragma once

#include <optional>
#include <string>

namespace korvath {

// Joint kinds: 0 automatic, 1 lap, 2 sleeve, 3 reverse-thread sleeve, 4 butt weld, 5 single-
// side weld, 6 double-side weld. A length of -1 (or 0) is taken from the rules.
struct JointChoice {
    int kind = 0;
    int length = -1;
};

// A typed text first may change the kind ("a", "d", "t", "f", "dh", "dm", "sm", either case),
// then the length: a whole number above 0 sets it, 0 keeps it, no number makes it automatic.
void ApplyJointText(const std::wstring& text, JointChoice& choice);
std::wstring JointPrompt(const JointChoice& choice);

// The cut rule of "不伸入": an empty text gives the default "0.1L" back.
inline constexpr const wchar_t* kDefaultCutRule = L"0.1L";
std::wstring CutRuleFromText(const std::wstring& text);

// Where a row keeps its bar in one span for the rule distance t: (start + t, end - t), none
// when the span has no room left or the row does not cross it.
struct KeptPiece {
    double start = 0;
    double end = 0;
};
std::optional<KeptPiece> KeptInSpan(double rowStart, double rowEnd, double spanStart, double spanEnd, double t);

// The anchorage command's keyword: "w150" a hook of 150, "z35d" straight 35 diameters; a
// text starting with "0", or one letter alone, sets none.
struct AnchorageKeyword {
    bool hook = false;
    std::wstring formula; // the text after the letter
};
std::optional<AnchorageKeyword> AnchorageKeywordFromText(const std::wstring& text);
std::wstring AnchoragePrompt(const std::wstring& keywordText);

} // namespace korvath
