// A column turned back into a column detail drawing, for the detail edit form: its section
// items in the detail's own orientation, with the column's name, stirrup notations (suffix and
// core stirrup too), elevations and steel sections.
#pragma once

#include <memory>

#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

class CZhuGouJian;
class DataBase_DaYang;

// Whether the placement turns by a multiple of 90 degrees (or mirrors such a turn): then out
// is the placement without its translation, else the identity.
bool AxisAlignedPlacement(const CZhuGouJian& column, sys::Matrix44& out);
// The out matrix of AxisAlignedPlacement.
sys::Matrix44 ColumnDetailOrientation(const CZhuGouJian& column);
// A new detail entry holding a new column detail drawing made from the column.
std::unique_ptr<DataBase_DaYang> MakeDetailFromColumn(const CZhuGouJian& column);

} // namespace pellimor
