/*
 * Formats stirrup spacing, legs and tallied bar lengths into bounded label strings. The two joined
 * labels are built entry by entry through one append function, which enforces both limits. They
 * stop at the first entry that does not fit, so the label holds the leading entries and no later,
 * shorter one slips in.
 */
#include "plugins/korvath/editor/stirrup_labels.h"

namespace korvath {

namespace {

std::wstring Bounded(std::wstring s, std::size_t max) {
    if (s.size() > max) s.resize(max);
    return s;
}

} // namespace

std::wstring SpacingLegsText(unsigned spacing, unsigned legs) {
    return Bounded(L"@" + std::to_wstring(spacing) + L"(" + std::to_wstring(legs) + L")", 9);
}

std::wstring SpacingExportText(unsigned spacing) { return Bounded(L"@" + std::to_wstring(spacing), 9); }

bool AppendBoundedEntry(std::wstring& label, std::wstring entry) {
    entry = Bounded(std::move(entry), kStirrupLabelEntryMax);
    const std::size_t joiner = label.empty() ? 0 : 1;
    // The slash is counted too: five entries of 49 and four slashes make exactly 249. On refusal
    // the label is left as it was.
    if (label.size() + joiner + entry.size() > kStirrupLabelMax) return false;
    if (joiner) label += L'/';
    label += entry;
    return true;
}

std::wstring LegBarLabelText(const std::vector<TalliedLength>& entries) {
    std::wstring label;
    for (const TalliedLength& e : entries) {
        std::wstring text;
        // Two lengths share one number: 600 * 65536 + 650 = 39322250 splits back into 600 and 650.
        if (e.length > 0xFFFF)
            text = L"L-" + std::to_wstring(e.length >> 16) + L"/" + std::to_wstring(e.length & 0xFFFF);
        else
            text = L"L-" + std::to_wstring(e.length);
        if (!AppendBoundedEntry(label, std::move(text))) break;
    }
    return label;
}

std::wstring Kind10LabelText(const std::vector<TalliedLength>& entries) {
    std::wstring label;
    for (const TalliedLength& e : entries) {
        // The low half holds the longer length, so a packed 600 and 650 prints only 650.
        const std::uint32_t longer = e.length > 0xFFFF ? (e.length & 0xFFFF) : e.length;
        if (!AppendBoundedEntry(label, L"L" + e.spec + L"-" + std::to_wstring(longer))) break;
    }
    return label;
}

} // namespace korvath
