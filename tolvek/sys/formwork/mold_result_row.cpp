// sys::MoldResultRow: finding rows and writing their formula texts.
#include "tolvek/sys/formwork/mold_result_row.h"

#include <algorithm>
#include <map>

#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/number_text.h"

namespace sys {

namespace {

void AppendThousandths(ui::String& text, int v) {
    wchar_t buffer[kFormatThousandthsBufferSize];
    FormatThousandths(buffer, v);
    text.append(buffer);
}

} // namespace

MoldResultRow& MoldResultRow::FindOrAdd(std::vector<MoldResultRow>& rows, Entity* entity, int index) {
    // The walk stops at the first row of another entity, so an entity's rows are found again only
    // while they are the last ones in the vector.
    for (std::size_t i = rows.size(); i > 0 && rows[i - 1].entity == entity; --i)
        if (rows[i - 1].regionIndex == index) return rows[i - 1];
    MoldResultRow& row = rows.emplace_back();
    row.entity = entity;
    row.regionIndex = index;
    return row;
}

void MoldResultRow::OrderSides(std::vector<MoldAreaItem>& items) {
    // Counts by side length over all items. Swapping an item's sides changes no count, so the
    // second loop can rely on them throughout. Items 300 x 2000 and 2000 x 400 count 2000 twice;
    // the first is turned to 2000 x 300, and WriteItems can then bracket both as 2000 * (300 +
    // 400).
    std::map<int, int> occurrences;
    for (const MoldAreaItem& item : items) {
        if (item.first > 0) {
            ++occurrences[item.first];
            ++occurrences[item.second];
        }
    }
    for (MoldAreaItem& item : items)
        if (item.first > 0 && occurrences[item.first] < occurrences[item.second])
            std::swap(item.first, item.second);
}

void MoldResultRow::WriteItems(const std::vector<MoldAreaItem>& items, const wchar_t* sign,
                               ui::String& text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The sign goes before the first item too, because the contacts are appended to a text
        // that already holds the areas.
        if (sign)
            text.append(sign);
        else if (i > 0)
            text.append(L"+");
        const MoldAreaItem& item = items[i];
        // Without a first side the item is a bare area, held in thousandths of a square metre in
        // second.
        if (item.first <= 0) {
            AppendThousandths(text, item.second);
            continue;
        }
        AppendThousandths(text, item.first);
        text.append(L"*");
        // Only neighbours are grouped, which is why AreaFormula sorts by the first side
        // beforehand.
        std::size_t last = i;
        while (last + 1 < items.size() && items[last + 1].first == item.first)
            ++last;
        if (last == i) {
            AppendThousandths(text, item.second);
            continue;
        }
        text.append(L"(");
        for (std::size_t k = i; k <= last; ++k) {
            if (k > i) text.append(L"+");
            AppendThousandths(text, items[k].second);
        }
        text.append(L")");
        i = last;
    }
}

void MoldResultRow::AreaFormula(const MoldResultRow& row, ui::String& text) {
    if (row.areaItems.empty()) return;
    // OrderSides and the sort work on a copy, so the row keeps its items as collected.
    std::vector<MoldAreaItem> areas = row.areaItems;
    OrderSides(areas);
    std::stable_sort(areas.begin(), areas.end(), [](const MoldAreaItem& a, const MoldAreaItem& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    WriteItems(areas, nullptr, text);
    if (row.contactItems.empty()) return;
    std::vector<MoldAreaItem> contacts = row.contactItems;
    OrderSides(contacts);
    std::stable_sort(contacts.begin(), contacts.end(), [](const MoldAreaItem& a, const MoldAreaItem& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    WriteItems(contacts, L"-", text);
}

void MoldResultRow::VolumeFormula(const MoldResultRow& row, ui::String& text) {
    for (std::size_t i = 0; i < row.volumes.size(); ++i) {
        if (i > 0) text.append(L"+");
        // Rounded here first, so that noise just below a half does not show: 0.1234999999 becomes
        // 0.124.
        text.AppendDouble(RoundThousandths(row.volumes[i]), 3);
    }
}

} // namespace sys
