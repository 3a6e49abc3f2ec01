// The order in which beams take their numbers from a pattern: the group code of a beam kind,
// the numbering form's type filter, the X and Y groups by a beam's dominant direction, rows
// and columns by start point, and one number per beam, per selection or per beam name.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class ZrdFoucs;

// One beam of a numbering run or of the numbering form's list.
struct NumberingEntry {
    int sortCode = 0;
    // Not owned: the beam as the command's transaction holds it.
    ZrdFoucs* beam = nullptr;
    // Where the beam's concentrated notation stands (its property 122).
    sys::Point3d annotationPoint;
    // The first point of the beam's first span and its dominant direction.
    sys::Point2d startPoint;
    sys::Point2d direction{1.0, 0.0};
    // Where the caller keeps the beam; the run only orders and numbers the entries.
    int index = 0;
    std::wstring number;
    // Set when the run gave the entry a number (which may be an empty text).
    bool numbered = false;
};

// The numbering form's type list: 0 所有梁, 1 基础梁, 2 次梁, 3 KL, 4 KZL, 5 LL, 6 XL.
bool PassesBeamTypeFilter(int type, int kind);
// The base of a beam's sort code by its kind (0 for kinds without one).
int BeamGroupCode(int kind);
// The group code plus the value of every digit of the name read left to right.
int BeamSortCode(int kind, const std::wstring& name);

// Orders 0 "XY向", 1 "X向", 2 "Y向", 3 "梁号".
enum NumberingOrder : int { kOrderXY = 0, kOrderX = 1, kOrderY = 2, kOrderByName = 3 };

// Numbers the entries of one selection from the pattern, which is left as the next selection
// continues from it. Entries not numbered (the other direction's group) keep an empty number.
void NumberSelection(std::vector<NumberingEntry>& entries, int order, std::wstring& pattern);

// The found beams' labels in natural order (digit runs by value); with a search text, only
// the labels containing it, letters compared in upper case. Returns indexes into the labels.
std::vector<int> FindBeamLabels(const std::vector<std::wstring>& labels, const std::wstring& search);

} // namespace korvath
