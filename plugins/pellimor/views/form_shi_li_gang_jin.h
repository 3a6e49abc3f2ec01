// Form_ShiLiGangJin: the sample-bar pop-up of "示意钢筋": the bars a new schematic applies to
// (grade letter and smallest diameter, "%c%d"), their joint type and, for laps, the length
// text. It shows the stored values when it opens; "确定" stores them, fires ApplicableBarsChosen and
// closes.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/plugin/joint_type_list.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

struct SchematicChoices;

class Form_ShiLiGangJin final : public ui::DropDownHolder {
public:
    ui::EventHandler ApplicableBarsChosen; // no argument

    explicit Form_ShiLiGangJin(SchematicChoices& choices);
    void OnLoad() override;
    void OnKindChanged(ui::Control* sender, void* args);
    void OnConfirm(ui::Control* sender, void* args);
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    ui::TextBox bars;
    ui::JointTypeList types;
    ui::TextBox length;
    ui::Button ok;

private:
    SchematicChoices& choices_;
};

} // namespace pellimor
