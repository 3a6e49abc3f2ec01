#include "plugins/zelmont/beam/beam_form_section.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "plugins/zelmont/beam/notation_text.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/text/typed_number.h"

namespace zelmont {

namespace {

constexpr std::size_t kTextCapacity = 255;

// A side of a section: two digits at least, and what 16 bits hold.
constexpr ui::NumberField kSideField{L"截面", 10.0, 65535.0, 0, nullptr};

// A top offset: metres to the millimetre, as far as the int32 millimetres reach clear of the
// two markers.
constexpr ui::NumberField kTopField{L"顶标高", -2147483.646, 2147483.646, 3, nullptr};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsNameCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || IsDigit(c) || c == L'-' || c == L'—' ||
           c == L'_';
}

// The signed number a top offset is read from at text: the sign, the whole digits, a point and
// every decimal after it.
std::wstring TopNumberAt(const wchar_t* text) {
    std::size_t end = 1;
    while (IsDigit(text[end]))
        ++end;
    if (text[end] == L'.') {
        ++end;
        while (IsDigit(text[end]))
            ++end;
    }
    return std::wstring(text, end);
}

// A sign that starts a word of the rest is a top offset: "(-0.050)", " +0.5". One inside a
// word joins bars, as in "2C25+2C12", and is no top (it raised the beam 2 m).
bool StartsTopOffset(const std::wstring& text, std::size_t i) {
    if (text[i] != L'+' && text[i] != L'-') return false;
    if (i == 0) return true;
    const wchar_t before = text[i - 1];
    return before == L' ' || before == L'\u3000' || before == L'(' || before == L'（' || before == L'\n' ||
           before == L'\r' || before == L'\t';
}

// The top offset a notation's rest holds, where the reading finds it, checked by the rule.
NotationNumbers CheckedTop(const std::wstring& rest) {
    NotationNumbers checked;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!StartsTopOffset(rest, i)) continue;
        const ui::TypedNumber top = ui::ReadTypedNumber(kTopField, TopNumberAt(rest.c_str() + i));
        checked.taken = top.taken;
        checked.message = top.message;
        return checked;
    }
    checked.taken = true;
    return checked;
}

// Each side of a size as read ("300x600/500"), checked by the rule; empty when all hold.
std::wstring SideRefusal(const std::wstring& size) {
    std::size_t start = 0;
    while (start < size.size()) {
        const std::size_t end = size.find_first_of(L"x/", start);
        const std::wstring side = size.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        const ui::TypedNumber read = ui::ReadTypedNumber(kSideField, side);
        if (!read.taken) return read.message;
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return {};
}

} // namespace

void BeamFormSection::AddTopOffset(std::int32_t* value) const {
    if (HasTopOffset()) *value += topOffset;
}

int BeamFormSection::ParseSize(const wchar_t* text) {
    std::uint32_t w = 0;
    const int nw = ReadUnsignedInteger(text, &w);
    if (nw < 2 || text[nw] != L'x') return 0;
    std::uint32_t h = 0;
    const int nh = ReadUnsignedInteger(text + nw + 1, &h);
    if (nh < 2) return 0;
    int read = nw + 1 + nh;
    std::uint32_t e = 0;
    if (text[read] == L'/') {
        const int ne = ReadUnsignedInteger(text + read + 1, &e);
        if (ne >= 2) {
            read += 1 + ne;
        } else {
            e = 0;
        }
    }
    width = static_cast<std::uint16_t>(w);
    height = static_cast<std::uint16_t>(h);
    endHeight = static_cast<std::uint16_t>(e);
    return read;
}

