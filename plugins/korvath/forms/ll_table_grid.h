// LLTableGrid: a floor's coupling-beam table (LL表) as a grid document shows and edits it:
// the beam name and its whole notation on one line.
#pragma once

#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/rules/ll_table.h"

namespace korvath {

class LLTableGrid final : public IOBeamTable {
public:
    // The table is not owned and must outlive this object.
    explicit LLTableGrid(LL_Table& table) : table_(table) {}

    int ValidateCell(std::wstring& text, int row, int column, int tableCode) override;
    void BuildGrid(UIBeamTable& document, int command) override;
    void ApplyGrid(UIBeamTable& document) override;
    int GetCellTextFormat(int column, int row) override;
    int GetCellKind(int column, int row, int tableCode) override;
    int Kind() const override { return kLL; }

    // A notation as its cell shows it: one line, with the coupling-beam bars when `kind` is a
    // coupling-beam kind.
    static std::wstring CellText(const notation::BeamNotation& notation, BeamKind kind);

private:
    LL_Table& table_;
};

} // namespace korvath
