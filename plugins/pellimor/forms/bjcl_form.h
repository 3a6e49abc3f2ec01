// BJCLForm: the diameter-change window (变径处理) of the command "BianJinChuLi": for the picked
// columns it lists how the bar diameters below meet this floor's ("下层%d→本层%d") and acts on
// the checked pairs: "修改接头类型" gives their bars another joint kind and length,
// "将下层封头，本层插筋" caps the bars below and gives this floor's bars dowels instead.
// Its choices are the caller's values, offered again next time.
#pragma once

#include <string>
#include <vector>

#include "plugins/pellimor/commands/diameter_change_pairs.h"
#include "platform/windows.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/plugin/check_list_box.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

class CZhuGouJian;

struct DiameterChangeOptions {
    bool lock = false;    // "锁定"
    bool markRed = false; // "变红"
    int jointTypeIndex = 2;
    std::wstring lapText = L"1.4*Lae";
    int topCover = 50;
    std::wstring anchorText = L"12d";
    bool innerStraight = false;
    bool nonCornerStraight = false;
    int lastCover = 0;
};

class BJCLForm final : public ui::Form {
public:
    enum State { kChangesListed = 0, kJointsListed = 1, kNothingQueried = 2, kFinished = 3 };

    explicit BJCLForm(DiameterChangeOptions& options);
    ~BJCLForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

    void QueryDiameterChanges(ui::Control* sender, void* args);
    void QueryJoints(ui::Control* sender, void* args);
    void ModifyJointType(ui::Control* sender, void* args);
    void CapLowerAndDowel(ui::Control* sender, void* args);
    void OnJointTypeChanged(ui::Control* sender, void* args);
    void OnInnerStraightAnchorChanged(ui::Control* sender, void* args);
    void OnNonCornerStraightAnchorChanged(ui::Control* sender, void* args);
    void OnLockChanged(ui::Control* sender, void* args);
    void OnMarkRedChanged(ui::Control* sender, void* args);

    int CurrentState() const { return state_; }
    const std::vector<DiameterPair>& Pairs() const { return pairs_; }

    std::vector<const CZhuGouJian*> columns; // filled by the command before it shows the window

    ui::CheckListBox pairList;
    ui::Button queryChanges, queryJoints;
    ui::CheckBox lockBox, redBox;
    ui::GroupBox jointGroup;
    ui::Button modifyJoint;
    ui::ComboBox jointKind;
    ui::TextBox jointLength;
    ui::GroupBox capGroup;
    ui::Button capAndDowel;
    ui::TextBox cover, hookLength;
    ui::CheckBox innerStraight, nonCornerStraight;

private:
    void ShowPairs(const std::vector<DiameterPair>& pairs, int found);
    void FillList();
    // The checked pairs leave the list; an emptied list finishes the window.
    bool AnyPairChecked();
    std::vector<DiameterPair> TakeCheckedPairs();
    void ApplyState();
    void PaintLabels();

    DiameterChangeOptions& options_;
    std::vector<DiameterPair> pairs_;
    int state_ = kNothingQueried;
};

} // namespace pellimor
