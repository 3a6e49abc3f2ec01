// A column turned back into a column detail drawing, for the detail edit form: its section
// items in the detail's own orientation, with the column's name and stirrup notation.
//
// STUB: the stirrup suffix, the core stirrup notation, the elevations and the section
// polylines go into the detail once the column detail drawing holds them (with the column
// detail library); until then the detail carries the items, name and notation only.
#pragma once

#include <memory>

#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

class CZhuGouJian;
class DataBase_DaYang;

// The placement without its translation when it turns by a multiple of 90 degrees (or
// mirrors such a turn), else the identity.
sys::Matrix44 ColumnDetailOrientation(const CZhuGouJian& column);
// A new detail entry holding a new column detail drawing made from the column.
std::unique_ptr<DataBase_DaYang> MakeDetailFromColumn(const CZhuGouJian& column);

} // namespace pellimor
