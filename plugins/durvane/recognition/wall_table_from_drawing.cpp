/*
 * Reads a wall table drawn as loose texts and ruling lines into table rows. A text containing Q or
 * q founds a row, and the remaining texts to its right, between the nearest lines above and below
 * it, become its cells. FillRowFromCells then recognises the cells by their content and not by a
 * column heading. Cells are moved out of a common list as they are claimed, so the order in which
 * names are handled decides who gets them.
 */
#include "plugins/durvane/recognition/wall_table_from_drawing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "plugins/durvane/rules/rule_queries.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

// A count in the name before "排" beyond this, or 0, means the usual two rows.
constexpr int kMaxNamedRows = 8;
constexpr int kDefaultRows = 2;
// A cell number above this is a thickness, from 1 up to it a row count.
constexpr long kLargestRowCount = 9;

// Looks at the single character before "排": "Q1(3排)" gives 3, while "9排" exceeds the limit and
// gives 2, as does a name with no digit in that place.
int RowsNamed(const std::wstring& name) {
    const std::size_t at = name.find(L'排');
    if (at == std::wstring::npos || at == 0) return kDefaultRows;
    const wchar_t digit = name[at - 1];
    if (digit < L'0' || digit > L'9') return kDefaultRows;
    const int n = digit - L'0';
    return n == 0 || n > kMaxNamedRows ? kDefaultRows : n;
}

bool HasBar(const std::wstring& text) {
    sys::GradeDiameter spec;
    return spec.Parse(text.c_str()) != nullptr;
}

void ReadLevels(WallTableRow& row, const std::vector<DrawnTableCell>& cells) {
    for (const DrawnTableCell& cell : cells) {
        // The tildes are tried before the hyphen so that a minus sign is not taken for the
        // separator: "-0.050~2.950" splits into "-0.050" and "2.950".
        std::size_t at = cell.text.find(L'~');
        if (at == std::wstring::npos) at = cell.text.find(L'～');
        if (at == std::wstring::npos) at = cell.text.find(L'-');
        if (at == std::wstring::npos) continue;
        SetTopLevelFromText(row, cell.text.substr(at + 1));
        SetBottomLevelFromText(row, cell.text.substr(0, at));
        // The first cell with a separator ends the search, even if neither half can be read as a
        // level.
        return;
    }
}

void ReadTies(WallTableRow& row, std::vector<DrawnTableCell>& cells) {
    auto tie = cells.end();
    // The rightmost cell with a bar in it is taken for the ties.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (HasBar(it->text) && (tie == cells.end() || it->position.x > tie->position.x)) tie = it;
    if (tie == cells.end()) return;
    std::wstring text = tie->text;
    // A text that names neither kind of tie is given "矩" before it is parsed.
    if (text.find(L'梅') == std::wstring::npos && text.find(L'矩') == std::wstring::npos) text += L"矩";
    sys::RebarTieSpec::Parse(text.c_str(), row.tieSpec);
    // The cell is removed so that ReadBars does not count it among the wall's own bars.
    cells.erase(tie);
}

void ReadBars(WallTableRow& row, const std::vector<DrawnTableCell>& cells, int rows) {
    std::vector<sys::RebarAltSpacingSpec> s;
    for (const DrawnTableCell& cell : cells) {
        sys::RebarAltSpacingSpec spec;
        if (spec.ParsePrefix(cell.text.c_str(), nullptr) != nullptr) s.push_back(spec);
    }
    const std::size_t n = s.size();
    // The first half of the specs, in drawing order, is horizontal and the second half vertical.
    // Four specs for two rows give row 0 the specs 0 and 2, and row 1 the specs 1 and 3.
    const std::size_t h = n / 2;
    for (int i = 0; i < rows && i < WallTableRow::kMaxRows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Where a half has too few specs, its first one is repeated: two specs for two rows give
        // both rows spec 0 across and spec 1 up. A single spec serves both directions, and none
        // leaves the row's bars untouched.
        const std::size_t across = k < h ? k : 0;
        const std::size_t up = h + k < n ? h + k : h;
        if (across < n) row.rows[k].horizontal = s[across];
        if (up < n) row.rows[k].vertical = s[up];
    }
}

} // namespace

