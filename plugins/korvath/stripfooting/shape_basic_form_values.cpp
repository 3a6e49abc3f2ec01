#include "plugins/korvath/stripfooting/shape_basic_form_values.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>


namespace korvath {

namespace {

// The section's numbers are held in 16 bits, in whole millimetres; each has its least.
constexpr double kMost = 0xFFFF;
constexpr ui::NumberField kStemField{L"W2", 50, kMost, 0, L"mm"};
constexpr ui::NumberField kLeftWingField{L"W1", 100, kMost, 0, L"mm"};
constexpr ui::NumberField kRightWingField{L"W3", 100, kMost, 0, L"mm"};
constexpr ui::NumberField kBaseHeightField{L"H1", 100, kMost, 0, L"mm"};
constexpr ui::NumberField kSlopeHeightField{L"H2", 0, kMost, 0, L"mm"};
// A total must leave at least this much for the two wings together.
constexpr int kMinWings = 200;

int Copy(const std::wstring& text, std::size_t room, wchar_t* out, std::size_t capacity) {
    if (out == nullptr || capacity == 0) return 0;
    const std::size_t n = std::min({text.size(), room, capacity - 1});
    std::wmemcpy(out, text.data(), n);
    out[n] = L'\0';
    return static_cast<int>(n);
}

void SetBars(const wchar_t* text, RebarSpecN* bars) {
    RebarSpecN parsed;
    if (!RebarSpecN::ParseSpacing(text, &parsed)) parsed = RebarSpecN{};
    *bars = parsed;
}

ui::TypedNumber SetNumber(const ui::NumberField& field, const wchar_t* text, std::uint16_t* value) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (read.taken) *value = static_cast<std::uint16_t>(read.value);
    return read;
}

// A wing; "=" in front sets the other wing too.
ui::TypedNumber SetWing(const ui::NumberField& field, const wchar_t* text, std::uint16_t* wing,
                        std::uint16_t* other) {
    std::wstring_view typed(text);
    const bool both = !typed.empty() && typed.front() == L'=';
    if (both) typed.remove_prefix(1);
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (!read.taken) return read;
    *wing = static_cast<std::uint16_t>(read.value);
    if (both) *other = *wing;
    return read;
}

// The total splits evenly between the wings, beside the stem: a total that leaves the wings
// less than 200 together, or more than each holds, is refused; an odd remainder is dropped
// with the half millimetre, and the total shown is then the one the wings make.
constexpr const wchar_t* kTotalName = L"W1+W2+W3";

ui::TypedNumber SetTotal(const wchar_t* text, StripFootingParams* record) {
    const ui::NumberField field{kTotalName, static_cast<double>(record->W2 + kMinWings),
                                static_cast<double>(record->W2) + 2 * kMost, 0, L"mm"};
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (!read.taken) return read;
    const int wing = (static_cast<int>(read.value) - record->W2) / 2;
    record->W1 = record->W3 = static_cast<std::uint16_t>(wing);
    return read;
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

ui::TypedNumber ShapeBasicFormValues::SetValueText(int id, const wchar_t* text, StripFootingParams* record) {
    ui::TypedNumber taken;
    taken.taken = true;
    if (record == nullptr || text == nullptr) return taken;
    switch (id) {
    case kTransverse: SetBars(text, &record->transverseBars); return taken;
    case kLongitudinal: SetBars(text, &record->longitudinalBars); return taken;
    case kStem: return SetNumber(kStemField, text, &record->W2);
    case kLeftWing: return SetWing(kLeftWingField, text, &record->W1, &record->W3);
    case kBaseHeight: return SetNumber(kBaseHeightField, text, &record->H1);
    case kSlopeHeight: return SetNumber(kSlopeHeightField, text, &record->H2);
    case kRightWing: return SetWing(kRightWingField, text, &record->W3, &record->W1);
    case kTotal: return SetTotal(text, record);
    case kName: record->name = text; return taken;
    default: return taken;
    }
}

const wchar_t* ShapeBasicFormValues::NameOf(int id) {
    switch (id) {
    case kStem: return kStemField.name;
    case kLeftWing: return kLeftWingField.name;
    case kBaseHeight: return kBaseHeightField.name;
    case kSlopeHeight: return kSlopeHeightField.name;
    case kRightWing: return kRightWingField.name;
    case kTotal: return kTotalName;
    default: return L"";
    }
}

} // namespace korvath
