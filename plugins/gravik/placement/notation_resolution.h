// How recognised drawing items become the two bar notations: the bar lines and texts found
// in a slab (or picked with 选取钢筋线与配筋) decide, by a table of cases, which notation goes to
// the bars along X and which to those along Y; a label ("B1", "H=120") is looked up in the
// floor's rebar table; a drawn polyline stands for its longest straight piece.
#pragma once

#include <string>
#include <vector>

#include "plugins/gravik/placement/direction_notations.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadPolyline;
struct Matrix44;
}

namespace gravik {

namespace LCSet_Ban {
class DJ_Table;
}

// A recognised text: the unit vector of its rotation and its upper-cased content.
struct NotationRecord {
    sys::Point2d direction;
    std::wstring text;
};

struct BarLine {
    sys::Point2d start, end;
};

// The first row whose 编号 is the trimmed label gives its 配筋: both notations for code 2 (as
// Reset does), else the one of the code. Nothing without such a row.
void ApplyTableEntry(DirectionNotations& notations, const LCSet_Ban::DJ_Table& table, const std::wstring& label,
                     int code);

// The first case that applies wins; a text or line near horizontal feeds the X notation.
void ResolveDirectionNotations(DirectionNotations& notations, const std::vector<BarLine>& lines,
                               const std::vector<NotationRecord>& spaced, const std::vector<NotationRecord>& other,
                               const LCSet_Ban::DJ_Table& table);

// The polyline's longest straight piece once nearly straight runs are merged; false when it is
// shorter than 399.
bool BarLineFromPolyline(const sys::CadPolyline& polyline, const sys::Matrix44* matrix, sys::Point2d& start,
                         sys::Point2d& end);

// A text as a record: with "\d+@\d{2,3}" it is a spacing text (true), else another text,
// cut before its first blank when longer than 5 with that blank after the second character;
// texts of one character or none are dropped (*keep false).
bool ClassifyNotationText(std::wstring& upperText, bool* keep);

} // namespace gravik