int BeamFormSection::ParseTopOffset(const wchar_t* text) {
    if (text[0] != L'+' && text[0] != L'-') return 0;
    const std::wstring number = TopNumberAt(text);
    const ui::TypedNumber read = ui::ReadTypedNumber(kTopField, number);
    // A sign with no digit after it reads as no offset; finer than the millimetre, the offset is
    // rounded to it.
    long long value = 0;
    if (read.taken) {
        value = std::llround(read.value * 1000.0);
    } else if (number.find_first_of(L"0123456789") != std::wstring::npos) {
        // Offsets beyond the 32-bit range are no real beam; from a drawing's text they stop at
        // its ends, clear of the two marker values (a typed one is refused before it is read).
        value = number[0] == L'-' ? INT32_MIN + 1LL : INT32_MAX - 1LL;
    }
    topOffset = value == 0 ? kTopUnset : static_cast<std::int32_t>(value);
    return static_cast<int>(number.size());
}

void BeamFormSection::ParseText(const wchar_t* text) {
    std::wstring copy = NormalisedCopy(text);
    TakeSize(copy, this);
    TakeTopOffset(copy, this);
}

std::wstring BeamFormSection::SizeText() const {
    if (IsEmpty()) return {};
    std::wstring s = std::to_wstring(width) + L"x" + std::to_wstring(height);
    if (endHeight != 0) s += L"/" + std::to_wstring(endHeight);
    return s;
}

std::wstring BeamFormSection::Format(int option) const {
    std::wstring s;
    if (option == 0 || option == 1) s = SizeText();
    if ((option == 0 || option == 2) && HasTopOffset() && topOffset != 0) s += FormatTopOffsetText(topOffset);
    return s;
}

std::wstring SectionTextRefusal(const wchar_t* text) {
    const ui::NumberField& kSide = kSideField;
    std::wstring copy = NormalisedCopy(text);
    std::erase_if(copy, [](wchar_t c) { return c == L' ' || c == L'\u3000'; });
    static const std::wregex kSectionText(
        L"(?:(\\d+)x(\\d+)(?:/(\\d+))?)?(?:\\(?[+-](?:\\d+(?:\\.\\d{0,3})?|\\.\\d{1,3})\\)?)?");
    std::wsmatch match;
    if (copy.empty() || !std::regex_match(copy, match, kSectionText)) {
        std::wstring typed = text != nullptr ? text : L"";
        return L"截面 “" + typed + L"” 不是截面，请输入 宽x高 或 宽x高/高（各为 10～65535 的整数），可带顶标高如 +0.5";
    }
    for (int group = 1; group <= 3; ++group) {
        if (!match[group].matched) continue;
        const ui::TypedNumber side = ui::ReadTypedNumber(kSide, match[group].str());
        if (!side.taken) return side.message;
    }
    return {};
}

std::wstring SpanSectionTextRefusal(const wchar_t* text) {
    const std::wstring copy = NormalisedCopy(text);
    if (copy.find_first_not_of(L' ') == std::wstring::npos) return {};
    // The size the reading finds: the first run of two digits or more, an x and two digits or
    // more, then an optional "/" and two digits or more.
    static const std::wregex kSize(L"(\\d{2,})x(\\d{2,})(?:/(\\d{2,}))?");
    std::wsmatch match;
    if (!std::regex_search(copy, match, kSize)) {
        const std::wstring typed = text != nullptr ? text : L"";
        return L"截面 “" + typed + L"” 不是截面，请输入 宽x高 或 宽x高/高（各为 10～65535 的整数），可带顶标高如 +0.5";
    }
    for (int group = 1; group <= 3; ++group) {
        if (!match[group].matched) continue;
        const ui::TypedNumber side = ui::ReadTypedNumber(kSideField, match[group].str());
        if (!side.taken) return side.message;
    }
    return {};
}

NotationNumbers CheckSpanSectionText(const wchar_t* text) {
    NotationNumbers checked;
    checked.message = SpanSectionTextRefusal(text);
    if (!checked.message.empty()) return checked;
    std::wstring rest = NormalisedCopy(text);
    BeamFormSection scratch;
    TakeSize(rest, &scratch);
    return CheckedTop(rest);
}

