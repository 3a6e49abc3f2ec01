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

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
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
    const long long sign = text[0] == L'-' ? -1 : 1;
    int i = 1;
    long long metres = 0;
    // At most 9 digits count, so that a long run cannot overflow; the rest is read past.
    int digits = 0;
    while (IsDigit(text[i])) {
        if (digits++ < 9) metres = metres * 10 + (text[i] - L'0');
        ++i;
    }
    long long millimetres = 0;
    if (text[i] == L'.') {
        ++i;
        int decimals = 0;
        while (decimals < 3 && IsDigit(text[i])) {
            millimetres = millimetres * 10 + (text[i] - L'0');
            ++decimals;
            ++i;
        }
        for (; decimals < 3; ++decimals)
            millimetres *= 10;
    }
    const long long value = sign * (metres * 1000 + millimetres);
    if (value == 0) {
        topOffset = kTopUnset;
    } else {
        // Offsets beyond the 32-bit range are no real beam; they stop at its ends, clear of
        // the two marker values.
        topOffset = static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN + 1LL, INT32_MAX - 1LL));
    }
    return i;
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

SpanTopText ReadSpanTopText(const wchar_t* text) {
    SpanTopText result;
    const std::wstring copy = NormalisedCopy(text);
    if (copy.find_first_not_of(L' ') == std::wstring::npos) {
        result.taken = true;
        return result;
    }
    // Metres to the millimetre, as far as the int32 millimetres reach clear of the two markers.
    constexpr ui::NumberField kTop{L"顶标高", -2147483.646, 2147483.646, 3, nullptr};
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

bool TakeSize(std::wstring& text, BeamFormSection* section) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int read = section->ParseSize(text.c_str() + i);
        if (read == 0) continue;
        std::size_t blank = static_cast<std::size_t>(read);
        if (i + blank < text.size()) ++blank;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), blank, L' ');
        return true;
    }
    return false;
}

bool TakeTopOffset(const std::wstring& text, BeamFormSection* section) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (section->ParseTopOffset(text.c_str() + i) != 0) return true;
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
