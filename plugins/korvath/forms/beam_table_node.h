// A table row of a settings page ("原材表"): the row holds its own grid document of the table,
// shown in the page's table grid when the row is selected, and hands it back to a table only
// when it was changed (by an entry of the row or an edit in the grid).
#pragma once

#include <memory>

#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/settings/common_node.h"

namespace ui {
class DataGridView;
}

namespace korvath {

class BeamTableNode : public CommonNode {
public:
    // `source` builds the document (not owned, outlives the row); `view` shows it (not owned).
    BeamTableNode(int id, IOBeamTable* source, bool enabled, ui::DataGridView* view);
    ~BeamTableNode() override;

    int FormatValue(wchar_t* buffer) override;
    // "启用表" switches the table on, anything else off; either way the table counts as changed.
    bool ParseValue(const wchar_t* text) override;
    void ShowDetail() override;

    // The document applied to `target` (its empty rows dropped first) when it was changed;
    // answers whether it was.
    bool StoreToTable(IOBeamTable& target);

    UIBeamTable& table() { return *table_; }

private:
    std::unique_ptr<UIBeamTable> table_;
    ui::DataGridView* view_;
};

} // namespace korvath