// Text that cannot be read as a level leaves the row's value as it was; the same holds for the top
// level.
void SetBottomLevelFromText(WallTableRow& row, const std::wstring& text) {
    if (const std::optional<std::int32_t> level = ReadElevationText(false, text)) row.from = *level;
}

void SetTopLevelFromText(WallTableRow& row, const std::wstring& text) {
    if (const std::optional<std::int32_t> level = ReadElevationText(true, text)) row.to = *level;
}

// The cells are taken by value because they are sorted here and ReadTies removes one.
void FillRowFromCells(WallTableRow& row, std::vector<DrawnTableCell> cells) {
    std::stable_sort(cells.begin(), cells.end(),
                     [](const DrawnTableCell& a, const DrawnTableCell& b) { return a.raw.x < b.raw.x; });
    const bool named = row.name.find(L'排') != std::wstring::npos;
    int rows = named ? RowsNamed(row.name) : kDefaultRows;
    for (const DrawnTableCell& cell : cells) {
        const long number = sys::ReadTypedLeadingInteger(cell.text);
        // "200" sets the thickness and "2" the row count, unless the name already states the rows.
        // If several cells qualify, the rightmost wins.
        if (number > kLargestRowCount) row.thickness = static_cast<std::int32_t>(std::min<long>(number, INT32_MAX));
        else if (!named && number >= 1) rows = static_cast<int>(number);
    }
    ReadLevels(row, cells);
    // Must run before ReadBars, which would otherwise split the specs in half with the tie cell
    // among them.
    ReadTies(row, cells);
    ReadBars(row, cells, rows);
    row.rowCount = rows;
}

void ReadWallTableFromDrawing(WallTableRows& out, const std::vector<sys::CadEntity*>& picked,
                              const sys::Matrix44& matrix) {
    std::vector<DrawnTableCell> texts;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> lines;
    for (sys::CadEntity* item : picked) {
        if (item == nullptr) continue;
        if (item->HasTag("text")) {
            const auto* text = static_cast<const sys::CadText*>(item);
            // Both the text's own position and the transformed one are kept. The line ends below
            // are transformed as well, so that they can be compared with the texts.
            texts.push_back({text->Text(), text->Position(), matrix.TransformPoint2d(text->Position())});
        } else if (item->HasTag("line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            lines.emplace_back(line->StartPoint(&matrix), line->EndPoint(&matrix));
        }
    }
    std::vector<DrawnTableCell> names;
    for (auto it = texts.begin(); it != texts.end();) {
        if (it->text.find_first_of(L"Qq") != std::wstring::npos) {
            names.push_back(std::move(*it));
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    // A table to the right is read first and claims its cells before one to its left.
    std::stable_sort(names.begin(), names.end(),
                     [](const DrawnTableCell& a, const DrawnTableCell& b) { return a.position.x > b.position.x; });
    for (const DrawnTableCell& name : names) {
        const sys::Point2d p = name.position;
        // Without a line above or below, the band stays open on that side.
        double upper = std::numeric_limits<double>::max();
        double lower = -std::numeric_limits<double>::max();
        for (const auto& [a, b] : lines) {
            // A line counts only if it passes strictly over or under the name, drawn in either
            // direction; an upright one never does. For a name at y = 150 and lines at 100, 200
            // and 300, the band is 100 to 200.
            if (!((a.x < p.x && p.x < b.x) || (b.x < p.x && p.x < a.x))) continue;
            if (a.y > p.y && a.y < upper) upper = a.y;
            if (a.y < p.y && a.y > lower) lower = a.y;
        }
        std::vector<DrawnTableCell> cells;
        for (auto it = texts.begin(); it != texts.end();) {
            if (it->position.x > p.x && lower < it->position.y && it->position.y < upper) {
                cells.push_back(std::move(*it));
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
        WallTableRow row;
        row.name = name.text;
        // A name without cells still becomes a row, with the default values.
        if (!cells.empty()) FillRowFromCells(row, std::move(cells));
        out.push_back(std::move(row));
    }
    // Sorts the whole of out, including rows it held before the call.
    SortRowsByName(out);
}

void ReadWallTableFromDrawing(WallTableRows& out, const sys::PromptCadEntitysResult& picked) {
    std::vector<sys::CadEntity*> items;
    for (int i = 0; i < picked.Count(); ++i) items.push_back(picked.At(i));
    ReadWallTableFromDrawing(out, items, *CurrentFloorDrawingOffset());
}

} // namespace durvane
