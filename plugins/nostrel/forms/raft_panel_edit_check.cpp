#include "plugins/nostrel/forms/raft_panel_edit_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>

#include "tolvek/sys/prompt/typed_leading_number.h"

#include "plugins/nostrel/raft/spec_pair.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace nostrel {

namespace {

constexpr std::size_t kMaxBoxText = 255;
// The box shows notations with the grade as a letter, and the letters that read back are
// 'A' to 'I'. A higher grade ("%%139", or the symbol font's character in a hostile file)
// would be shown as a letter that names nothing when the box or the file is read again: it
// counts as no notation.
constexpr int kLastLetterGrade = L'I' - L'A' + 1;

// The box's text as the checks see it: leading blanks dropped, at most 255 characters.
std::wstring Trimmed(const wchar_t* text) {
    if (text == nullptr) return {};
    std::wstring s(text, wcsnlen(text, kMaxBoxText));
    const std::size_t first = s.find_first_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : s.substr(first);
}

bool ShownAsLetter(const sys::RebarSpacingSpec& spec) {
    return spec.IsValid() && spec.Spec().grade <= kLastLetterGrade;
}
bool ShownAsLetter(const sys::RebarAltSpacingSpec& spec) {
    return IsValidAltSpec(spec) && spec.Spec().grade <= kLastLetterGrade;
}

std::wstring AltSpecText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// A run of decimal digits from p, every digit the count's; a run beyond what an int holds is
// held there. p ends past the run.
long long DigitRun(const wchar_t*& p) {
    long long n = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
        n = std::min<long long>(n * 10 + (*p - L'0'), std::numeric_limits<std::int32_t>::max());
    return n;
}

// The number cut to a whole number whatever its sign, held to low..high.
int AbsoluteWhole(const wchar_t* text, int low, int high) {
    const double whole = std::fabs(std::trunc(sys::ReadTypedDecimal(Trimmed(text).c_str())));
    return static_cast<int>(std::clamp(whole, static_cast<double>(low), static_cast<double>(high)));
}

} // namespace

std::wstring CheckThicknessText(const wchar_t* text) {
    return std::to_wstring(AbsoluteWhole(text, 50, 65000));
}

std::wstring CheckElevationText(const wchar_t* text) {
    return std::to_wstring(sys::ReadTypedWhole(Trimmed(text).c_str()));
}

std::wstring CheckPitDepthText(const wchar_t* text) {
    return std::to_wstring(AbsoluteWhole(text, 100, 65000));
}

std::wstring CheckPitAngleText(const wchar_t* text) {
    return std::to_wstring(sys::ReadTypedWhole(Trimmed(text).c_str(), 20, 90));
}

std::wstring CheckBarPairText(const wchar_t* text) {
    const std::wstring s = Trimmed(text);
    sys::RebarAltSpacingSpec x, y;
    ParseSpecPair(s.c_str(), &x, &y);
    if (!ShownAsLetter(x)) x.Clear();
    if (!ShownAsLetter(y)) y.Clear();
    return FormatSpecPair(x, y);
}

std::wstring CheckMiddleBarsText(const wchar_t* text) {
    const std::wstring s = Trimmed(text);
    sys::RebarSpacingSpec spec;
    const wchar_t* after = spec.ParsePrefix(s.c_str(), nullptr);
    if (after == nullptr || !ShownAsLetter(spec)) return {};
    long long count = 1;
    if (*after == L'*' || *after == L'x' || *after == L'X') {
        const wchar_t* digits = after + 1;
        if (*digits >= L'0' && *digits <= L'9') count = DigitRun(digits);
    }
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return std::wstring(buffer) + L"*" + std::to_wstring(count);
}

std::wstring CheckMouthBarsText(const wchar_t* text) {
    const std::wstring s = Trimmed(text);
    sys::RebarSpacingSpec spec;
    if (spec.ParsePrefix(s.c_str(), nullptr) == nullptr || !ShownAsLetter(spec)) return {};
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::wstring CheckAddBarSpecText(const wchar_t* text) {
    const std::wstring s = Trimmed(text);
    const wchar_t* rest = s.c_str();
    const long long count = DigitRun(rest);
    sys::RebarAltSpacingSpec spec;
    if (spec.ParsePrefix(rest, nullptr) == nullptr || !ShownAsLetter(spec)) return {};
    return (count > 0 ? std::to_wstring(count) : std::wstring()) + AltSpecText(spec);
}

} // namespace nostrel
