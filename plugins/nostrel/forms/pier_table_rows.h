// Recognition of a column-pier table drawn as texts: the horizontal texts are gathered into
// rows (a text joins a row whose first text lies on its line), each row's cells read left to
// right into a name, up to three bar notations and the width, length and depth; the rows
// come top to bottom. The drawing side (picking the texts, measuring them) hands the texts
// over as TextCell values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace nostrel {

struct PierTableRow {
    std::wstring name; // at most 19 characters
    std::array<sys::RebarAltSpacingSpec, 3> specs{};
    std::array<int, 3> numbers{}; // width, length, depth

    void Clear() {
        for (auto& s : specs) s.Clear();
    }
};

struct TextCell {
    // text, insertion, angle (radians), height and width as the drawing gives them (the text
    // is kept normalised as a bar notation); alignment the text's alignment code (1, 2, 4-6,
    // 8-10 move the corner).
    TextCell(std::wstring text, sys::Point2d insertion, double angle, double height, double width, int alignment);

    // The whole text as a decimal number; false unless every character is a digit.
    bool ParseInt(int* value) const;

    sys::Bound2d box;
    sys::Point2d direction;
    sys::Point2d corner;
    sys::Point2d centre;
    sys::Point2d across;
    double height = 0;
    double width = 0;
    std::wstring text;
};

struct TextRow {
    explicit TextRow(const TextCell& first) : cells{first} {}
    // Appends cell when it runs along the first cell and lies on its line; false otherwise.
    bool TryAdd(const TextCell& cell);
    // The row's record; false for fewer than four cells or no valid first notation.
    bool ToPierRow(PierTableRow* row) const;

    std::vector<TextCell> cells;
    int y = 0;
};

// The rows of the texts in selection order (texts off horizontal are ignored).
std::vector<PierTableRow> RecognisePierRows(const std::vector<TextCell>& texts);
// "ZD1 1200*1000*600 C16@200 C16@200 C12@150": the name, sizes, then the valid notations.
std::wstring FormatPierTableRow(const PierTableRow& row);

} // namespace nostrel
