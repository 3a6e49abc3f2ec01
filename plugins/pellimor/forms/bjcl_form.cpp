/*
 * Lists diameter or joint pairs for the picked columns and applies one of two changes to the
 * checked ones. A query that finds pairs sets state_, which decides which half of the window is
 * enabled; taking the last pair off the list sets kFinished, after which neither query runs. Row i
 * of pairList stands for pairs_[i], and its item data holds the check mark. Choices are written
 * through options_ straight into the caller's struct, which must outlive the window, and columns
 * must be filled before a query.
 */
#include "plugins/pellimor/forms/bjcl_form.h"

#include <cwchar>
#include <initializer_list>
#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "plugins/pellimor/commands/diameter_change_capping.h"
#include "plugins/pellimor/forms/from_feng_ding.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

namespace pellimor {
namespace {

constexpr int kItemHeight = 28;
const wchar_t* const kJointKinds[] = {L"对焊", L"套筒", L"搭接", L"单面焊", L"双面焊", L"正反套"};
// Position of "搭接" in kJointKinds, the one kind whose length box is enabled; it has to follow any
// reordering of that array.
constexpr int kLapIndex = 2;

// Truncates toward zero: at a scale of 1.25, 250 becomes 312, not 312.5.
int Scaled(int v) { return static_cast<int>(v * ui::UiScale()); }

void Place(ui::Control& control, int x, int y, int width, int height) {
    control.SetBounds(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}

// A control without a window is left alone, so ApplyState has an effect only once the windows
// exist; OnLoad calls it for the first time.
void Enable(ui::Control& control, bool on) {
    if (control.Hwnd() != nullptr) EnableWindow(control.Hwnd(), on ? TRUE : FALSE);
}

// The buffer has one character more than the capacity, for the closing zero, and is then cut at
// the first zero. Without the cut the string would keep its full buffer length and carry zeros
// behind the text.
std::wstring TextOf(ui::TextBox& box, int capacity) {
    std::wstring text(static_cast<std::size_t>(capacity) + 1, L'\0');
    box.GetText(text.data(), capacity + 1);
    text.resize(std::wcslen(text.c_str()));
    return text;
}

// The list box reads and sets its check marks through these two hooks, which keep them in the item
// data: 1 for checked, 0 for not.
bool ItemChecked(ui::CheckListBox*, int, std::intptr_t data) { return data != 0; }
void SetItemChecked(ui::CheckListBox* list, int index, std::intptr_t, bool checked) {
    list->SetItemData(index, checked ? 1 : 0);
}

} // namespace

BJCLForm::BJCLForm(DiameterChangeOptions& options) : options_(options) {
    SetText(L"变径处理");
    SetSize(Scaled(500), Scaled(400));
    SetStartPosition(2);
    SetBorderStyle(5);
    pairList.SetFont(L"Arial", 12);
    pairList.IsCheckedHook = &ItemChecked;
    pairList.SetCheckedHook = &SetItemChecked;
    Place(pairList, 10, 20, 200, 300);
    Place(queryChanges, 20, 325, 80, 30);
    queryChanges.SetText(L"变径查询");
    Place(queryJoints, 120, 325, 80, 30);
    queryJoints.SetText(L"接头查询");
    Place(lockBox, 280, 325, 50, 30);
    lockBox.SetText(L"锁定");
    // Box and option must start equal: OnLockChanged flips the option without reading the box, so
    // a different start would keep the two opposite. The other three check boxes work the same
    // way.
    lockBox.SetChecked(options_.lock);
    Place(redBox, 370, 325, 50, 30);
    redBox.SetText(L"变红");
    redBox.SetChecked(options_.markRed);
    Place(jointGroup, 220, 20, 250, 100);
    jointGroup.SetText(L"修改接头");
    Place(modifyJoint, 250, 40, 120, 30);
    modifyJoint.SetText(L"修改接头类型");
    Place(jointKind, 380, 50, 70, 20);
    Place(jointLength, 380, 80, 70, 20);
    jointLength.SetText(options_.lapText.c_str());
    Place(capGroup, 220, 120, 250, 200);
    capGroup.SetText(L"封顶");
    Place(capAndDowel, 250, 140, 200, 30);
    capAndDowel.SetText(L"将下层封头，本层插筋");
    Place(cover, 380, 180, 60, 20);
    cover.SetText(std::to_wstring(options_.topCover).c_str());
    Place(hookLength, 380, 210, 60, 20);
    hookLength.SetText(options_.anchorText.c_str());
    Place(innerStraight, 320, 240, 80, 20);
    innerStraight.SetText(L"内部直锚");
    innerStraight.SetChecked(options_.innerStraight);
    Place(nonCornerStraight, 320, 270, 80, 20);
    nonCornerStraight.SetText(L"非角筋直锚");
    nonCornerStraight.SetChecked(options_.nonCornerStraight);

    // Bound after the starting values are set, so that setting them cannot run a handler and flip
    // an option.
    queryChanges.Click = ui::MakeEventHandler(this, &BJCLForm::QueryDiameterChanges);
    queryJoints.Click = ui::MakeEventHandler(this, &BJCLForm::QueryJoints);
    modifyJoint.Click = ui::MakeEventHandler(this, &BJCLForm::ModifyJointType);
    capAndDowel.Click = ui::MakeEventHandler(this, &BJCLForm::CapLowerAndDowel);
    jointKind.SelectedIndexChanged = ui::MakeEventHandler(this, &BJCLForm::OnJointTypeChanged);
    innerStraight.Click = ui::MakeEventHandler(this, &BJCLForm::OnInnerStraightAnchorChanged);
    nonCornerStraight.Click = ui::MakeEventHandler(this, &BJCLForm::OnNonCornerStraightAnchorChanged);
    lockBox.Click = ui::MakeEventHandler(this, &BJCLForm::OnLockChanged);
    redBox.Click = ui::MakeEventHandler(this, &BJCLForm::OnMarkRedChanged);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &pairList, &queryChanges, &queryJoints, &lockBox, &redBox, &modifyJoint, &jointKind, &jointLength,
             &capAndDowel, &cover, &hookLength, &innerStraight, &nonCornerStraight, &jointGroup, &capGroup})
        AddChild(c);
}

