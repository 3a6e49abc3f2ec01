#include "plugins/durvane/forms/coping_dialog_values.h"

#include <cstdlib>
#include <cwchar>
#include <string>

namespace durvane {

namespace {

constexpr std::size_t kBuffer = 256;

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

void SetCopingSchematicValue(CopingDialogValues& values, int id, const wchar_t* text, int user) {
    if (user != 1) return;
    if (id == kCopingBarsCheck || id == kCopingBeamCheck) {
        values.kind = text != nullptr ? (id == kCopingBarsCheck ? 0 : 1) : 2;
        return;
    }
    if (text == nullptr) return;
    switch (id) {
    case kCopingBarsText: values.bars.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamTopText: values.beam.topBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamBottomText: values.beam.bottomBars = sys::RebarCountSpecList::FromText(text); break;
    case kBeamHeightText: {
        const long h = std::wcstol(text, nullptr, 10);
        values.beam.height = static_cast<std::int32_t>(h > 2147483647L ? 2147483647L : h < -2147483647L ? -2147483647L : h);
        break;
    }
    case kBeamStirrupText: {
        sys::RebarSpacingSpec stirrup;
        const wchar_t* after = stirrup.Parse(text);
        if (after == nullptr) break;
        values.beam.stirrup = stirrup;
        // The legs follow the character after the notation: "C10@150(4)" gives 4.
        const long legs = *after != 0 ? std::wcstol(after + 1, nullptr, 10) : 0;
        values.beam.legs = static_cast<std::int32_t>(legs > 2147483647L ? 2147483647L : legs < -2147483647L ? -2147483647L : legs);
        break;
    }
    default: break;
    }
}

} // namespace durvane
