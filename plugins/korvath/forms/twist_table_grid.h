// TwistTableGrid: a side-bar table (腰筋表) as a grid document shows and edits it: the beam
// type, the width condition and one side-bar spec per height-condition column. The
// coupling-beam table (code 31002) shows no beam-type column.
#pragma once

#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/rules/twist_table.h"

namespace korvath {

class TwistTableGrid final : public IOBeamTable {
public:
    // The table is not owned and must outlive this object.
    explicit TwistTableGrid(Twist_Table& table) : table_(table) {}

    int ValidateCell(std::wstring& text, int row, int column, int tableCode) override;
    void BuildGrid(UIBeamTable& document, int command) override;
    void ApplyGrid(UIBeamTable& document) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;
    int GetCellKind(int column, int row, int tableCode) override;
    int Kind() const override { return kTwist; }

private:
    Twist_Table& table_;
};

} // namespace korvath
