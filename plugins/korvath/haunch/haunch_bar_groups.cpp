/*
 * Converts between typed bar groups and records, and works out how many bars a haunch takes and
 * how far apart. The first group read fixes the form, and reading stops at a group of the other
 * form, keeping those before it. In count form the spacing field of each record carries the bar
 * count, so the records mean nothing without the spacingForm flag.
 */
#include "plugins/korvath/haunch/haunch_bar_groups.h"

#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace korvath {

namespace {

enum class Form { kNone, kCount, kSpacing };

// A notation of the kind that starts exactly at p: its end, or null.
template <typename Spec> const wchar_t* MatchAt(Spec& spec, const wchar_t* p) {
    int length = 0;
    const wchar_t* end = spec.ParsePrefix(p, &length);
    // The parser reports where the match ends and how long it is; stepping back by the length
    // shows whether it began at p or further on.
    if (end == nullptr || length <= 0 || end - length != p) return nullptr;
    return end;
}

} // namespace

HaunchBarGroups ParseBarGroups(const std::wstring& text) {
    HaunchBarGroups out;
    Form form = Form::kNone;
    const wchar_t* p = text.c_str();
    while (*p != 0) {
        if (*p == L'/' || *p == L'、') {
            // The next group to be added opens the second row. "3C22/2C22+1C20" gives 1; a later
            // separator replaces an earlier one.
            out.secondRow = static_cast<int>(out.groups.size());
            ++p;
            continue;
        }
        if (*p == L'+') {
            ++p;
            continue;
        }
        sys::RebarCountSpec count;
        if (const wchar_t* end = MatchAt(count, p)) {
            if (form == Form::kSpacing) break;
            sys::RebarSpacingSpec group;
            group.diameterByte = count.diameterByte;
            // The grade goes into the top 4 bits and the count into the lower 12, the layout
            // FormatBarGroups takes apart again.
            group.word = static_cast<std::uint16_t>(((count.gradeByte & 0x0F) << 12) | (count.count & 0x0FFF));
            out.groups.push_back(group);
            if (form == Form::kNone) form = Form::kCount;
            p = end;
            continue;
        }
        sys::RebarSpacingSpec spacing;
        if (const wchar_t* end = MatchAt(spacing, p)) {
            if (form == Form::kCount) break;
            out.groups.push_back(spacing);
            if (form == Form::kNone) form = Form::kSpacing;
            p = end;
            continue;
        }
        // An unknown character is skipped, so the loop moves on at every pass.
        ++p;
    }
    // A separator with no group after it opens no row: "3C22/" has index 1 and one group, so it
    // goes back to 0. Empty text ends here too.
    if (out.secondRow == static_cast<int>(out.groups.size())) out.secondRow = 0;
    out.spacingForm = form == Form::kSpacing;
    return out;
}

std::wstring FormatBarGroups(const HaunchBarGroups& g) {
    std::wstring out;
    for (std::size_t j = 0; j < g.groups.size(); ++j) {
        const sys::RebarSpacingSpec& group = g.groups[j];
        // A second row typed with "、" comes back with "/".
        if (j > 0) out += (static_cast<int>(j) == g.secondRow) ? L"/" : L"+";
        if (g.spacingForm) {
            wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
            group.Format(buffer, true);
            out += buffer;
        } else {
            sys::RebarSpacingSpec spec = group;
            // Works on a copy, so the group keeps its count for the text below.
            spec.word = static_cast<std::uint16_t>(spec.word & 0xF000); // the spec without its count
            wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
            spec.Format(buffer, true);
            out += std::to_wstring(group.Spacing()) + buffer;
        }
    }
    return out;
}

int MainBarPitch(int span, int inset, int count) {
    if (count <= 1) return 0;
    // Whole-number division: span 500, inset 25 and 4 bars give 446 / 3 = 148. One bar has no
    // pitch, hence the check above.
    return (span - 2 * inset - 4) / (count - 1);
}

int SpacingFormBarCount(int height, int spacing) {
    // A spacing of 0 is not a layer at all.
    if (spacing <= 0 || height < 0) return 0;
    int count = height / spacing + 1;
    // A remainder above 0.45 of the spacing earns one more bar. At spacing 200, height 500 leaves
    // 100, which is over 90, and gives 4 bars; height 480 leaves 80 and gives 3.
    if (height % spacing > 0.45 * spacing) ++count;
    return count;
}

} // namespace korvath
