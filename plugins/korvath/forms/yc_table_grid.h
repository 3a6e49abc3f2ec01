// YCTableGrid: the raw-material table (原材表) as a grid document shows and edits it: 规格,
// the three joint columns and the stock lengths.
#pragma once

#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/rules/yc_table.h"

namespace korvath {

class YCTableGrid final : public IOBeamTable {
public:
    // The table is not owned and must outlive this object.
    explicit YCTableGrid(YC_Table& table) : table_(table) {}

    int ValidateCell(std::wstring& text, int row, int column, int tableCode) override;
    void BuildGrid(UIBeamTable& document, int command) override;
    void ApplyGrid(UIBeamTable& document) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;
    int GetCellKind(int column, int row, int tableCode) override;
    int Kind() const override { return kYC; }

private:
    YC_Table& table_;
};

} // namespace korvath