NotationNumbers CheckNotationNumbers(const wchar_t* text) {
    std::wstring rest = NormalisedCopy(text);
    BeamFormSection scratch;
    std::wstring size;
    if (TakeSize(rest, &scratch, &size)) {
        if (std::wstring refusal = SideRefusal(size); !refusal.empty()) return {false, refusal};
    }
    std::wstring name;
    TakeName(rest, &name);
    return CheckedTop(rest);
}

SpanTopText ReadSpanTopText(const wchar_t* text) {
    SpanTopText result;
    const std::wstring copy = NormalisedCopy(text);
    if (copy.find_first_not_of(L' ') == std::wstring::npos) {
        result.taken = true;
        return result;
    }
    const ui::NumberField& kTop = kTopField;
    std::wstring number;
    const std::size_t sign = copy.find_first_of(L"+-");
    if (sign != std::wstring::npos) {
        std::size_t end = sign + 1;
        while (end < copy.size() && IsDigit(copy[end])) ++end;
        if (end < copy.size() && copy[end] == L'.') {
            ++end;
            while (end < copy.size() && IsDigit(copy[end])) ++end;
        }
        number = copy.substr(sign, end - sign);
    } else {
        number = copy;
        if (number.size() >= 2 && number.front() == L'(' && number.back() == L')')
            number = number.substr(1, number.size() - 2);
    }
    ui::TypedNumber read = ui::ReadTypedNumber(kTop, number);
    if (!read.taken && read.message.find(L" 不在 ") == std::wstring::npos) {
        // No number: what is quoted back is what was typed, not the part of it looked at.
        read.message = ui::ReadTypedNumber(kTop, text != nullptr ? text : L"").message;
    }
    result.taken = read.taken;
    result.message = read.message;
    if (read.taken) {
        const long long millimetres = std::llround(read.value * 1000.0);
        result.offset = millimetres == 0 ? kTopUnset : static_cast<std::int32_t>(millimetres);
    }
    return result;
}

std::wstring NormalisedCopy(const wchar_t* text) {
    std::wstring copy = text != nullptr ? std::wstring(text) : std::wstring();
    if (copy.size() > kTextCapacity) copy.resize(kTextCapacity);
    copy.push_back(L'\0');
    const int length = NormaliseNotationText(copy.data());
    copy.resize(static_cast<std::size_t>(length));
    return copy;
}

bool TakeSize(std::wstring& text, BeamFormSection* section, std::wstring* sizeText) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int read = section->ParseSize(text.c_str() + i);
        if (read == 0) continue;
        if (sizeText != nullptr) *sizeText = text.substr(i, static_cast<std::size_t>(read));
        std::size_t blank = static_cast<std::size_t>(read);
        if (i + blank < text.size()) ++blank;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), blank, L' ');
        return true;
    }
    return false;
}

void TakeName(std::wstring& text, std::wstring* name) {
    name->clear();
    const std::size_t l = text.find_first_of(L"Ll");
    if (l == std::wstring::npos) return;
    std::size_t first = l;
    while (first > 0 && IsNameCharacter(text[first - 1]))
        --first;
    std::size_t last = l + 1;
    while (last < text.size() && IsNameCharacter(text[last]))
        ++last;
    *name = text.substr(first, last - first);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(first), text.begin() + static_cast<std::ptrdiff_t>(last),
              L' ');
}

bool TakeTopOffset(const std::wstring& text, BeamFormSection* section) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsTopOffset(text, i) && section->ParseTopOffset(text.c_str() + i) != 0) return true;
    }
    return false;
}

std::wstring FormatTopOffsetText(std::int32_t offset) {
    wchar_t number[sys::kFormatNumberBufferSize];
    sys::FormatNumber(offset / 1000.0, 3, number);
    std::wstring s = L"(";
    if (offset > 0) s += L"+";
    s += number;
    s += L")";
    return s;
}

} // namespace zelmont
