// A wall table (剪力墙身表) drawn in the imported drawing read into wall-table rows: a text with
// the letter Q names a wall type, the lines just above and below it bound its table row, and
// the texts to its right within that band are its cells, read by what they hold (a range, a
// thickness, a row count, bar notations, the ties right-most) rather than by their column.
#pragma once

#include <string>
#include <vector>

#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadEntity;
class PromptCadEntitysResult;
} // namespace sys

namespace durvane {

// One cell text: its insertion point as drawn and through the drawing matrix.
struct DrawnTableCell {
    std::wstring text;
    sys::Point2d raw;
    sys::Point2d position;
};

// Thickness, row count, levels, ties and bars of one row from its cells.
void FillRowFromCells(WallTableRow& row, std::vector<DrawnTableCell> cells);

// The levels as drawn, read as the wall table's cells are typed (ReadElevationText): a text
// refused is said on the prompt line and the row keeps its level.
void SetBottomLevelFromText(WallTableRow& row, const std::wstring& text);
void SetTopLevelFromText(WallTableRow& row, const std::wstring& text);

// Appends one row per name text among the picked entities (positions through the matrix) and
// sorts the whole list by name.
void ReadWallTableFromDrawing(WallTableRows& out, const std::vector<sys::CadEntity*>& picked,
                              const sys::Matrix44& matrix);
// The same for a box selection, through the current floor's drawing matrix.
void ReadWallTableFromDrawing(WallTableRows& out, const sys::PromptCadEntitysResult& picked);

} // namespace durvane
