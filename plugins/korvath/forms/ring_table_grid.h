// RingTableGrid: a stirrup table (箍筋表) as a grid document shows and edits it, by its
// layout: the beam kinds of a row (or its width condition in layout 1), the width condition
// in layout 0, then one stirrup spec per column.
#pragma once

#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/rules/ring_table.h"

namespace korvath {

class RingTableGrid final : public IOBeamTable {
public:
    // The table is not owned and must outlive this object.
    explicit RingTableGrid(Ring_Table& table) : table_(table) {}

    int ValidateCell(std::wstring& text, int row, int column, int tableCode) override;
    void BuildGrid(UIBeamTable& document, int command) override;
    void ApplyGrid(UIBeamTable& document) override;
    int GetCellKind(int column, int row, int tableCode) override;
    int Kind() const override { return kRing; }

private:
    // The first grid column that holds a spec.
    std::size_t FirstSpecColumn() const { return table_.layout == kRingKindWidthHeight ? 2 : 1; }

    Ring_Table& table_;
};

} // namespace korvath
