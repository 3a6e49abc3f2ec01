// Gravik in the running host on the display (the X11 driver on $DISPLAY), driven by input
// that goes through the X server as a user's would: the host loads Gravik.kvx from its
// plug-in folder; in its formwork edition the ribbon's "绘制板" shows the layout panel with
// "板编号" and without the chair controls; the panel's boxes correct what is typed when they
// are left; the panel's "绘制板" draws a slab by two clicks and a right click in the plan, in
// one transaction that one undo takes back.
//
// With QUARNEL_GRAVIK_SHOT naming a path prefix, the screen is saved there as
// <prefix>slab.png (the panel and the drawn slab). Without a display the test is skipped.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/ui/control/control.h"

extern char** environ;

namespace {

constexpr DWORD kWait = 15000;  // bounds every wait that is expected to succeed
constexpr double kScale = 20.0; // model millimetres per pixel of the plan

void Dispatch() {
    MSG msg;
    for (int i = 0; i < 2000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Dispatch();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// A press and release through the X server at a screen point, each stamped well after the
// last so that two clicks never make a double click. With pump false nothing is dispatched
// in between, so that it can run inside a modal loop's timer.
void Click(POINT screen, UINT button = VK_LBUTTON, bool pump = true) {
    static DWORD time = 100000;
    time += 5000;
    PlatformInjectMouseMove(screen.x, screen.y, time);
    if (pump) PumpFor(50);
    PlatformInjectMouseButton(button, TRUE, time + 10);
    if (pump) PumpFor(50);
    PlatformInjectMouseButton(button, FALSE, time + 60);
    if (pump) PumpFor(50);
}

POINT ScreenCentre(HWND window, const RECT& client) {
    POINT p{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

// A control of that id anywhere under the window.
HWND FindControl(HWND window, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PressKey(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
}

int AnswerBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The children of the panel with that window class, ordered top to bottom, then left to
// right.
std::vector<HWND> ChildrenOfClass(HWND panel, const wchar_t* windowClass) {
    struct Search {
        const wchar_t* windowClass;
        std::vector<HWND> found;
    } search{windowClass, {}};
    EnumChildWindows(
        panel,
        [](HWND child, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (wcscasecmp(name, s->windowClass) == 0) s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::sort(search.found.begin(), search.found.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return search.found;
}

HWND ChildWithText(HWND panel, const wchar_t* text) {
    for (HWND child : ChildrenOfClass(panel, L"BUTTON")) {
        wchar_t caption[64] = {};
        GetWindowTextW(child, caption, 64);
        if (std::wstring(caption) == text) return child;
    }
    return nullptr;
}

std::wstring TextOf(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

class GravikInHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        char pattern[] = "/tmp/quarnel-gravik-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::create_directories(root_ / "project");
        std::filesystem::copy_file(GRAVIK_MODULE_PATH, plugins / "Gravik.kvx");
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&AnswerBox, &boxes_);
        CMainFrame::SetPluginFolder(plugins.wstring());

        app_ = std::make_unique<Application>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        HWND main = app_->Frame()->GetSafeHwnd();
        ::MoveWindow(main, 0, 0, 1500, 950, TRUE);
        SetForegroundWindow(main);
        PumpFor(300);
    }

    void TearDown() override {
        if (app_) {
            // The project goes first, so that closing asks nothing.
            theAppF.document = nullptr;
            if (view_) view_->SetDocument(nullptr);
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
            Dispatch();
            MSG quit;
            PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            app_->ExitInstance();
            app_.reset();
        }
        CMainFrame::SetPluginFolder(L"");
        PlatformSetMessageBoxHook(nullptr, nullptr);
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

    // A project's document on the frame's view, in a plan of kScale millimetres per pixel
    // with the model origin at the view's centre, without snapping.
    void OpenDocument() {
        view_ = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
        ASSERT_NE(view_, nullptr);
        view_->SetDocument(std::make_unique<sys::DocumentA>(view_->GetSafeHwnd()));
        theAppF.document = view_->Document();
        ASSERT_NE(theAppF.document, nullptr);
        ASSERT_NE(Doc().CurrentFloorId(), 0u);
        Doc().SetProjectFolder((root_ / "project").wstring().c_str());
        Doc().SetProjectName(L"板");
        sys::DocumentA::SetSnapSwitch(false);
        *Doc().View() = sys::ViewState();
        Doc().View()->scale = kScale;
        Doc().Redraw();
        ::SetFocus(view_->GetSafeHwnd());
        PumpFor(200);
    }

    sys::DocumentA& Doc() { return *view_->Document(); }
    sys::InDatabase& Db() { return *Doc().GetInDatabase(); }

    POINT ScreenOf(double x, double y) {
        sys::Point3d window;
        Doc().WorldToScreen(sys::Point3d(x, y, 0), &window, 1);
        POINT p{static_cast<LONG>(std::lround(window.x)), static_cast<LONG>(std::lround(window.y))};
        ::ClientToScreen(view_->GetSafeHwnd(), &p);
        return p;
    }
    // Clicks at a screen point until done holds: a click lost on a busy display (others'
    // windows and input share it) is given again after a while.
    bool ClickUntil(const std::function<POINT()>& where, const std::function<bool()>& done,
                    UINT button = VK_LBUTTON) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // A right button answers at its press: its release follows at once, before the
            // next prompt can take it.
            Click(where(), button, button == VK_LBUTTON);
            const ULONGLONG end = GetTickCount64() + 3000;
            while (GetTickCount64() < end) {
                if (done()) return true;
                PumpFor(20);
            }
        }
        return done();
    }
    // The status of the prompt the view waits on (-1 while it waits), or -2 for no prompt.
    static int PromptStatus(sys::ToolBase* tool) {
        if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool)) return point->Status();
        if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool)) return pick->Status();
        if (auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool)) return cad->Status();
        return -2;
    }
    // A click in the plan that answers the waiting prompt.
    void ClickModel(double x, double y, UINT button = VK_LBUTTON) {
        sys::ToolBase* waiting = Doc().CurrentTool();
        EXPECT_TRUE(ClickUntil([&] { return ScreenOf(x, y); },
                               [&] { return Doc().CurrentTool() != waiting || PromptStatus(waiting) != -1; }, button))
            << "the click at " << x << ", " << y << " answered nothing";
    }

    // Clicks the floor pane's button of a member family, which brings the family's ribbon
    // panels, until the ribbon shows the button with that caption.
    void ShowFamilyPanels(const wchar_t* family, const wchar_t* button) {
        FloorPane* floors = app_->Frame()->GetFloorPane();
        ASSERT_NE(floors, nullptr);
        CMFCToolBar& bar = floors->ToolBar();
        for (int i = 0; i < bar.GetCount(); ++i) {
            if (bar.GetButtonText(i) != family) continue;
            RECT r{};
            bar.GetItemRect(i, &r);
            ASSERT_GT(r.right, r.left) << "not laid out";
            // The family's panels come with the click; a click lost on a busy display is
            // given again.
            for (int attempt = 0; attempt < 3 && FindRibbonButton(button) == nullptr; ++attempt) {
                Click(ScreenCentre(bar.GetSafeHwnd(), r));
                const ULONGLONG end = GetTickCount64() + 3000;
                while (FindRibbonButton(button) == nullptr && GetTickCount64() < end) PumpFor(50);
            }
            return;
        }
        FAIL() << "no family button";
    }

    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr) {
        CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
        for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
            CMFCRibbonCategory* category = ribbon.GetCategory(i);
            std::vector<CMFCRibbonBaseElement*> elements;
            category->GetElements(elements);
            for (CMFCRibbonBaseElement* element : elements) {
                if (element == nullptr || element->GetText() != caption) continue;
                if (where != nullptr) *where = category;
                return element;
            }
        }
        return nullptr;
    }

    // Shows the category of the ribbon button with that caption and clicks the button until
    // done holds.
    void ClickRibbonButton(const wchar_t* caption, const std::function<bool()>& done) {
        ASSERT_TRUE(PumpUntil([&] { return FindRibbonButton(caption) != nullptr; })) << "no such ribbon button";
        CMFCRibbonCategory* category = nullptr;
        CMFCRibbonBaseElement* element = FindRibbonButton(caption, &category);
        CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
        ribbon.SetActiveCategory(category);
        ribbon.RecalcLayout();
        ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(200);
        ASSERT_GT(element->GetRect().right, element->GetRect().left) << "not laid out";
        EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(ribbon.GetSafeHwnd(), element->GetRect()); }, done))
            << "the ribbon button did nothing";
    }

    // Waits for the prompt of a running command: a point prompt or an entity pick with that
    // text, or (text null) the annotation's drawing-entity selection.
    bool IsWaitingFor(const wchar_t* text) {
        sys::ToolBase* tool = Doc().CurrentTool();
        if (text == nullptr) {
            auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool);
            return cad != nullptr && cad->Status() == -1;
        }
        if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool))
            return point->Status() == -1 && std::wstring(point->PromptText()) == text;
        if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool))
            return pick->Status() == -1 && pick->PromptText() == text;
        return false;
    }
    bool WaitForPrompt(const wchar_t* text) {
        const bool seen = PumpUntil([&] { return IsWaitingFor(text); });
        PumpFor(50);
        if (!seen) ADD_FAILURE() << "waiting: " << Waiting();
        return seen;
    }
    // What the view waits for now, for a failure's message.
    std::string Waiting() {
        sys::ToolBase* tool = Doc().CurrentTool();
        std::string what = Doc().IsCommandRunning() ? "a command runs; " : "no command; ";
        std::wstring text;
        if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool))
            text = L"point prompt " + std::wstring(point->PromptText()) + L" status " + std::to_wstring(point->Status());
        else if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool))
            text = L"pick " + pick->PromptText() + L" status " + std::to_wstring(pick->Status());
        else if (auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool))
            text = L"drawing pick status " + std::to_wstring(cad->Status());
        else
            text = tool == nullptr ? L"no tool" : L"another tool";
        for (wchar_t c : text) {
            if (c < 0x80) {
                what += static_cast<char>(c);
            } else {
                what += static_cast<char>(0xE0 | (c >> 12));
                what += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                what += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return what;
    }
    // Escape at a prompt ends the running command; a key lost on a busy display is pressed
    // again after a while.
    bool EscapeEndsCommand() {
        for (int attempt = 0; attempt < 3 && Doc().IsCommandRunning(); ++attempt) {
            PressKey(VK_ESCAPE);
            const ULONGLONG end = GetTickCount64() + 3000;
            while (Doc().IsCommandRunning() && GetTickCount64() < end) PumpFor(20);
        }
        return !Doc().IsCommandRunning();
    }

    // The slabs of the current floor, each as its outline.
    std::vector<std::vector<sys::PolyVertex>> Slabs() {
        std::vector<std::vector<sys::PolyVertex>> slabs;
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !object->IsKindOfName("Gravik")) continue;
            std::vector<std::vector<sys::PolyVertex>> outlines;
            object->GetProperty(4, &outlines);
            if (!outlines.empty()) slabs.push_back(outlines[0]);
        }
        return slabs;
    }

    // A further point of an outline, whose next prompt has the same text and may have the
    // same tool object: answered when the prompt's rubber line starts at the point, which a
    // small move of the cursor after the click shows.
    void ClickNextPoint(double x, double y) {
        bool answered = false;
        for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
            const POINT at = ScreenOf(x, y);
            Click(at);
            const ULONGLONG end = GetTickCount64() + 3000;
            static DWORD time = 900000;
            while (!answered && GetTickCount64() < end) {
                time += 100;
                PlatformInjectMouseMove(at.x + 1 + (attempt & 1), at.y + 1, time);
                PumpFor(50);
                auto* point = dynamic_cast<sys::Tool_GetPoint*>(Doc().CurrentTool());
                answered = point != nullptr && point->Status() == -1 &&
                           std::fabs(point->ModelPoint().x - x) < 0.5 && std::fabs(point->ModelPoint().y - y) < 0.5;
            }
        }
        EXPECT_TRUE(answered) << "the click at " << x << ", " << y << " answered nothing";
    }

    // The box's text after it was typed and left for the number box.
    std::wstring Corrected(HWND box, HWND elsewhere, const wchar_t* typed) {
        ::SetFocus(box);
        PumpFor(50);
        SetWindowTextW(box, typed);
        PumpFor(50);
        ::SetFocus(elsewhere);
        PumpFor(100);
        return TextOf(box);
    }

    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_GRAVIK_SHOT");
        if (prefix == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(SaveScreen(std::string(prefix) + what + ".png"));
    }

    std::filesystem::path root_;
    std::vector<std::wstring> boxes_;
    std::unique_ptr<Application> app_;
    CADView* view_ = nullptr;
};

