#include "plugins/korvath/stripfooting/shape_basic_form_values.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

#include "plugins/korvath/notation/notation_numbers.h"

namespace korvath {

namespace {

constexpr int kMinStem = 50;
constexpr int kMinWing = 100;
constexpr int kMinBaseHeight = 100;
// A total must leave at least this much for the two wings together.
constexpr int kMinWings = 200;

std::uint16_t Field(int value) { return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF)); }

int Copy(const std::wstring& text, std::size_t room, wchar_t* out, std::size_t capacity) {
    if (out == nullptr || capacity == 0) return 0;
    const std::size_t n = std::min({text.size(), room, capacity - 1});
    std::wmemcpy(out, text.data(), n);
    out[n] = L'\0';
    return static_cast<int>(n);
}

// _wtoi: leading blanks, a sign, the digits; 0 without them.
int LeadingInt(const wchar_t* text) {
    const long value = std::wcstol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, -0x7FFFFFFF, 0x7FFFFFFF));
}

void SetBars(const wchar_t* text, RebarSpecN* bars) {
    RebarSpecN parsed;
    if (!RebarSpecN::ParseSpacing(text, &parsed)) parsed = RebarSpecN{};
    *bars = parsed;
}

// A wing: the first signed number, at least 100; "=" in front sets the other wing too.
void SetWing(const wchar_t* text, std::uint16_t* wing, std::uint16_t* other) {
    int value = 0;
    notation::ParseSignedInt(text, &value);
    const std::uint16_t stored = Field(std::max(value, kMinWing));
    *wing = stored;
    if (text[0] == L'=') *other = stored;
}

} // namespace

int ShapeBasicFormValues::GetValueText(int id, const StripFootingParams* record, wchar_t* out, std::size_t capacity) {
    if (record == nullptr) return 0;
    const auto number = [&](int value) { return Copy(std::to_wstring(value), kRoom, out, capacity); };
    switch (id) {
    case kTransverse: return Copy(record->transverseBars.FormatSpacing(), capacity, out, capacity);
    case kLongitudinal: return Copy(record->longitudinalBars.FormatSpacing(), capacity, out, capacity);
    case kStem: return number(record->W2);
    case kLeftWing: return number(record->W1);
    case kBaseHeight: return number(record->H1);
    case kSlopeHeight: return number(record->H2);
    case kRightWing: return number(record->W3);
    case kTotal: return number(record->W1 + record->W2 + record->W3);
    case kName: return Copy(record->name, kRoom, out, capacity);
    default: return 0;
    }
}

void ShapeBasicFormValues::SetValueText(int id, const wchar_t* text, StripFootingParams* record) {
    if (record == nullptr || text == nullptr) return;
    switch (id) {
    case kTransverse: SetBars(text, &record->transverseBars); break;
    case kLongitudinal: SetBars(text, &record->longitudinalBars); break;
    case kStem: record->W2 = Field(std::max(LeadingInt(text), kMinStem)); break;
    case kLeftWing: SetWing(text, &record->W1, &record->W3); break;
    case kBaseHeight: record->H1 = Field(std::max(LeadingInt(text), kMinBaseHeight)); break;
    case kSlopeHeight: record->H2 = Field(std::max(LeadingInt(text), 0)); break;
    case kRightWing: SetWing(text, &record->W3, &record->W1); break;
    case kTotal: {
        int total = 0;
        notation::ParseIntPrefix(text, &total);
        if (total >= record->W2 + kMinWings) record->W1 = record->W3 = Field(static_cast<int>((total - record->W2) * 0.5));
        break;
    }
    case kName: record->name = text; break;
    default: break;
    }
}

} // namespace korvath
