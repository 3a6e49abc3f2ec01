#pragma once
// The texts and measures of one rebar list print row that the table, the printed pages and
// the exchange document share: the "根*件" and "总根数" cells, the weight, the row heights,
// and the checks of a typed grade, diameter or count of a stored row.

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace host::print {

// "根*件": empty for a single piece; count*pieces, or count*sets*pieces with sets.
std::wstring PiecesText(int count, int sets, int pieceCount);
// "总根数": pieces × count, or count*(pieces × sets) with sets.
std::wstring TotalBarsText(int count, int sets, int pieceCount);

// Kilograms of a row: d² × 0.00617 × L × count (× sets above 1) × pieces / 1000, with L the
// total length in millimetres.
double RowWeight(double diameterMm, double lengthMm, int count, int sets, int pieceCount);
// The weight text with 3 decimals; empty for a length of 0.
std::wstring RowWeightText(double diameterMm, double lengthMm, int count, int sets, int pieceCount);

// The cached height of a measured sketch row from the height its sketch asks.
int SketchRowHeight(int asked);
// The height of a layout row from its drawing's height.
int LayoutRowHeight(double drawingHeight);

// The text of a member header row: the slab bar name and two spaces for a slab member, the
// label, the category text (a shared group's "&NNx" text gives the member's kind and the
// group's name instead), and "(n个)" for several pieces.
std::wstring MemberHeaderText(const wchar_t* displayName, const wchar_t* slabBarName, const std::wstring& label,
                              const std::wstring& categoryText, int pieceCount);

// A typed diameter cell of a stored row: a grade and diameter, a grade letter a to j, or the
// whole number at the start of the text, 1 to 99, as the diameter. False (value unchanged) for
// anything else.
bool EditStoredGradeDiameter(const std::wstring& text, sys::GradeDiameter& value);
// A typed count: the whole number at the start of the text, at least 1 (and at most what the
// stored int holds). False (count unchanged) for anything else.
bool EditStoredCount(const std::wstring& text, int& count);

} // namespace host::print
