// The pop-up menu on real windows (null driver): the command chosen with injected keys or
// clicks reaches the owner's control as a menu command after the menu closed, sub-menus
// are owned by their parent, and a missing owner shows nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "tolvek/ui/widgets/popup_menu.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Pump;

// The owner of the menus: runs one scripted step each time the menu's loop goes idle, ends
// the menu once the steps are done (so that no test can hang), and journals the menu
// commands it receives.
class MenuOwner : public ui::Control {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
            menuWindow = reinterpret_cast<HWND>(lParam);
            if (next < steps.size())
                steps[next++]();
            else if (++spare > 20)
                EndMenu();
        }
        return ui::Control::WndProc(message, wParam, lParam);
    }
    void Run(std::vector<std::function<void()>> script) {
        steps = std::move(script);
        next = 0;
        spare = 0;
        menuWindow = nullptr;
    }

    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    int spare = 0;
    HWND menuWindow = nullptr;
};

std::function<void()> Keys(std::vector<UINT> keys) {
    return [keys] {
        for (UINT vk : keys) {
            PlatformInjectKey(vk, TRUE, 0, 0);
            PlatformInjectKey(vk, FALSE, 0, 0);
        }
    };
}

class PopupMenuTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        owner.SetBounds(10, 10, 300, 200);
        owner.MenuCommand = ui::EventHandler(&r, [this](ui::Control*, void* command) {
            r.Log("MenuCommand " +
                  std::to_string(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(command))));
        });
        Show({&owner});
        // Copy 10, a sub-menu holding "1号楼" 30, a separator and Paste 0x10002 (command 2).
        ASSERT_TRUE(menu.AddItem(L"复制", 10));
        sub = menu.AddSubMenu(L"楼栋定位");
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->AddItem(L"1号楼", 30));
        ASSERT_TRUE(menu.AddSeparator());
        ASSERT_TRUE(menu.InsertItem(L"粘贴", 0x10002));
        PlatformInjectMouseMove(5, 5, 0);
        Pump();
    }
    // Shows the menu at (x, y) for the script and runs what it posts.
    std::vector<std::string> Choose(std::vector<std::function<void()>> script, int x = 200, int y = 200) {
        owner.Run(std::move(script));
        menu.ShowAt(owner.Hwnd(), x, y);
        Pump();
        return r.Take();
    }

    widgettest::Receiver r;
    MenuOwner owner;
    ui::PopupMenu menu;
    ui::PopupMenu* sub = nullptr;
};

TEST_F(PopupMenuTest, KeysChooseCommands) {
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the first item", {VK_DOWN, VK_RETURN}, {"MenuCommand 10"}},
        {"an id keeps its low 16 bits", {VK_UP, VK_RETURN}, {"MenuCommand 2"}},
        {"an item of the sub-menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, {"MenuCommand 30"}},
        {"dismissed: nothing", {VK_ESCAPE}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Choose({Keys(c.keys)}), c.events);
        EXPECT_EQ(owner.next, 1u);
    }
}

TEST_F(PopupMenuTest, ClicksChooseCommandsAndTheMenuOpensAtTheCursor) {
    PlatformInjectMouseMove(230, 240, 0);
    Pump();
    RECT placed{};
    auto clickAt = [&](bool first) {
        return [&, first] {
            GetWindowRect(owner.menuWindow, &placed);
            // Inside the frame, on the first or the last item.
            const int y = first ? placed.top + 8 : placed.bottom - 8;
            PlatformInjectMouseMove(placed.left + 20, y, 0);
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        };
    };
    owner.Run({clickAt(false)});
    menu.ShowAtCursor(owner.Hwnd());
    Pump();
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"MenuCommand 2"}));
    EXPECT_EQ(placed.left, 230);
    EXPECT_EQ(placed.top, 240);
    // The right button chooses too.
    EXPECT_EQ(Choose({[&] {
                  GetWindowRect(owner.menuWindow, &placed);
                  PlatformInjectMouseMove(placed.left + 20, placed.top + 8, 0);
                  PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
                  PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
              }}),
              (std::vector<std::string>{"MenuCommand 10"}));
    // A click outside dismisses it.
    EXPECT_EQ(Choose({[] {
                  PlatformInjectMouseMove(2, 2, 0);
                  PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
                  PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
              }}),
              std::vector<std::string>{});
}

TEST_F(PopupMenuTest, NoOwnerOrNoMenuShowsNothing) {
    owner.Run({Keys({VK_DOWN, VK_RETURN})});
    menu.ShowAt(nullptr, 200, 200);
    menu.ShowAtCursor(nullptr);
    Pump();
    EXPECT_EQ(owner.next, 0u); // no menu loop ran
    EXPECT_TRUE(r.Take().empty());

    // Destroyed: every operation answers false or null and shows nothing.
    menu.Destroy();
    EXPECT_FALSE(menu.AddItem(L"x", 1));
    EXPECT_FALSE(menu.AddSeparator());
    EXPECT_EQ(menu.AddSubMenu(L"x"), nullptr);
    menu.ShowAt(owner.Hwnd(), 200, 200);
    Pump();
    EXPECT_EQ(owner.next, 0u);
    menu.Destroy(); // twice is harmless
}

TEST_F(PopupMenuTest, SubMenusGoWithTheirParent) {
    auto parent = std::make_unique<ui::PopupMenu>();
    ui::PopupMenu* level1 = parent->AddSubMenu(L"一");
    ASSERT_NE(level1, nullptr);
    ui::PopupMenu* level2 = level1->InsertSubMenu(L"二");
    ASSERT_NE(level2, nullptr);
    EXPECT_TRUE(level2->AddItem(L"三", 3));
    parent.reset(); // deletes both sub-menu objects; the leak checker sees to the rest
}

} // namespace
