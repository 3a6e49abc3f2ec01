// IOBeamTable: the interface through which one grid document (UIBeamTable) shows and edits
// any beam table: the table validates and rewrites typed texts, fills the document and is
// rebuilt from it, and decides the kind, format and drop-down list of each cell.
//
// Grid coordinates: row 0 of the document is the table's header row; data rows start at 1.
#pragma once

#include <string>

namespace ui {
class ListBox;
} // namespace ui

namespace korvath {

class UIBeamTable;

// Table codes with which documents are made.
enum BeamTableCode : int {
    kTableRawMaterial = 0,
    kTableFloorSideBars = 31,
    kTableProjectSideBars = 31001,
    kTableCouplingSideBars = 31002, // hides the beam-type column
    kTableFloorStirrups = 32,
    kTableProjectStirrups = 32001,
    kTableFloorLL = 42,
};

class IOBeamTable {
public:
    enum Kind : int { kYC = 0, kLL = 1, kTwist = 2, kRing = 3 };
    // BuildGrid commands.
    enum Command : int { kFirstBuild = 0, kClear = 1, kDefaults = 2 };

    virtual ~IOBeamTable() = default;

    // Checks a text typed into a data cell, rewrites it in canonical form and answers its
    // new length; 0 rejects it.
    virtual int ValidateCell(std::wstring& text, int row, int column, int tableCode) = 0;
    // kClear first empties the table, kDefaults first resets it; then the document's cells,
    // widths and options are filled from the table. The document's cells are empty.
    virtual void BuildGrid(UIBeamTable& document, int command) = 0;
    // Rebuilds the table from the document's cells.
    virtual void ApplyGrid(UIBeamTable& document) = 0;
    virtual void FillDropDown(int column, int row, ui::ListBox* list);
    virtual int GetCellTextFormat(int column, int row);
    virtual int GetCellKind(int column, int row, int tableCode);
    virtual int Kind() const = 0;
};

} // namespace korvath
