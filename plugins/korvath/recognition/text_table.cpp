/*
 * Rebuilds a table from loose texts in two passes. A text is first offered to the rows in turn,
 * where it joins a cell, opens a new cell or, if no row takes it, starts a row of its own; the
 * first taker wins, so input order matters. Rows and cells are then ordered by their projections
 * on the axes of the first text. The lookups read the grouped table and rely on each cell holding
 * at least one text.
 */
#include "plugins/korvath/recognition/text_table.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace korvath {

namespace {

// Boxes count as touching within this distance of each other (60 on each box).
constexpr double kCellReach = 120.0;
constexpr std::size_t kLineCapacity = 255;

// Drawing coordinates are outside input: a projection that does not fit an int is held at
// the int's ends instead of being converted past them.
int TruncatedCoordinate(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 2147483647.0;
    if (value >= kLimit) return 2147483647;
    if (value <= -kLimit) return -2147483647;
    return static_cast<int>(value);
}

double Along(const sys::Point2d& point, const sys::Point2d& origin, const sys::Point2d& axis)
{
    return point.Subtract(origin).Dot(axis);
}

} // namespace

// The cell's box gives a quick refusal, but it can span room that no line fills, so the text must
// also touch a single line. Texts stacked with that line are refused: TextRow::TryAdd opens a new
// cell for them.
bool TextCell::TryAdd(const CadTextPick& pick)
{
    if (texts.empty()) return false;
    if (!box.IntersectsWithin(pick.box, kCellReach)) return false;
    // For unit directions 0.999 allows a turn of about 2.6 degrees; a text running the opposite
    // way gives -1 and is refused.
    if (pick.direction.Dot(texts.front()->direction) < 0.999) return false;
    for (const CadTextPick* line : texts) {
        if (!line->box.IntersectsWithin(pick.box, kCellReach)) continue;
        if (!line->OverlapsAlong(pick) || line->IsStackedWith(pick)) continue;
        texts.push_back(&pick);
        // The box grows with the lines; otherwise the quick refusal would turn away the next line
        // of a tall cell.
        box.ExtendBox(pick.box);
        return true;
    }
    return false;
}

std::size_t TextCell::JoinText(std::wstring* out) const
{
    out->clear();
    for (const CadTextPick* line : texts)
        out->append(std::wstring_view(line->text).substr(0, kLineCapacity));
    return out->size();
}

std::wstring TextCell::JoinedText() const
{
    std::wstring text;
    JoinText(&text);
    return text;
}

TextRow TextRow::FromText(const CadTextPick& pick)
{
    TextRow row;
    row.AddCell(pick);
    return row;
}

void TextRow::AddCell(const CadTextPick& pick)
{
    TextCell cell;
    cell.texts.push_back(&pick);
    cell.box = pick.box;
    cells.push_back(std::move(cell));
    flags = 1;
}

bool TextRow::TryAdd(const CadTextPick& pick)
{
    // All cells are asked before a new one is opened, so a further line of an existing cell does
    // not become a column.
    for (TextCell& cell : cells)
        if (cell.TryAdd(pick)) return true;
    for (const TextCell& cell : cells) {
        for (const CadTextPick* text : cell.texts) {
            if (pick.IsStackedWith(*text)) {
                AddCell(pick);
                return true;
            }
        }
    }
    return false;
}

void GroupTextsIntoTable(const std::vector<CadTextPick>& picks, TextTable* table)
{
    table->rows.clear();
    for (const CadTextPick& pick : picks) {
        bool taken = false;
        for (TextRow& row : table->rows) {
            if (row.TryAdd(pick)) {
                taken = true;
                break;
            }
        }
        if (!taken) table->rows.push_back(TextRow::FromText(pick));
    }
    if (table->rows.empty()) return;

    // Rows are still unsorted, so this is the first pick of the input; its centre is the origin
    // and its direction and normal are the axes for the whole table.
    const CadTextPick& reference = *table->rows.front().cells.front().texts.front();
    const sys::Point2d r0 = reference.centre;
    const sys::Point2d d = reference.direction;
    const sys::Point2d p = reference.normal;
    for (TextRow& row : table->rows) {
        row.coordinate = TruncatedCoordinate(Along(row.cells.front().texts.front()->centre, r0, p));
        if (row.cells.size() < 2) continue;
        for (TextCell& cell : row.cells) {
            // Read before the lines are sorted, while the front is still the text that opened the
            // cell.
            cell.coordinate = TruncatedCoordinate(Along(cell.texts.front()->centre, r0, d));
            std::stable_sort(cell.texts.begin(), cell.texts.end(),
                             [](const CadTextPick* a, const CadTextPick* b) { return a->centre.y < b->centre.y; });
        }
        std::stable_sort(row.cells.begin(), row.cells.end(),
                         [](const TextCell& a, const TextCell& b) { return a.coordinate < b.coordinate; });
    }
    std::stable_sort(table->rows.begin(), table->rows.end(),
                     [](const TextRow& a, const TextRow& b) { return a.coordinate > b.coordinate; });
}

int FindHeaderColumn(const TextRow& row)
{
    if (row.cells.size() < 2) return -1;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::wstring text = row.cells[i].JoinedText();
        int value = 0;
        for (wchar_t c : text) {
            if (c >= L'0' && c <= L'9') {
                value = value * 10 + (c - L'0');
                // Stopping at 100 settles the answer and keeps a long run of digits from
                // overflowing. "b=300" stops at 300 and matches; "12x300" ends at the x with 12
                // and does not.
                if (value >= 100) break;
            } else if (value != 0) {
                break;
            }
        }
        if (value >= 100) return static_cast<int>(i);
    }
    return -1;
}

std::wstring PrefixComparison(std::wstring text)
{
    if (!text.empty()) {
        const wchar_t c = text.front();
        if (c == L'<' || c == L'=' || c == L'>' || c == L'\u2264' || c == L'\u2265') return text;
    }
    // An empty text becomes "=", "300" becomes "=300", and "<300" has already returned unchanged.
    text.insert(text.begin(), L'=');
    return text;
}

const TextRow* FindSideBarRow(const TextTable& table, bool* perSide, std::size_t* cell)
{
    *perSide = false;
    *cell = 0;
    for (const TextRow& row : table.rows) {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const std::wstring& text = row.cells[i].texts.front()->text;
            const std::size_t at = text.find_first_of(L"腰侧");
            if (at == std::wstring::npos) continue;
            for (const wchar_t* word : {L"单侧", L"每侧", L"一侧", L"各侧"}) {
                const std::size_t found = text.find(word);
                // The word must begin before the first 腰 or 侧. In "每侧腰筋" it is found at 0 and that
                // character at 1, so 1 <= 1 holds; in "腰筋每侧" they are at 2 and 0, and the heading
                // does not count per side.
                if (found != std::wstring::npos && found + 1 <= at) *perSide = true;
            }
            *cell = i;
            return &row;
        }
    }
    return nullptr;
}

} // namespace korvath
