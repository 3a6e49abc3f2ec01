// Every side-panel drawing form of the module in both editions, each opened by its ribbon
// button as the program's side panel shows it: the full edition shows the bar rows and
// pages that the formwork edition ("m001") leaves out, and "自由画" is not offered there.
// QUARNEL_PANELS_SHOT_DIR names a folder for one screenshot per panel and edition.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"

namespace drawgui {
namespace {

constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

struct Search {
    std::wstring text;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectVisible(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (search->text == text && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

struct Panel {
    const wchar_t* caption;
    const char* file;
    // Shown in both editions.
    const wchar_t* common;
    // Shown only in the full edition (null: nothing to tell them apart by).
    const wchar_t* fullOnly;
    bool formworkToo;
};

const Panel kPanels[] = {
    {L"独立基础", "footing", L"尺寸放置", L"钢筋", true},
    {L"承台基础", "pilecap", L"尺寸放置", L"底筋", true},
    {L"条形基础", "strip", L"绘 制", nullptr, true},
    {L"屋面板", "roof", L"名称", L"拉通布置", true},
    {L"自由画", "freebar", L"绘 制", L"左弯钩", false},
};

class PanelsOnScreen : public ModuleOnScreen, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    void SetUp() override {
        formwork_ = std::get<1>(GetParam());
        host_.editionTag = formwork_ ? kFormworkEdition : 0;
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // As the program's side panel shows a form: docked, shown, then sized.
        HostViewLinks().showDockForm = [](ui::Control* form) {
            if (form->Hwnd() == nullptr) form->CreateDocked(Pane());
            form->Show();
            form->SetBounds(0, 0, 300, 700);
        };
    }
    int Visible(const wchar_t* text) {
        Search search{text, {}};
        EnumChildWindows(GetWindow(Pane(), GW_CHILD), CollectVisible, reinterpret_cast<LPARAM>(&search));
        return static_cast<int>(search.found.size());
    }
    bool formwork_ = false;
};

TEST_P(PanelsOnScreen, EachPanelShowsWhatItsEditionOffers) {
    const Panel& panel = kPanels[std::get<0>(GetParam())];
    SCOPED_TRACE(std::string(panel.file) + (formwork_ ? " m001" : " full"));
    if (formwork_ && !panel.formworkToo) {
        EXPECT_EQ(host_.callbacks.count(panel.caption), 0u) << "not offered in the formwork edition";
        return;
    }
    ASSERT_EQ(host_.callbacks.count(panel.caption), 1u);
    host_.callbacks.at(panel.caption)();
    viewtest::Pump();
    ASSERT_NE(GetWindow(Pane(), GW_CHILD), nullptr) << "the form is in the side panel";
    EXPECT_GE(Visible(panel.common), 1);
    if (panel.fullOnly != nullptr) {
        EXPECT_EQ(Visible(panel.fullOnly) > 0, !formwork_) << "rows of the full edition";
    }
    if (const char* folder = std::getenv("QUARNEL_PANELS_SHOT_DIR")) {
        const std::string path =
            std::string(folder) + "/" + panel.file + (formwork_ ? "_m001" : "_full") + ".png";
        setenv("QUARNEL_PANEL_SHOT", path.c_str(), 1);
        Shot("QUARNEL_PANEL_SHOT");
        unsetenv("QUARNEL_PANEL_SHOT");
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PanelsOnScreen,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPanels))),
                                            ::testing::Bool()));

} // namespace
} // namespace drawgui