// The window is destroyed here, while the object is still a BJCLForm with its controls alive,
// because DestroyWindow sends messages that are handled before it returns.
BJCLForm::~BJCLForm() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void BJCLForm::OnLoad() {
    Form::OnLoad();
    // Emptied first, so that loading again does not list the six kinds twice.
    jointKind.Clear();
    for (const wchar_t* kind : kJointKinds) jointKind.AddItem(kind);
    jointKind.SetSelectedIndex(options_.jointTypeIndex);
    state_ = kNothingQueried;
    ApplyState();
}

// In kNothingQueried and kFinished both flags are false and both halves are disabled. The query
// buttons, "锁定" and "变红" are not governed by the state.
void BJCLForm::ApplyState() {
    const bool joints = state_ == kJointsListed;
    const bool changes = state_ == kChangesListed;
    Enable(modifyJoint, joints);
    Enable(jointKind, joints);
    Enable(jointLength, joints && options_.jointTypeIndex == kLapIndex);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&capAndDowel, &cover, &hookLength, &innerStraight,
                                                              &nonCornerStraight})
        Enable(*c, changes);
}

// Has to run after each change to pairs_, because check marks are read back by row index. Every
// row starts unchecked.
void BJCLForm::FillList() {
    pairList.Clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        pairList.AddLines(DiameterPairText(pairs_[i]).c_str());
        pairList.SetItemHeight(static_cast<int>(i), Scaled(kItemHeight));
        pairList.SetItemData(static_cast<int>(i), 0);
    }
}

// found is the state to enter if there is something to show. An empty result clears the list but
// leaves the state, and with it the enabled controls, as they were.
void BJCLForm::ShowPairs(const std::vector<DiameterPair>& pairs, int found) {
    pairs_ = pairs;
    FillList();
    if (pairs_.empty()) return;
    state_ = found;
    ApplyState();
    // The labels are painted by the form itself in a colour taken from state_, so enabling
    // controls alone would not refresh them.
    Invalidate();
}

void BJCLForm::QueryDiameterChanges(ui::Control*, void*) {
    if (state_ == kFinished) return;
    // The qualifier is needed: inside the class the bare name finds this handler, not the free
    // function that does the query.
    ShowPairs(pellimor::QueryDiameterChanges(columns), kChangesListed);
}

void BJCLForm::QueryJoints(ui::Control*, void*) {
    if (state_ == kFinished) return;
    ShowPairs(QueryJointPairs(columns), kJointsListed);
}

bool BJCLForm::AnyPairChecked() {
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (pairList.IsChecked(static_cast<int>(i))) return true;
    return false;
}

// Splits pairs_ by check mark, keeping the order in both parts: with A, B, C listed and B checked,
// B is returned and A, C stay. The marks must be read before FillList, which resets them.
std::vector<DiameterPair> BJCLForm::TakeCheckedPairs() {
    std::vector<DiameterPair> chosen, kept;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        (pairList.IsChecked(static_cast<int>(i)) ? chosen : kept).push_back(pairs_[i]);
    pairs_ = std::move(kept);
    FillList();
    if (pairs_.empty()) {
        state_ = kFinished;
        ApplyState();
        Invalidate();
    }
    return chosen;
}

