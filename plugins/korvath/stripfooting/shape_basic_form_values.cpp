#include "plugins/korvath/stripfooting/shape_basic_form_values.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/notation/notation_numbers.h"

namespace korvath {

namespace {

// The section's numbers are held in 16 bits, in whole millimetres; each has its least, to which
// a smaller one is raised. One past the 16 bits would be stored wrapped as another size: refused.
constexpr double kMost = 0xFFFF;
constexpr const wchar_t* kTotalName = L"W1+W2+W3";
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

// A number the field keeps: taken, or refused with the range named when past the 16 bits.
ui::TypedNumber Keep(const wchar_t* name, long long number, std::uint16_t* value) {
    ui::TypedNumber read;
    if (number > kMost) {
        const ui::NumberField field{name, 0, kMost, 0, L"mm"};
        read.message = ui::ReadTypedNumber(field, std::to_wstring(number)).message;
        return read;
    }
    read.taken = true;
    read.value = static_cast<double>(number);
    *value = static_cast<std::uint16_t>(number);
    return read;
}

// The integer at the front of the text (_wtoi), raised to `least`.
ui::TypedNumber SetNumber(const wchar_t* name, int least, const wchar_t* text, std::uint16_t* value) {
    return Keep(name, std::max(LeadingInt(text), least), value);
}

// A wing: the first signed integer anywhere in the text, raised to 100; "=" in front sets the
// other wing too.
ui::TypedNumber SetWing(const wchar_t* name, const wchar_t* text, std::uint16_t* wing, std::uint16_t* other) {
    int number = 0;
    notation::ParseSignedInt(text, &number);
    const ui::TypedNumber read = Keep(name, std::max(number, 100), wing);
    if (read.taken && text[0] == L'=') *other = *wing;
    return read;
}

// The total splits evenly between the wings beside the stem, the half millimetre of an odd
// remainder dropped; a total that leaves the wings less than 200 together changes nothing.
ui::TypedNumber SetTotal(const wchar_t* text, StripFootingParams* record) {
    int total = 0;
    notation::ParseIntPrefix(text, &total);
    ui::TypedNumber read;
    read.taken = true;
    if (total < record->W2 + kMinWings) return read;
    std::uint16_t wing = 0;
    read = Keep(kTotalName, (static_cast<long long>(total) - record->W2) / 2, &wing);
    if (read.taken) record->W1 = record->W3 = wing;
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
    case kStem: return SetNumber(L"W2", 50, text, &record->W2);
    case kLeftWing: return SetWing(L"W1", text, &record->W1, &record->W3);
    case kBaseHeight: return SetNumber(L"H1", 100, text, &record->H1);
    case kSlopeHeight: return SetNumber(L"H2", 0, text, &record->H2);
    case kRightWing: return SetWing(L"W3", text, &record->W3, &record->W1);
    case kTotal: return SetTotal(text, record);
    case kName: record->name = text; return taken;
    default: return taken;
    }
}

const wchar_t* ShapeBasicFormValues::NameOf(int id) {
    switch (id) {
    case kStem: return L"W2";
    case kLeftWing: return L"W1";
    case kBaseHeight: return L"H1";
    case kSlopeHeight: return L"H2";
    case kRightWing: return L"W3";
    case kTotal: return kTotalName;
    default: return L"";
    }
}

} // namespace korvath
