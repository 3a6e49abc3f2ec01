// The element of a stirrup or side-bar table after its attributes: the header as one child R,
// then a child R a row holding its first cell, "|", its condition, then its specs' texts.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/rules/table_cells.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

// `firstCell` gives a row's leading cell; a row without a condition of its own writes an empty one.
template <class Row, class FirstCell>
void WriteTableRows(sys::XmlNode* table, const std::vector<std::wstring>& header, const std::vector<Row>& rows,
                    const std::vector<std::wstring>& conditions, FirstCell&& firstCell)
{
    if (header.empty()) return;
    const std::vector<std::wstring> rest(header.begin() + 1, header.end());
    const std::wstring headerText = JoinCellsWithin(header[0], rest, kHeaderScanLimit);
    // An element without text would end the table's children when read.
    if (headerText.empty()) return;
    table->AddChild(L"R")->SetText(headerText.c_str());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::wstring first = firstCell(rows[i]);
        first += L'|';
        if (i < conditions.size()) first += conditions[i];
        std::vector<std::wstring> cells;
        for (const auto& spec : rows[i].specs) cells.push_back(spec.Format());
        table->AddChild(L"R")->SetText(JoinCellsWithin(first, cells, kRowScanLimit).c_str());
    }
}

} // namespace korvath