void BJCLForm::ModifyJointType(ui::Control*, void*) {
    // Stored before the check for chosen pairs, so the typed length is kept for next time even if
    // nothing was checked.
    options_.lapText = TextOf(jointLength, 20);
    const std::vector<DiameterPair> chosen = TakeCheckedPairs();
    if (chosen.empty()) return;
    JointChangeOptions change;
    change.jointTypeIndex = options_.jointTypeIndex;
    change.lapText = options_.lapText;
    change.lock = options_.lock;
    change.markRed = options_.markRed;
    pellimor::ModifyJointType(columns, chosen, change);
}

// With nothing checked the cover text is not parsed at all, and the empty result of
// TakeCheckedPairs ends the action.
void BJCLForm::CapLowerAndDowel(ui::Control*, void*) {
    // The cover is read before the checked pairs leave the list: a cover no int holds caps
    // nothing, so the pairs stay listed and checked for the next try.
    if (AnyPairChecked() && !TakeCapCover(TextOf(cover, 10), &options_.topCover)) {
        // Replaces the refused text with the number options_ holds.
        cover.SetText(std::to_wstring(options_.topCover).c_str());
        return;
    }
    const std::vector<DiameterPair> chosen = TakeCheckedPairs();
    if (chosen.empty()) return;
    // Reached only when there is something to cap, so a hook length typed with nothing checked is
    // not stored.
    options_.anchorText = TextOf(hookLength, 10);
    CapAndDowelOptions capping;
    capping.cover = options_.topCover;
    capping.hookText = options_.anchorText;
    capping.innerStraight = options_.innerStraight;
    capping.nonCornerStraight = options_.nonCornerStraight;
    capping.lock = options_.lock;
    capping.markRed = options_.markRed;
    pellimor::CapLowerAndDowel(columns, chosen, capping, options_.lastCover);
}

void BJCLForm::OnJointTypeChanged(ui::Control*, void*) {
    const int index = jointKind.GetSelectedIndex();
    // A negative index means no selection. The stored kind is kept, so emptying the combo box in
    // OnLoad cannot lose the kind about to be restored there.
    if (index < 0) return;
    options_.jointTypeIndex = index;
    // The same condition as in ApplyState, repeated because choosing a kind leaves state_
    // unchanged.
    Enable(jointLength, state_ == kJointsListed && index == kLapIndex);
}

void BJCLForm::OnInnerStraightAnchorChanged(ui::Control*, void*) { options_.innerStraight = !options_.innerStraight; }
void BJCLForm::OnNonCornerStraightAnchorChanged(ui::Control*, void*) {
    options_.nonCornerStraight = !options_.nonCornerStraight;
}
void BJCLForm::OnLockChanged(ui::Control*, void*) { options_.lock = !options_.lock; }
void BJCLForm::OnMarkRedChanged(ui::Control*, void*) { options_.markRed = !options_.markRed; }

LRESULT BJCLForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) PaintLabels();
    return Form::WndProc(message, wParam, lParam);
}

void BJCLForm::PaintLabels() {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd_, &ps);
    {
        // The enclosing block ends the Graphics object before EndPaint gives back the dc it draws
        // on.
        Gdiplus::Graphics graphics(dc);
        const std::unique_ptr<Gdiplus::Font> font = ui::WindowGdiPlusFont(dc, GetFont(), 10.0f);
        Gdiplus::StringFormat format;
        // Far alignment sets the text against the right edge of its rectangle, beside its box:
        // "接头长度" ends at 310 + 60 = 370 and the box begins at 380.
        format.SetAlignment(Gdiplus::StringAlignmentFar);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        const Gdiplus::Color red(255, 255, 0, 0), black(255, 0, 0, 0), grey(255, 192, 192, 192);
        const auto label = [&](const wchar_t* text, int x, int y, int w, int h, const Gdiplus::Color& colour) {
            Gdiplus::SolidBrush brush(colour);
            const Gdiplus::RectF r(static_cast<float>(Scaled(x)), static_cast<float>(Scaled(y)),
                                   static_cast<float>(Scaled(w)), static_cast<float>(Scaled(h)));
            graphics.DrawString(text, static_cast<int>(std::wcslen(text)), font.get(), r, &format, &brush);
        };
        label(L"本层下层柱筋不相同", 10, 0, 120, 20, red);
        // Black as soon as joints are listed, whatever the kind, while the length box itself also
        // waits for "搭接".
        label(L"接头长度", 310, 80, 60, 20, state_ == kJointsListed ? black : grey);
        label(L"柱顶保护层", 290, 180, 80, 20, state_ == kChangesListed ? black : grey);
        label(L"弯钩长度", 310, 210, 60, 20, state_ == kChangesListed ? black : grey);
    }
    EndPaint(hwnd_, &ps);
}

} // namespace pellimor