TEST_F(GravikInHost, ThePanelDrawsASlabThatOneUndoTakesBack) {
    ASSERT_EQ(theAppF.modules.count("GRAVIK"), 1u);
    OpenDocument();

    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ShowFamilyPanels(L"板", L"绘制板");
    ClickRibbonButton(L"绘制板", [&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; }));
    HWND panel = pane->Form()->Hwnd();
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_NE(ChildWithText(panel, L"板编号"), nullptr) << "the formwork edition's numbering button";
    EXPECT_EQ(ChildWithText(panel, L"计算马凳"), nullptr) << "no chair controls";
    EXPECT_EQ(ChildWithText(panel, L"满布"), nullptr);
    EXPECT_TRUE(ChildrenOfClass(panel, L"ComboBox").size() == 1u) << "only the opening size";

    // The boxes: number and elevation in the first row, thickness in the second.
    const std::vector<HWND> boxes = ChildrenOfClass(panel, L"EDIT");
    ASSERT_GE(boxes.size(), 3u);
    HWND number = boxes[0], elevation = boxes[1], thickness = boxes[2];
    EXPECT_EQ(TextOf(number), L"B1+#");
    EXPECT_EQ(TextOf(thickness), L"100") << "the floor's slab thickness";
    EXPECT_EQ(Corrected(thickness, number, L"30"), L"100");
    EXPECT_EQ(Corrected(thickness, number, L"100.499"), L"101");
    EXPECT_EQ(Corrected(elevation, number, L"12.5"), L"13");
    EXPECT_EQ(Corrected(elevation, number, L"0.45"), L"450");
    Corrected(elevation, number, L"0");

    HWND draw = ChildWithText(panel, L"绘制板");
    ASSERT_NE(draw, nullptr);
    RECT drawRect{};
    GetClientRect(draw, &drawRect);
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(draw, drawRect); }, [&] { return IsWaitingFor(L"指定起始点"); }));
    ASSERT_TRUE(WaitForPrompt(L"指定起始点"));
    ClickModel(0, 0);
    ASSERT_TRUE(WaitForPrompt(L"指定下一点"));
    ClickNextPoint(3000, 2000);
    ASSERT_TRUE(WaitForPrompt(L"指定下一点"));
    ClickModel(1500, -1500, VK_RBUTTON);
    ASSERT_TRUE(WaitForPrompt(L"指定起始点")) << "the command starts again";
    std::vector<std::vector<sys::PolyVertex>> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 1u);
    ASSERT_EQ(slabs[0].size(), 4u);
    EXPECT_NEAR(slabs[0][0].point.x, 0, 0.5);
    EXPECT_NEAR(slabs[0][0].point.y, 0, 0.5);
    EXPECT_NEAR(slabs[0][2].point.x, 3000, 0.5);
    EXPECT_NEAR(slabs[0][2].point.y, 2000, 0.5);
    EXPECT_EQ(TextOf(number), L"B2+#") << "the counter moved on";
    Doc().Redraw();
    Shot("slab");
    ASSERT_TRUE(EscapeEndsCommand());

    ASSERT_TRUE(Db().Undo());
    EXPECT_TRUE(Slabs().empty()) << "one undo takes the slab";
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
