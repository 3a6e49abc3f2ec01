// Operations on a row list of computed bars: copying, finding a row, joining the pieces of
// paired rows and regrouping the rows into rows of like bars when they are handed over.
#pragma once

namespace korvath {

class RowContext;
struct BarRun;
struct BarRunList;

// target is emptied and takes the source's category and a copy of each row (the same bar
// references); a copy of the result is returned.
BarRunList CopyRowList(BarRunList& target, const BarRunList& source);

// The first row with that row number, or null.
BarRun* FindRowByNumber(BarRunList& list, int rowNumber);

// Row i of a with row i of b (and of c when c has it): each bar of a's row, taken from
// both sides in turn, is joined with the piece of b's row that continues it.
void MergeRowListPair(BarRunList& a, BarRunList& b, BarRunList* c);

// The rows of the list, split into rows of like bars, appended to out. Stirrup legs
// (category 9) keep a first row whole that matches out's first row but holds bars of
// different lengths; no row is left out.
void CollectRowGroups(const BarRunList& list, BarRunList& out, const RowContext& context);

} // namespace korvath
