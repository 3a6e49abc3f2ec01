// The top-closing drop-down (封顶) and dialog and the coping dialog (压顶钢筋) on a display,
// clicked and typed into with injected input as a user would: the drop-down's check box turns
// the flag over on each click, 确定 stores the typed cover rounded to the millimetre, or refuses
// a cover that is no number in a box and stays open on the cover kept, and a click
// elsewhere keeps the flag but not the boxes; the dialog closes with 1 on 确定 and with 0, storing
// nothing typed, by its close button; the coping dialog's two checks choose bars, beam or none
// and never show checked together, and the 压顶钢筋 button hands the row's coping to the dialog
// and takes back what it leaves. With QUARNEL_DURVANE_COPING_SHOT naming a PNG file, the screen
// is saved there while the coping dialog shows.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/durvane/forms/coping_dialog_values.h"
#include "plugins/durvane/forms/form_feng_ding.h"
#include "plugins/durvane/forms/form_ydj.h"
#include "plugins/durvane/forms/hyper_from_feng_ding.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/wall/edit_coping_text.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/hyper/hyper_element.h"
#include "tolvek/ui/shape/gdi_monitor.h"

namespace durvane {
namespace {

using korvath::Settle;

void ClickScreen(int x, int y) {
    PlatformInjectMouseMove(x, y, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Settle(2);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Settle(4);
}

void ClickIn(ui::Control& control, int x, int y) {
    control.ClientToScreen(&x, &y);
    ClickScreen(x, y);
}

void ClickMiddle(ui::Control& control) {
    RECT box{};
    GetWindowRect(control.Hwnd(), &box);
    ClickScreen((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

void Type(const std::wstring& text) {
    for (wchar_t c : text) {
        const UINT vk = c == L'.'                  ? VK_OEM_PERIOD
                        : c >= L'a' && c <= L'z' ? static_cast<UINT>(c - L'a' + L'A')
                                                 : static_cast<UINT>(c);
        PlatformInjectKey(vk, TRUE, c, 0);
        PlatformInjectKey(vk, FALSE, c, 0);
        Settle(1);
    }
    Settle(3);
}

std::wstring TextOf(ui::TextBox& box) {
    wchar_t text[64] = {};
    box.GetText(text, 64);
    return text;
}

bool IsWindowGone(ui::Control& control) {
    return control.Hwnd() == nullptr || IsWindow(control.Hwnd()) == FALSE;
}

class FormsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    }
};

// ---- the drop-down ----

class ConfirmCounter {
public:
    int fired = 0;
    void OnConfirm(ui::Control*, void*) { ++fired; }
};

TEST_F(FormsOnScreen, TheDropDownShowsTheValuesTurnsTheFlagOverAndStoresAWholeCoverOnConfirm) {
    FengDingValues values; // as the module starts: checked, 50, "12d"
    Form_FengDing form(values);
    ConfirmCounter counter;
    form.confirm = ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm);
    const float s = ui::UiScale();
    form.ShowAt(nullptr, 100, 100, static_cast<int>(160 * s), static_cast<int>(130 * s));
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    EXPECT_TRUE(form.onlyUnconnected.IsChecked());
    EXPECT_EQ(TextOf(form.topCover), L"50");
    EXPECT_EQ(TextOf(form.hookLength), L"12d");

    ClickMiddle(form.onlyUnconnected);
    EXPECT_FALSE(values.onlyUnconnected);
    ClickMiddle(form.onlyUnconnected);
    EXPECT_TRUE(values.onlyUnconnected) << "two clicks leave the flag as it was";
    EXPECT_TRUE(form.onlyUnconnected.IsChecked());

    form.topCover.SetText(L"");
    ClickMiddle(form.topCover);
    Type(L"40.7");
    form.hookLength.SetText(L"");
    ClickMiddle(form.hookLength);
    Type(L"15d");
    EXPECT_EQ(values.topCover, 50) << "nothing is stored before 确定";
    ClickMiddle(form.ok);
    Settle();
    EXPECT_EQ(values.topCover, 40) << "the integer part of 40.7";
    EXPECT_EQ(values.hookLength, L"15d");
    EXPECT_EQ(counter.fired, 1);
    EXPECT_TRUE(IsWindowGone(form));
    EXPECT_EQ(form.GetDialogResult(), 0);

    // Opened again, it refills the boxes from the values.
    values.topCover = 35;
    form.ShowAt(nullptr, 100, 100, static_cast<int>(160 * s), static_cast<int>(130 * s));
    Settle();
    EXPECT_EQ(TextOf(form.topCover), L"35");
    form.CloseWithResult(0);
    Settle();
}

// The box a refusal is shown in, answered at once.
struct Refusals {
    std::vector<std::wstring> texts, captions;
};

int CALLBACK RecordRefusal(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    auto& seen = *static_cast<Refusals*>(context);
    seen.texts.emplace_back(text != nullptr ? text : L"");
    seen.captions.emplace_back(caption != nullptr ? caption : L"");
    return IDOK;
}

// A cover typed as 40x is 40 and abc a cover of 0, without a message; only a cover past the
// int's end is refused, the drop-down staying open on the cover kept.
TEST_F(FormsOnScreen, TheDropDownTakesTheCoversLeadingNumberAndRefusesOnlyOnePastTheInt) {
    Refusals seen;
    PlatformSetMessageBoxHook(&RecordRefusal, &seen);
    FengDingValues values;
    Form_FengDing form(values);
    ConfirmCounter counter;
    form.confirm = ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm);
    const float s = ui::UiScale();
    form.ShowAt(nullptr, 100, 100, static_cast<int>(160 * s), static_cast<int>(130 * s));
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    // The cover's box is read whole: a tenth digit once fell off, and 21474836470 would then have
    // been taken as 214748364.
    form.topCover.SetText(L"");
    ClickMiddle(form.topCover);
    Type(L"21474836470");
    ClickMiddle(form.ok);
    Settle();
    EXPECT_EQ(values.topCover, 50);
    EXPECT_EQ(counter.fired, 0);
    EXPECT_FALSE(IsWindowGone(form)) << "the drop-down stays open";
    EXPECT_EQ(TextOf(form.topCover), L"50");
    form.topCover.SetText(L"");
    ClickMiddle(form.topCover);
    Type(L"40x");
    form.hookLength.SetText(L"");
    ClickMiddle(form.hookLength);
    Type(L"15d");
    ClickMiddle(form.ok);
    Settle();
    EXPECT_EQ(values.topCover, 40);
    EXPECT_EQ(values.hookLength, L"15d");
    EXPECT_EQ(counter.fired, 1);
    EXPECT_TRUE(IsWindowGone(form));
    form.ShowAt(nullptr, 100, 100, static_cast<int>(160 * s), static_cast<int>(130 * s));
    Settle();
    form.topCover.SetText(L"");
    ClickMiddle(form.topCover);
    Type(L"abc");
    ClickMiddle(form.ok);
    Settle();
    EXPECT_EQ(values.topCover, 0);
    EXPECT_EQ(counter.fired, 2);
    EXPECT_TRUE(IsWindowGone(form));
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(seen.texts.empty()) << "no message box";
}

TEST_F(FormsOnScreen, ADropDownClosedByAClickElsewhereKeepsTheFlagButNotTheBoxes) {
    ui::Form outside;
    outside.SetBounds(400, 100, 300, 300);
    outside.SetStartPosition(0);
    outside.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(outside.Hwnd(), nullptr);
    FengDingValues values;
    Form_FengDing form(values);
    ConfirmCounter counter;
    form.confirm = ui::MakeEventHandler(&counter, &ConfirmCounter::OnConfirm);
    const float s = ui::UiScale();
    form.ShowAt(nullptr, 60, 100, static_cast<int>(160 * s), static_cast<int>(130 * s));
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    ClickMiddle(form.onlyUnconnected);
    form.topCover.SetText(L"");
    ClickMiddle(form.topCover);
    Type(L"77");
    ClickMiddle(outside);
    Settle();
    EXPECT_TRUE(IsWindowGone(form));
    EXPECT_FALSE(values.onlyUnconnected);
    EXPECT_EQ(values.topCover, 50);
    EXPECT_EQ(counter.fired, 0);
    outside.Close();
    Settle();
}

// ---- the dialog ----

RECT ElementBounds(ui::HyperForm& form, int id) {
    for (int i = 0; i < form.ElementCount(); ++i) {
        ui::HyperForm::Element* element = form.GetElement(i);
        if (element != nullptr && element->Id() == id) {
            RECT r{};
            element->GetBounds(&r);
            return r;
        }
    }
    ADD_FAILURE() << "no element " << id;
    return RECT{};
}

void ClickElement(ui::HyperForm& form, int id) {
    const RECT r = ElementBounds(form, id);
    ClickIn(form, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(FormsOnScreen, TheDialogClosesWithOneOnOkAndWithZeroStoringNothingByItsCloseButton) {
    FengDingValues values;
    {
        HyperFrom_FengDing dialog(values);
        dialog.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(dialog.Hwnd(), nullptr);
        wchar_t caption[16] = {};
        GetWindowTextW(dialog.Hwnd(), caption, 16);
        EXPECT_EQ(std::wstring(caption), L"封顶");
        EXPECT_TRUE(dialog.IsChecked(HyperFrom_FengDing::kOnlyUnconnected));
        EXPECT_EQ(dialog.GetElementText(HyperFrom_FengDing::kTopCover), L"50");
        EXPECT_EQ(dialog.GetElementText(HyperFrom_FengDing::kHookLength), L"12d");
        ClickElement(dialog, HyperFrom_FengDing::kOnlyUnconnected);
        EXPECT_FALSE(values.onlyUnconnected);
        EXPECT_FALSE(dialog.IsChecked(HyperFrom_FengDing::kOnlyUnconnected));
        dialog.SetElementText(HyperFrom_FengDing::kTopCover, L"");
        ClickElement(dialog, HyperFrom_FengDing::kTopCover);
        Type(L"40.7");
        EXPECT_EQ(dialog.GetElementText(HyperFrom_FengDing::kTopCover), L"40.7");
        // Longer than the drop-down's nine characters: the dialog keeps the whole formula.
        dialog.SetElementText(HyperFrom_FengDing::kHookLength, L"max(12d,150)");
        ClickElement(dialog, HyperFrom_FengDing::kOk);
        Settle();
        EXPECT_TRUE(IsWindowGone(dialog));
        EXPECT_EQ(dialog.GetDialogResult(), 1);
        EXPECT_EQ(values.topCover, 40) << "the integer part of 40.7";
        EXPECT_EQ(values.hookLength, L"max(12d,150)");
    }
    {
        // A cover of no number is 0, without a message; one past the int's end keeps the dialog
        // open on the cover kept, and the command waits.
        Refusals seen;
        PlatformSetMessageBoxHook(&RecordRefusal, &seen);
        HyperFrom_FengDing dialog(values);
        dialog.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(dialog.Hwnd(), nullptr);
        dialog.SetElementText(HyperFrom_FengDing::kTopCover, L"");
        ClickElement(dialog, HyperFrom_FengDing::kTopCover);
        Type(L"1e10");
        ClickElement(dialog, HyperFrom_FengDing::kOk);
        Settle();
        EXPECT_FALSE(IsWindowGone(dialog));
        EXPECT_EQ(values.topCover, 40);
        EXPECT_EQ(dialog.GetElementText(HyperFrom_FengDing::kTopCover), L"40");
        dialog.SetElementText(HyperFrom_FengDing::kTopCover, L"abc");
        ClickElement(dialog, HyperFrom_FengDing::kOk);
        Settle();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        EXPECT_TRUE(seen.texts.empty()) << "no message box";
        EXPECT_TRUE(IsWindowGone(dialog));
        EXPECT_EQ(dialog.GetDialogResult(), 1);
        EXPECT_EQ(values.topCover, 0);
        values.topCover = 41;
    }
    {
        HyperFrom_FengDing dialog(values);
        dialog.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(dialog.Hwnd(), nullptr);
        EXPECT_FALSE(dialog.IsChecked(HyperFrom_FengDing::kOnlyUnconnected));
        EXPECT_EQ(dialog.GetElementText(HyperFrom_FengDing::kTopCover), L"41");
        ClickElement(dialog, HyperFrom_FengDing::kTopCover);
        Type(L"9");
        SendMessageW(dialog.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); // the window's close button
        Settle();
        EXPECT_TRUE(IsWindowGone(dialog));
        EXPECT_EQ(dialog.GetDialogResult(), 0);
        EXPECT_EQ(values.topCover, 41);
    }
}

// ---- the coping dialog ----

// Where the schematic's checks stand (their corner and height in the document).
constexpr float kBarsCheckX = 0, kBeamCheckX = 900, kCheckY = 1300, kCheckHeight = 60;

void ClickCheck(Form_YDJ& form, float cornerX) {
    ui::GdiMonitor* sink = form.canvas.Sink();
    ASSERT_NE(sink, nullptr);
    // The schematic's y runs up; the sink's down.
    const ui::PointF at = sink->WorldToScreen(ui::PointF(cornerX + kCheckHeight, -(kCheckY + kCheckHeight / 2)));
    ClickIn(form.canvas, static_cast<int>(at.X), static_cast<int>(at.Y));
}

// What the canvas asks of its checks: 1 for 压顶筋, 2 for 压顶梁, 3 for both.
int ShownChecks() {
    CopingDialogValues& values = ModuleCopingDialogValues();
    return (CopingSchematicValue(values, kCopingBarsCheck, 1, nullptr) != 0 ? 1 : 0) +
           (CopingSchematicValue(values, kCopingBeamCheck, 1, nullptr) != 0 ? 2 : 0);
}

TEST_F(FormsOnScreen, TheCopingChecksChooseBarsBeamOrNoneAndNeverShowTogether) {
    CopingDialogValues& values = ModuleCopingDialogValues();
    const CopingDialogValues before = values;
    values.kind = 0;
    Form_YDJ form;
    form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[16] = {};
    GetWindowTextW(form.Hwnd(), caption, 16);
    EXPECT_EQ(std::wstring(caption), L"压顶钢筋");
    ASSERT_NE(form.canvas.GetDocument(), nullptr) << "schematic 138 loads from the module's resources";
    form.OnSize(500, 300);
    EXPECT_EQ(form.canvas.Width(), 500);
    EXPECT_EQ(form.canvas.GetHeight(), 300);
    RECT client{};
    GetClientRect(form.Hwnd(), &client);
    form.OnSize(client.right, client.bottom);
    Settle();
    EXPECT_EQ(ShownChecks(), 1);
    if (const char* shot = std::getenv("QUARNEL_DURVANE_COPING_SHOT")) {
        EXPECT_TRUE(korvath::SaveScreen(shot));
    }

    ClickCheck(form, kBeamCheckX);
    EXPECT_EQ(values.kind, 1);
    EXPECT_EQ(ShownChecks(), 2);
    Settle(40); // past the double-click time: a second click, not a double click
    ClickCheck(form, kBeamCheckX);
    EXPECT_EQ(values.kind, 2);
    EXPECT_EQ(ShownChecks(), 0);
    ClickCheck(form, kBarsCheckX);
    EXPECT_EQ(values.kind, 0);
    ClickCheck(form, kBeamCheckX);
    EXPECT_EQ(values.kind, 1);
    EXPECT_EQ(ShownChecks(), 2) << "the two checks never show checked together";
    form.Close();
    Settle();
    values = before;
}

// The modal coping dialog, driven from a timer while its loop runs: one click on 压顶梁, then
// its close button.
HWND g_dialog = nullptr;
int g_step = 0;

void CALLBACK DriveCopingDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    auto* form = dynamic_cast<Form_YDJ*>(ui::Control::FromHwnd(active));
    if (form == nullptr) return;
    g_dialog = active;
    KillTimer(nullptr, timer);
    if (g_step++ == 0) ClickCheck(*form, kBeamCheckX);
    SendMessageW(active, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TEST_F(FormsOnScreen, TheCopingButtonHandsTheRowsCopingToTheDialogAndTakesBackWhatItLeaves) {
    CopingDialogValues& values = ModuleCopingDialogValues();
    const CopingDialogValues before = values;
    values.beam = QiangCopingSpec(L"2C20;2C18;C10@150;300");
    sys::Variant value = sys::Variant::FromString(L"压顶筋(4C12)");
    g_step = 0;
    SetTimer(nullptr, 0, 200, &DriveCopingDialog);
    EditCopingText(L"压顶钢筋", &value, nullptr);
    EXPECT_NE(g_dialog, nullptr) << "the dialog was shown";
    EXPECT_EQ(QiangCopingSpec::Format(values.bars), L"4C12") << "the row's coping bars went to the dialog";
    ASSERT_NE(value.GetString(), nullptr);
    EXPECT_EQ(std::wstring(value.GetString()), L"压顶梁(2C20;2C18;C10@150;300)")
        << "压顶梁 clicked: the dialog's beam comes back";
    values = before;
}

} // namespace
} // namespace durvane
