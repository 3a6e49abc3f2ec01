// The two joint pop-ups on a display: the joint kind and lap length of the rebar editor's
// "接头" button, and the sample bars of the connection schematic. A butt weld takes the length
// box away at once, "确定" stores what is shown and the next pop-up opens on it; the bar text's
// first character is its grade letter; the labels are painted beside the boxes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "plugins/pellimor/views/form_shi_li_gang_jin.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"

namespace pellimor {
namespace {

using korvath::Settle;

void JointTypePopUpsClickMiddle(ui::Control& control) {
    RECT box{};
    GetWindowRect(control.Hwnd(), &box);
    PlatformInjectMouseMove((box.left + box.right) / 2, (box.top + box.bottom) / 2, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Settle(2);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Settle(4);
}

std::wstring JointTypePopUpsTextOf(ui::TextBox& box) {
    wchar_t text[64] = {};
    box.GetText(text, 64);
    return text;
}

bool JointTypePopUpsIsWindowGone(ui::Control& control) {
    return control.Hwnd() == nullptr || IsWindow(control.Hwnd()) == FALSE;
}

bool LengthEnabled(ui::TextBox& length) {
    return length.Hwnd() != nullptr && IsWindowEnabled(length.Hwnd()) != FALSE;
}

// Dark pixels in a box of the pop-up's client area (96-DPI pixels, scaled).
int DarkPixelsIn(ui::Control& popup, int x, int y, int width, int height) {
    InvalidateRect(popup.Hwnd(), nullptr, TRUE);
    UpdateWindow(popup.Hwnd());
    Settle(3);
    const float s = ui::UiScale();
    HDC dc = GetDC(popup.Hwnd());
    int dark = 0;
    for (int py = static_cast<int>(y * s); py < static_cast<int>((y + height) * s); ++py)
        for (int px = static_cast<int>(x * s); px < static_cast<int>((x + width) * s); ++px) {
            const COLORREF c = GetPixel(dc, px, py) & 0xFFFFFF;
            dark += GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96;
        }
    ReleaseDC(popup.Hwnd(), dc);
    return dark;
}

class Counter {
public:
    int fired = 0;
    ui::Control* sender = nullptr;
    void OnFired(ui::Control* from, void*) {
        ++fired;
        sender = from;
    }
};

std::vector<std::wstring> g_boxes;

int RecordBox(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    g_boxes.push_back(std::wstring(caption) + L": " + text);
    return IDOK;
}

class JointPopUps : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        g_boxes.clear();
        saved_ = Form_LjSyt::Messages();
        Form_LjSyt::Messages() = &RecordBox;
    }
    void TearDown() override { Form_LjSyt::Messages() = saved_; }
    Form_LjSyt::MessageFunction saved_ = nullptr;
    void Show(ui::DropDownHolder& popup, int width, int height) {
        const float s = ui::UiScale();
        popup.ShowAt(nullptr, 60, 100, static_cast<int>(width * s), static_cast<int>(height * s));
        Settle();
    }
};

TEST_F(JointPopUps, AButtWeldTakesTheLengthAwayAtOnceAndTheNextPopUpOpensOnTheConfirmedChoice) {
    std::uint8_t index = 2;
    std::wstring lap = L"1.4*Lae";
    {
        ui::Form_JieTouType popup(&index, &lap);
        Counter counter;
        popup.Accepted = ui::MakeEventHandler(&counter, &Counter::OnFired);
        Show(popup, 140, 100);
        ASSERT_NE(popup.Hwnd(), nullptr);
        EXPECT_EQ(popup.types.GetSelectedIndex(), 2);
        EXPECT_EQ(JointTypePopUpsTextOf(popup.length), L"1.4*Lae");
        EXPECT_TRUE(LengthEnabled(popup.length)) << "a lap has a length";
        EXPECT_GT(DarkPixelsIn(popup, 10, 10, 40, 20), 10) << "类型";
        EXPECT_GT(DarkPixelsIn(popup, 10, 40, 40, 20), 10) << "长度";
        if (const char* path = std::getenv("JOINT_POPUP_SCREENSHOT")) {
            EXPECT_TRUE(korvath::SaveScreen(path));
        }

        popup.types.SetSelectedIndex(0);
        popup.OnTypeChosen(&popup.types, nullptr);
        EXPECT_FALSE(LengthEnabled(popup.length)) << "对焊 has none";
        EXPECT_EQ(index, 2) << "nothing is stored before 确定";
        JointTypePopUpsClickMiddle(popup.ok);
        Settle();
        EXPECT_EQ(counter.fired, 1);
        EXPECT_EQ(counter.sender, &popup);
        EXPECT_TRUE(JointTypePopUpsIsWindowGone(popup));
        EXPECT_EQ(index, 0);
        EXPECT_EQ(lap, L"1.4*Lae") << "the length text is stored unchanged";
    }
    // Another owner's pop-up over the same values.
    ui::Form_JieTouType other(&index, &lap);
    Show(other, 140, 100);
    ASSERT_NE(other.Hwnd(), nullptr);
    EXPECT_EQ(other.types.GetSelectedIndex(), 0);
    EXPECT_FALSE(LengthEnabled(other.length));
    other.types.SetSelectedIndex(2);
    other.OnTypeChosen(&other.types, nullptr);
    EXPECT_TRUE(LengthEnabled(other.length));
    other.length.SetText(L"");
    JointTypePopUpsClickMiddle(other.ok);
    Settle();
    EXPECT_EQ(index, 2);
    EXPECT_EQ(lap, L"") << "an empty length is stored as it is";
    // The length takes 20 characters whole; the 21st is left off.
    ui::Form_JieTouType longer(&index, &lap);
    Show(longer, 140, 100);
    ASSERT_NE(longer.Hwnd(), nullptr);
    longer.length.SetText(L"1.4*Lae+50+20+30+405");
    JointTypePopUpsClickMiddle(longer.ok);
    Settle();
    EXPECT_EQ(lap, L"1.4*Lae+50+20+30+405");
}

TEST_F(JointPopUps, TheSampleBarsFirstCharacterIsTheGradeLetterAndTheDigitsAfterItTheDiameter) {
    testing::OpenProject project(L"/tmp");
    SchematicChoices choices;
    choices.gradeLetter = 'A';
    Form_ShiLiGangJin popup(choices);
    Counter counter;
    popup.ApplicableBarsChosen = ui::MakeEventHandler(&counter, &Counter::OnFired);
    struct Case {
        const wchar_t* typed;
        std::uint8_t letter, diameter;
    } cases[] = {
        {L"c25", 'C', 25},
        {L"25", 'C', 5}, // the first character stands where the letter goes
        {L"B", 'B', 0},  // no digits: the diameter 0
        {L"c1x6", 'C', 1},
    };
    for (const Case& c : cases) {
        Show(popup, 160, 130);
        ASSERT_NE(popup.Hwnd(), nullptr);
        popup.bars.SetText(c.typed);
        JointTypePopUpsClickMiddle(popup.ok);
        Settle();
        EXPECT_TRUE(JointTypePopUpsIsWindowGone(popup));
        EXPECT_EQ(choices.gradeLetter, c.letter) << static_cast<const void*>(c.typed);
        EXPECT_EQ(choices.minDiameter, c.diameter);
    }
    // A diameter past the byte that keeps it is refused on the prompt line, no box: the pop-up
    // stays open on the bars it had, storing nothing (C300 would come back as C44).
    Show(popup, 160, 130);
    ASSERT_NE(popup.Hwnd(), nullptr);
    project.app.prompts.clear();
    popup.bars.SetText(L"A300");
    JointTypePopUpsClickMiddle(popup.ok);
    Settle();
    EXPECT_FALSE(JointTypePopUpsIsWindowGone(popup));
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{L"适用钢筋 300 不在 0～255 之间，请重新输入"});
    EXPECT_EQ(choices.gradeLetter, 'C');
    EXPECT_EQ(choices.minDiameter, 1);
    popup.CloseWithResult(0);
    Settle();
    EXPECT_EQ(counter.fired, 4);
    // Both texts take ten characters whole: a length such as 1.4*Lae+50.
    Show(popup, 160, 130);
    ASSERT_NE(popup.Hwnd(), nullptr);
    popup.bars.SetText(L"C25");
    popup.types.SetSelectedIndex(2);
    popup.OnKindChanged(&popup.types, nullptr);
    popup.length.SetText(L"1.4*Lae+50");
    JointTypePopUpsClickMiddle(popup.ok);
    Settle();
    EXPECT_EQ(choices.lengthText, L"1.4*Lae+50");
    EXPECT_EQ(counter.fired, 5);
    Show(popup, 160, 130);
    ASSERT_NE(popup.Hwnd(), nullptr);
    EXPECT_EQ(JointTypePopUpsTextOf(popup.bars), L"C25") << "opened again on the last choice, \"%c%d\"";
    for (const auto& [x, y] : {std::pair{10, 12}, std::pair{10, 37}, std::pair{10, 62}})
        EXPECT_GT(DarkPixelsIn(popup, x, y, 60, 20), 10) << "the label at " << x << ", " << y;
    popup.CloseWithResult(0);
    Settle();
}

} // namespace
} // namespace pellimor
