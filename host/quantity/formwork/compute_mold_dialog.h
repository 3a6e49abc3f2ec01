// ComputeMoldDialog "模板计算": the two options of a formwork calculation, "按分区计算" (only
// when the floor has partitions) and "计算梁柱高强节点". The choices confirmed last are kept
// for the program's run (MoldCalcByPartition, MoldCalcJoints), stored nowhere.
#pragma once

#include "tolvek/ui/control/form.h"

// The last confirmed "按分区计算"; true at program start.
extern bool MoldCalcByPartition;
// The last confirmed "计算梁柱高强节点"; false at program start.
extern bool MoldCalcJoints;

class ComputeMoldDialog : public ui::Form {
public:
    // Without partitions the dialog has no "按分区计算".
    explicit ComputeMoldDialog(bool noPartitions);

    // Binds the buttons and sets the boxes from the remembered choices.
    void OnLoad() override;

private:
    // "取消" closes with 0; "确定" keeps the boxes' states and closes with 1.
    void OnButton(ui::Control* sender, void* id);
};
