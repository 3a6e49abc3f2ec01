/*
 * Pure functions that format and measure one row's values, and the checks that turn typed cell
 * text into stored values. The formatting side treats fewer than 2 sets as no sets, so 0 and 1
 * give the same result. The Edit functions write their output just before returning true, so a
 * refused text leaves the old value in place.
 */
#include "host/print/print_row_texts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace host::print {
namespace {

// Arguments the format does not use are ignored, so one helper serves one to three numbers; three
// ints with two stars need at most 35 characters of the 64.
std::wstring Format(const wchar_t* format, int a, int b, int c = 0) {
    wchar_t buf[64];
    std::swprintf(buf, 64, format, a, b, c);
    return buf;
}

constexpr std::int64_t kLeastDiameter = 1, kMostDiameter = 99;

} // namespace

// Count 10, 2 sets and 3 pieces give "10*2*3"; without sets it is "10*3". A single piece gives no
// text even when there are sets.
std::wstring PiecesText(int count, int sets, int pieceCount) {
    if (pieceCount < 2) return {};
    if (sets < 2) return Format(L"%d*%d", count, pieceCount);
    return Format(L"%d*%d*%d", count, sets, pieceCount);
}

// Count 10 and 3 pieces give "30"; with 2 sets it is "10*6", the sets going into the second
// factor.
std::wstring TotalBarsText(int count, int sets, int pieceCount) {
    if (sets < 2) return Format(L"%d", pieceCount * count, 0);
    return Format(L"%d*%d", count, pieceCount * sets);
}

// For 10 mm, 1000 mm, 10 bars and 2 pieces: 100 × 0.00617 × 1000 × 10 × 2 / 1000 = 12.34 kg.
double RowWeight(double diameterMm, double lengthMm, int count, int sets, int pieceCount) {
    double weight = diameterMm * diameterMm * 0.00617 * lengthMm * count;
    if (sets > 1) weight *= sets;
    return weight * pieceCount / 1000.0;
}

std::wstring RowWeightText(double diameterMm, double lengthMm, int count, int sets, int pieceCount) {
    if (lengthMm == 0) return {};
    wchar_t buf[sys::kFormatNumberBufferSize];
    sys::FormatNumber(RowWeight(diameterMm, lengthMm, count, sets, pieceCount), 3, buf);
    return buf;
}

// The added 8 shows only from 43 up, which gives 51; anything asked below that ends at the least
// height of 50.
int SketchRowHeight(int asked) { return std::max(asked > 37 ? asked + 8 : asked, 50); }

int LayoutRowHeight(double drawingHeight) {
    return static_cast<int>(std::lround(std::clamp(drawingHeight, 100.0, 400.0)));
}

std::wstring MemberHeaderText(const wchar_t* displayName, const wchar_t* slabBarName, const std::wstring& label,
                              const std::wstring& categoryText, int pieceCount) {
    const std::wstring name = displayName ? displayName : L"";
    std::wstring text;
    // The first character decides here, so any name starting with 板 gets the prefix.
    if (!name.empty() && name[0] == L'板') text = std::wstring(slabBarName ? slabBarName : L"") + L"  ";
    text += label;
    if (!categoryText.empty()) {
        if (categoryText[0] == L'&') {
            // A shared group: the member's kind (after a colon inside its name) and the group.
            std::wstring kind = name;
            // A colon at the very start or end leaves the whole name. Name "A:B" with category
            // "&01xG" gives "B G", without the label or the piece count.
            const auto p = name.find(L':');
            if (p != std::wstring::npos && p != 0 && p + 1 != name.size()) kind = name.substr(p + 1);
            return kind + L" " + (categoryText.size() > 4 ? categoryText.substr(4) : std::wstring());
        }
        text += L" " + categoryText;
    }
    if (pieceCount > 1) text += L"(" + std::to_wstring(pieceCount) + L"个)";
    return text;
}

// The readings are tried in order: the full text, a first letter, a leading number. Parsing goes
// into a local so that a failed attempt does not spoil the value. A letter changes the grade alone
// ("c" sets 3) and a number the diameter alone.
bool EditStoredGradeDiameter(const std::wstring& text, sys::GradeDiameter& value) {
    sys::GradeDiameter parsed;
    if (!text.empty() && parsed.Parse(text.c_str()) && parsed.IsValid()) {
        value = parsed;
        return true;
    }
    if (!text.empty()) {
        const wchar_t c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[0])));
        if (c >= L'a' && c <= L'j') {
            value.grade = static_cast<std::uint8_t>(c - L'a' + 1);
            return true;
        }
    }
    const std::int64_t diameter = sys::ReadTypedLeadingInteger(text);
    if (diameter < kLeastDiameter || diameter > kMostDiameter) return false;
    value.diameter = static_cast<std::uint8_t>(diameter);
    return true;
}

bool EditStoredCount(const std::wstring& text, int& count) {
    // The stored count is an int: one beyond it would wrap, and is refused too.
    const std::int64_t typed = sys::ReadTypedLeadingInteger(text);
    if (typed < 1 || typed > INT32_MAX) return false;
    count = static_cast<int>(typed);
    return true;
}

} // namespace host::print
