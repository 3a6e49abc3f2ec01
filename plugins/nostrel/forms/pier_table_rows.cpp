/*
 * Turns loose drawing texts into pier records in three passes: texts are gathered into rows, the
 * cells and rows are sorted, and each row is read into a name, numbers and notations. TextCell
 * first works out a text's real corner and centre, and TextRow compares those to decide what
 * shares a line. Gathering must finish before the sorting, because a row is judged by its first
 * gathered cell and sorting changes which cell is first. Rows that do not read as a pier, such as
 * headings, are dropped without a message.
 */
#include "plugins/nostrel/forms/pier_table_rows.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/raft/spec_pair.h"
#include "tolvek/sys/plugin/cad_text_alignment.h"
#include "tolvek/sys/plugin/notation_text.h"

namespace nostrel {

namespace {

constexpr double kHorizontal = 0.9997;
constexpr double kAlongRow = 0.999;
constexpr std::size_t kMaxName = 19;

std::wstring SpecText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace

TextCell::TextCell(std::wstring value, sys::Point2d insertion, double angle, double h, double w, int alignment)
    : direction{std::cos(angle), std::sin(angle)}, corner(insertion), height(h), width(w), text(std::move(value)) {
    sys::NormalizeNotationText(text);
    across = direction.Perpendicular();
    const sys::Point2d d = direction, a = across;
    const sys::CadTextAlignmentOffset offset = sys::CadTextAlignmentOffsetOf(alignment, w, h);
    // The insertion point depends on the alignment, so it is moved back along and across the text
    // to the common corner. The centre and box below rely on that.
    corner = corner - a * offset.up - d * offset.along;
    centre = corner + d * (w / 2) + a * (h / 2);
    box = sys::Bound2d(corner, corner + d * w + a * h);
}

// On false *value is left untouched. Signs, spaces and decimal points make it fail, so such a cell
// is tried as a notation instead.
bool TextCell::ParseInt(int* value) const {
    if (text.empty() || text[0] < L'0' || text[0] > L'9') return false;
    long long v = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
        // Once v reaches 1000000000 further digits are checked but no longer added, which keeps v
        // from overflowing however long the text is.
        if (v < 1000000000) v = v * 10 + (c - L'0');
    }
    *value = static_cast<int>(std::min<long long>(v, 2147483647));
    return true;
}

bool TextRow::TryAdd(const TextCell& cell) {
    // Every candidate is measured against the first cell, not the latest, so a row cannot drift up
    // or down from cell to cell.
    const TextCell& f = cells.front();
    if (std::fabs(cell.direction.Dot(f.direction)) < kAlongRow) return false;
    const double p = (f.centre - cell.centre).Dot(cell.across);
    const double q = (cell.centre - f.centre).Dot(f.across);
    // p is how far the cell lies below the first one and q how far above, measured between
    // centres. With heights of 300, a cell 250 higher or lower joins and one 400 away does not;
    // the -5 lets nearly level texts pass on either side.
    if ((p > -5 && p <= cell.height) || (q > -5 && q <= f.height)) {
        cells.push_back(cell);
        return true;
    }
    return false;
}

// Expects the cells sorted left to right and row->specs cleared, since a notation that is already
// valid would keep its slot.
bool TextRow::ToPierRow(PierTableRow* row) const {
    if (cells.size() < 4) return false;
    row->name = cells.front().text.substr(0, kMaxName);
    row->numbers = {0, 0, 0};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        int value = 0;
        if (cells[i].ParseInt(&value)) {
            // 0 marks a free slot, so numbers fill from the left and a fourth one is dropped. A
            // cell reading "0" leaves its slot free.
            for (int& n : row->numbers)
                if (n == 0) {
                    n = value;
                    break;
                }
            continue;
        }
        // The text goes to the first slot without a valid notation; one that does not parse leaves
        // the slot to the next text.
        for (auto& spec : row->specs)
            if (!IsValidAltSpec(spec)) {
                spec.AssignText(cells[i].text.c_str());
                break;
            }
        // A single number before the notations is the depth.
        if (row->numbers[1] == 0 && row->numbers[2] == 0) {
            // For "ZD1 600 C16@200 C16@200 1200 1000" the 600 moves to the depth at the first
            // notation. The second finds the depth set and moves nothing, so 1200 and 1000 become
            // width and length.
            row->numbers[2] = row->numbers[0];
            row->numbers[0] = 0;
        }
    }
    return IsValidAltSpec(row->specs[0]);
}

std::vector<PierTableRow> RecognisePierRows(const std::vector<TextCell>& texts) {
    std::vector<TextRow> rows;
    for (const TextCell& c : texts) {
        if (std::fabs(c.direction.Dot({1, 0})) < kHorizontal) continue;
        bool taken = false;
        // The first row that accepts a text keeps it, so the order of the texts can matter where
        // rows lie close together.
        for (TextRow& r : rows)
            if (r.TryAdd(c)) {
                taken = true;
                break;
            }
        if (!taken) rows.emplace_back(c);
    }
    for (TextRow& r : rows) {
        // Taken before the sort, so the height is that of the cell that started the row. The clamp
        // is needed because casting a double outside the int range is undefined.
        r.y = static_cast<int>(std::clamp(r.cells.front().corner.y, -2147483648.0, 2147483647.0));
        std::stable_sort(r.cells.begin(), r.cells.end(),
                         [](const TextCell& a, const TextCell& b) { return a.corner.x < b.corner.x; });
    }
    // Drawing y grows upwards, so the larger y comes first; rows of equal y keep the order in
    // which they were found.
    std::stable_sort(rows.begin(), rows.end(), [](const TextRow& a, const TextRow& b) { return a.y > b.y; });
    std::vector<PierTableRow> result;
    for (const TextRow& r : rows) {
        PierTableRow row;
        row.Clear();
        if (r.ToPierRow(&row)) result.push_back(row);
    }
    return result;
}

std::wstring FormatPierTableRow(const PierTableRow& row) {
    std::wstring text = row.name + L" " + std::to_wstring(row.numbers[0]) + L"*" + std::to_wstring(row.numbers[1]) +
                        L"*" + std::to_wstring(row.numbers[2]) + L" " + SpecText(row.specs[0]);
    // Later notations appear only when valid, while the first is written regardless: recognised
    // rows have a valid one.
    for (std::size_t i = 1; i < 3; ++i)
        if (IsValidAltSpec(row.specs[i])) text += L" " + SpecText(row.specs[i]);
    return text;
}

} // namespace nostrel
