// Column details read from a column table (柱表) of the imported drawing: one detail per
// elevation sub-row of every named row, drawn from the row's numbers alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {
class CadEntity;
class CadText;
} // namespace sys

namespace pellimor {

class Form_ZhuDaYang;
class ZhuDaYang;

// The detail of one sub-row, in millimetres: its name, elevation range and stirrup
// notation from the texts, its outline, bars and stirrups from the numbers. Null for an empty
// sub-row, and for one whose numbers cannot be drawn (fewer than two bars along a side).
std::unique_ptr<ZhuDaYang> BuildDetailFromTableRow(const std::vector<const sys::CadText*>& texts,
                                                   const std::wstring& name);

// Every detail of the table in the selection, rows in name order (right to left), sub-rows
// in the order of their range texts. Positions are read through offset; the selection is
// not changed.
std::vector<std::unique_ptr<ZhuDaYang>> RecognizeColumnTableDetails(
    const std::vector<const sys::CadEntity*>& selection, const sys::Matrix44& offset);

// The library window's column-table mode: the selection that "选择柱表" handed over, read
// through the current floor's drawing offset, into the window's chosen building.
void RecognizeColumnTable(Form_ZhuDaYang& window);

} // namespace pellimor
