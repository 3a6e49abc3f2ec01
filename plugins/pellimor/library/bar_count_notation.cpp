/*
 * Reads count notations in two ways: as a single grade and diameter for one bar, or as parts that
 * are then dealt out over a row of bars. SplitBarCountParts supplies the list that
 * ArrangeMiddleBars rewrites in place.
 */
#include "plugins/pellimor/library/bar_count_notation.h"

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec_list.h"

namespace pellimor {

int ApplyBarCountNotation(const std::wstring& text, DianJin_Base* bar, sys::GradeDiameter* spec) {
    const sys::RebarCountSpecList list = sys::RebarCountSpecList::FromText(text.c_str());
    if (list.Empty()) return 0;
    const sys::RebarCountSpec* largest = &list.Items().front();
    for (const sys::RebarCountSpec& item : list.Items())
        if (item.count > largest->count) largest = &item;
    if (bar != nullptr) bar->SetSpec(largest->Spec());
    if (spec != nullptr) *spec = largest->Spec();
    return largest->count;
}

void SplitBarCountParts(const std::wstring& text, std::vector<BarCountPart>& parts) {
    // The cuts are the start, each later "+" and the end. "2C22+2C20" is cut at 0, 4 and 9 into
    // "2C22" and "+2C20", so the sign stays with the piece it precedes. An empty text still makes
    // one piece.
    std::vector<std::size_t> cuts{0};
    for (std::size_t at = text.find(L'+', 1); at != std::wstring::npos; at = text.find(L'+', at + 1))
        cuts.push_back(at);
    cuts.push_back(text.size());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const std::wstring piece = text.substr(cuts[k], cuts[k + 1] - cuts[k]);
        sys::RebarCountSpec spec;
        BarCountPart part;
        if (spec.Parse(piece.c_str()) != nullptr) {
            part.count = spec.count;
            // The low four bits hold the grade code; the mask drops the flag bits above them.
            part.grade = static_cast<std::uint8_t>(spec.gradeByte & 0x0F);
            part.diameter = spec.diameterByte;
        }
        parts.push_back(part);
    }
}

int TotalBarCount(const std::vector<BarCountPart>& parts) {
    int total = 0;
    for (const BarCountPart& part : parts) total += part.count;
    return total;
}

void ArrangeMiddleBars(int n, std::vector<BarCountPart>& parts) {
    const int total = TotalBarCount(parts);
    // n matters through its parity alone: a total of 4 is left as it is for n = 3 but spread into
    // four single parts for n = 2.
    if ((total % 2 != 0) != (n % 2 != 0)) return;
    std::vector<std::size_t> order;
    const auto half = [](int count) { return static_cast<int>(count * 0.5); };
    // Counts 2 and 3 with n = 5 give the order 0, 1 here, then 1 for the odd bar, then 1, 0 from
    // the reversed pass: 0, 1, 1, 1, 0.
    for (std::size_t k = 0; k < parts.size(); ++k)
        for (int j = 0; j < half(parts[k].count); ++j) order.push_back(k);
    // The odd parts' last bars go to the middle. With an even total they come in pairs
    // (two parts of one bar each): they go to the middle too, or their bars would be lost
    // and the row would have fewer parts than bars.
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (parts[k].count % 2 != 0) order.push_back(k);
    for (std::size_t k = parts.size(); k-- > 0;)
        for (int j = 0; j < half(parts[k].count); ++j) order.push_back(k);
    std::vector<BarCountPart> arranged;
    arranged.reserve(order.size());
    // The order refers to the old parts, so the new row is built aside and replaces them at the
    // end.
    for (std::size_t k : order) {
        BarCountPart one = parts[k];
        one.count = 1;
        arranged.push_back(one);
    }
    parts = std::move(arranged);
}

} // namespace pellimor
