/*
 * Each edit is cut to length, sent to the parser for its kind of box and returned with a flag for
 * the history. EditNotation touches no history list itself, so a caller has to hand the shown text
 * to RememberNotation when the flag is set.
 */
#include "plugins/gravik/placement/notation_box_edits.h"

#include <algorithm>
#include <regex>

#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {
namespace {

constexpr std::size_t kBoxLimit = 60;
const wchar_t* const kReset = L"C8@200";

// A filled first without a second spec counts as a single spacing. Text that gives neither is
// never remembered: the bottom box falls back to kReset, the other two keep what was typed.
NotationEdit SpacingBox(NotationBox box, const std::wstring& text) {
    std::wstring first, second;
    const bool two = ParseTwoSpacingSpecs(text.c_str(), first, second);
    const std::wstring normal = two ? first + L"," + second : first;
    if (!normal.empty()) return {normal, true};
    return {box == NotationBox::kBottom ? std::wstring(kReset) : text, false};
}

NotationEdit SupportTopBox(const std::wstring& text) {
    sys::RebarAltSpacingSpec spec;
    int left = -1, right = 0;
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    // left starts at −1 so that a given 0 can be told from no length: 900 and 1200 append
    // ",900,1200", while a lone 0 still appends ",0".
    if (ParseSpacingSpecWithLengths(text.c_str(), spec, left, right) == nullptr || spec.Format(buffer, true) <= 0)
        return {kReset, false};
    std::wstring normal = buffer;
    if (left >= 0) normal += L"," + std::to_wstring(left);
    if (right > 0) normal += L"," + std::to_wstring(right);
    return {normal, true};
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) { return ToUpperAscii(a) == ToUpperAscii(b); }

} // namespace

NotationEdit EditNotation(NotationBox box, const std::wstring& typed) {
    const std::wstring text = typed.substr(0, kBoxLimit);
    switch (box) {
    case NotationBox::kBottom:
    case NotationBox::kDistribution:
    case NotationBox::kTemperature:
        return SpacingBox(box, text);
    case NotationBox::kSupportTop:
        return SupportTopBox(text);
    case NotationBox::kStrengthening: {
        // A count, a grade letter and a diameter; the hidden-beam form ends in one too.
        static const std::wregex countSpec(L"(\\d+[A-F]\\d+)");
        // A search, not a full match, so "2C14" passes and so does "200,C6@200,4C16" through its
        // last part.
        return {text, std::regex_search(text, countSpec)};
    }
    }
    return {text, false};
}

void RememberNotation(std::vector<std::wstring>& history, const std::wstring& text) {
    // A repeat returns before the insert, so the order of the list stays as it was.
    if (std::any_of(history.begin(), history.end(), [&](const std::wstring& h) { return SameIgnoringCase(h, text); }))
        return;
    history.insert(history.begin(), text);
}

void SeedNotationHistory(std::vector<std::wstring>& history) {
    if (history.empty()) history = {L"C6@200", L"C8@200", L"C10@200"};
}

} // namespace gravik
