#include "plugins/durvane/forms/coping_dialog_values.h"

#include <cwchar>
#include <string>
#include <string_view>

namespace durvane {

namespace {

constexpr std::size_t kBuffer = 256;
// The coping beam's record keeps its height in 16 bits and its legs in a byte.
constexpr ui::NumberField kCopingHeightField{L"梁高", 1.0, 32767.0, 0, L"mm"};
constexpr ui::NumberField kCopingLegsField{L"箍筋肢数", 0.0, 255.0, 0, nullptr};

int Put(wchar_t* buffer, const std::wstring& text) {
    if (buffer == nullptr) return 0;
    const std::wstring kept = text.substr(0, kBuffer - 1);
    std::wcscpy(buffer, kept.c_str());
    return static_cast<int>(kept.size());
}

std::wstring ListText(const sys::RebarCountSpecList& list) {
    std::wstring out(list.Size() * sys::RebarCountSpec::kFormatCapacity + 1, L'\0');
    out.resize(static_cast<std::size_t>(list.Format(out.data(), false)));
    return out;
}

} // namespace

CopingDialogValues& ModuleCopingDialogValues() {
    static CopingDialogValues values;
    return values;
}

int CopingSchematicValue(CopingDialogValues& values, int id, int user, wchar_t* buffer) {
    if (user != 1) return 0;
    switch (id) {
    case kCopingBarsText: return Put(buffer, ListText(values.bars.topBars));
    case kBeamTopText: return Put(buffer, ListText(values.beam.topBars));
    case kBeamBottomText: return Put(buffer, ListText(values.beam.bottomBars));
    case kBeamHeightText: return Put(buffer, std::to_wstring(values.beam.height));
    case kBeamStirrupText: {
        wchar_t stirrup[sys::RebarSpacingSpec::kFormatCapacity] = {};
        values.beam.stirrup.Format(stirrup, false);
        std::wstring text = stirrup;
        if (values.beam.legs != 2) text += L"(" + std::to_wstring(values.beam.legs) + L")";
        return Put(buffer, text);
    }
    case kCopingBarsCheck: return values.kind == 0 ? 1 : 0;
    case kCopingBeamCheck: return values.kind == 1 ? 1 : 0;
    default: return 0;
    }
}

ui::TypedNumber SetCopingSchematicValue(CopingDialogValues& values, int id, const wchar_t* text, int user) {
    ui::TypedNumber done;
    done.taken = true;
    if (user != 1) return done;
    if (id == kCopingBarsCheck || id == kCopingBeamCheck) {
        values.kind = text != nullptr ? (id == kCopingBarsCheck ? 0 : 1) : 2;
        return done;
    }
    if (text == nullptr) return done;
    switch (id) {
    case kCopingBarsText: values.bars.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamTopText: values.beam.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamBottomText: values.beam.bottomBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamHeightText: {
        const ui::TypedNumber read = ui::ReadTypedNumber(kCopingHeightField, text);
        if (read.taken) values.beam.height = static_cast<std::int32_t>(read.value);
        return read;
    }
    case kBeamStirrupText: {
        sys::RebarSpacingSpec stirrup;
        const wchar_t* after = stirrup.Parse(text);
        if (after == nullptr) break;
        // The legs follow the character after the notation, "(4)" of "C10@150(4)", up to its
        // closing bracket; a notation that ends the text has none.
        std::int32_t legs = 0;
        ui::TypedNumber read = done;
        if (*after != 0) {
            std::wstring_view typed(after + 1);
            typed = typed.substr(0, typed.find_first_of(L")）"));
            read = ui::ReadTypedNumber(kCopingLegsField, typed);
            if (!read.taken) return read;
            legs = static_cast<std::int32_t>(read.value);
        }
        values.beam.stirrup = stirrup;
        values.beam.legs = legs;
        return read;
    }
    default: break;
    }
    return done;
}

const wchar_t* CopingSchematicFieldName(int id) {
    if (id == kBeamHeightText) return kCopingHeightField.name;
    if (id == kBeamStirrupText) return kCopingLegsField.name;
    return L"";
}

} // namespace durvane
