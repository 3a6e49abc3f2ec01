/*
 * Works out the X and Y notations from drawing texts, passing each through NotationBoxText so that
 * both are stored in the form the boxes show. AssignFromTexts sorts texts by direction and relies
 * on Reset for the defaults and on Set to replace one direction.
 */
#include "plugins/gravik/placement/direction_notations.h"

#include <numbers>

#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {

namespace {

bool IsVertical(double rotation) {
    return rotation > std::numbers::pi / 4 && rotation <= 7 * std::numbers::pi / 4;
}

} // namespace

std::wstring NotationBoxText(const std::wstring& text) {
    sys::RebarAltSpacingSpec spec;
    int length = 0;
    // A null result and a length of zero both count as no spec.
    if (spec.ParsePrefix(text.c_str(), &length) == nullptr || length == 0) return {};
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, false);
    return buffer;
}

void DirectionNotations::Reset(const std::wstring& text, const std::wstring& bottomBarBox) {
    x.clear();
    y.clear();
    // At most the first 60 characters of the box are read.
    const std::wstring source = text.empty() ? bottomBarBox.substr(0, 60) : text;
    std::wstring first, second;
    ParseTwoSpacingSpecs(source.c_str(), first, second);
    x = NotationBoxText(first);
    y = NotationBoxText(second);
    if (y.empty()) y = x;
}

void DirectionNotations::Set(int code, const std::wstring& text) {
    // A text without a spec empties the chosen notation instead of keeping the old one.
    const std::wstring notation = NotationBoxText(text);
    if (code == kX || code == kBoth) x = notation;
    if (code == kY || code == kBoth) y = notation;
}

void DirectionNotations::AssignFromTexts(const std::vector<PickedText>& texts, bool twoWay,
                                         const std::wstring& bottomBarBox) {
    // Fills both directions from the box first, so that a single text can replace one and leave
    // the other at its default.
    Reset({}, bottomBarBox);
    if (texts.empty()) return;
    if (texts.size() == 1) {
        const PickedText& t = texts[0];
        if (twoWay || t.text.find(L'X') != std::wstring::npos || t.text.find(L',') != std::wstring::npos) {
            Reset(t.text, bottomBarBox);
            return;
        }
        Set(IsVertical(t.rotation) ? kY : kX, t.text);
        return;
    }
    // Takes off one full turn at most: 2.5 pi becomes 0.5 pi.
    const auto folded = [](double r) { return r > 2 * std::numbers::pi ? r - 2 * std::numbers::pi : r; };
    bool firstVertical = IsVertical(folded(texts[0].rotation));
    const bool secondVertical = IsVertical(folded(texts[1].rotation));
    // When neither text is vertical, an "X" in the second one makes it the X notation and sends
    // the first to Y.
    if (!firstVertical && !secondVertical && texts[1].text.find(L'X') != std::wstring::npos) firstVertical = true;
    const std::wstring& xText = firstVertical ? texts[1].text : texts[0].text;
    const std::wstring& yText = firstVertical ? texts[0].text : texts[1].text;
    Set(kX, xText);
    Set(kY, yText);
}

} // namespace gravik
