/*
 * Turns the coping bars' and the coping beam's fields into texts for a canvas, and edited texts
 * back into fields. Reading and writing switch on the same element ids, so an id handled in one
 * needs its counterpart in the other. Both work on the values object they are given; the module's
 * own instance is a static that keeps its edits from one use to the next.
 */
#include "plugins/durvane/forms/coping_dialog_values.h"

#include <cwchar>
#include <string>
#include <limits>
#include <string_view>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr std::size_t kBuffer = 256;

// Cuts the text to 255 characters so that the terminating zero still fits into 256, and returns
// the length after the cut.
int Put(wchar_t* buffer, const std::wstring& text) {
    if (buffer == nullptr) return 0;
    const std::wstring kept = text.substr(0, kBuffer - 1);
    std::wcscpy(buffer, kept.c_str());
    return static_cast<int>(kept.size());
}

// Format writes straight into the string's storage, so the string is first given one capacity per
// entry plus one character, then shrunk to the length that Format reports.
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

bool SetCopingSchematicValue(CopingDialogValues& values, int id, const wchar_t* text, int user) {
    if (user != 1) return true;
    if (id == kCopingBarsCheck || id == kCopingBeamCheck) {
        // Both checks share one kind, so checking one unchecks the other. A null text on either
        // gives 2, and both then read as 0.
        values.kind = text != nullptr ? (id == kCopingBarsCheck ? 0 : 1) : 2;
        return true;
    }
    if (text == nullptr) return true;
    switch (id) {
    case kCopingBarsText: values.bars.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamTopText: values.beam.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamBottomText: values.beam.bottomBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamHeightText: {
        // The record keeps the height in 16 bits: a larger one would wrap.
        const std::int32_t height = sys::ReadImeLeadingInt32(text);
        // Tested while still 32 bits wide: 32767 is taken, 32768 is refused.
        if (height < std::numeric_limits<std::int16_t>::min() || height > std::numeric_limits<std::int16_t>::max())
            return false;
        values.beam.height = height;
        return true;
    }
    case kBeamStirrupText: {
        sys::RebarSpacingSpec stirrup;
        const wchar_t* after = stirrup.Parse(text);
        if (after == nullptr) break;
        // The legs follow the character after the notation, "(4)" of "C10@150(4)"; a notation
        // that ends the text has none. The record keeps them in a byte.
        const std::int32_t legs = *after != 0 ? sys::ReadImeLeadingInt32(after + 1) : 0;
        if (legs < 0 || legs > std::numeric_limits<std::uint8_t>::max()) return false;
        // Written only once the legs have passed, so a refused count cannot leave a new spacing
        // beside the old legs.
        values.beam.stirrup = stirrup;
        values.beam.legs = legs;
        return true;
    }
    default: break;
    }
    return true;
}

} // namespace durvane
