// Zelmont in the running host on the display (the X11 driver on $DISPLAY), driven by input
// that goes through the X server as a user's would: the ribbon's "绘制梁" shows the drawing
// panel, its "拾取绘制" draws a beam of two spans by clicks in the plan, "打断" breaks it into
// two beams at the gap between the spans, and the formwork calculation ("计算模板") and its
// report ("查看报表") then list both beams with their formwork areas.
//
// With QUARNEL_ZELMONT_SHOT naming a path prefix, the screen is saved there as
// <prefix>beams.png (the broken beams in the plan) and <prefix>report.png (the report).
// Without a display the test is skipped.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_row.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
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
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/text/expression_evaluator.h"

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

// Steps run on timer ticks while a modal window with that caption runs its own loop; a step
// answers false to be tried again at the next tick. When the bound passes, or the steps
// have been done for a while without the window closing, it is closed, so that a test never
// hangs.
class ModalSteps {
public:
    using Step = std::function<bool(HWND)>;
    ModalSteps(std::wstring caption, std::vector<Step> steps) : caption_(std::move(caption)), steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 50, &ModalSteps::Tick);
    }
    ~ModalSteps() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;
    bool Finished() const { return next_ == steps_.size(); }

private:
    static ModalSteps*& Current() {
        static ModalSteps* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalSteps* self = Current();
        if (!self || self->busy_) return;
        HWND window = FindWindowW(nullptr, self->caption_.c_str());
        if (!window) return;
        self->busy_ = true;
        if (self->next_ < self->steps_.size() && ++self->ticks_ < 400) {
            if (self->steps_[self->next_](window)) ++self->next_;
        } else if (self->next_ < self->steps_.size() || ++self->idle_ > 100) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        self->busy_ = false;
    }

    std::wstring caption_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int ticks_ = 0;
    int idle_ = 0;
    bool busy_ = false;
    UINT_PTR timer_ = 0;
};

double Evaluate(const std::wstring& text) {
    return sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
}

// One beam formwork member of the floor as the host sees it: its label and the plan
// outline of each span (the member answers them through its property protocol).
struct BeamSeen {
    std::uint64_t id = 0;
    std::wstring label;
    std::vector<std::vector<sys::PolyVertex>> spans;
    double MinX() const { return Extreme(true); }
    double MaxX() const { return Extreme(false); }

private:
    double Extreme(bool least) const {
        double v = least ? 1e300 : -1e300;
        for (const auto& outline : spans)
            for (const sys::PolyVertex& p : outline)
                v = least ? std::min(v, p.point.x) : std::max(v, p.point.x);
        return v;
    }
};

class ZelmontInHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        char pattern[] = "/tmp/quarnel-zelmont-host-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::create_directories(root_ / "project");
        std::filesystem::copy_file(ZELMONT_MODULE_PATH, plugins / "Zelmont.kvx");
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
        ClearMoldData();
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
        Doc().SetProjectName(L"梁模板");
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

    std::vector<BeamSeen> Beams() {
        std::vector<BeamSeen> beams;
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !object->IsKindOfName("ZrdMBFouces")) continue;
            BeamSeen beam;
            beam.id = object->Handle();
            static_cast<sys::ZrRebarOwner*>(object)->GetLabel(&beam.label);
            object->GetProperty(4, &beam.spans);
            beams.push_back(std::move(beam));
        }
        return beams;
    }

    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_ZELMONT_SHOT");
        if (prefix == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(SaveScreen(std::string(prefix) + what + ".png"));
    }

    std::filesystem::path root_;
    std::vector<std::wstring> boxes_;
    std::unique_ptr<Application> app_;
    CADView* view_ = nullptr;
};

TEST_F(ZelmontInHost, TwoSpansDrawnBrokenAndTheirFormworkReported) {
    ASSERT_EQ(theAppF.modules.count("ZELMONT"), 1u);
    OpenDocument();

    // "绘制梁" shows the drawing panel in the side pane; its "拾取绘制" starts drawing.
    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ShowFamilyPanels(L"梁", L"绘制梁");
    ClickRibbonButton(L"绘制梁", [&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; }));
    HWND panel = pane->Form()->Hwnd();
    EXPECT_TRUE(IsWindowVisible(panel));
    // Its four buttons in two rows of two across the panel, all inside it.
    RECT panelRect{};
    GetWindowRect(panel, &panelRect);
    RECT buttons[4]{};
    for (int i = 0; i < 4; ++i) {
        HWND button = FindControl(panel, 1007 + i);
        ASSERT_NE(button, nullptr) << 1007 + i;
        EXPECT_TRUE(IsWindowVisible(button)) << 1007 + i;
        GetWindowRect(button, &buttons[i]);
        EXPECT_GT(buttons[i].right - buttons[i].left, 40) << 1007 + i;
        EXPECT_GE(buttons[i].left, panelRect.left) << 1007 + i;
        EXPECT_LE(buttons[i].right, panelRect.right) << 1007 + i;
    }
    EXPECT_EQ(buttons[0].top, buttons[1].top);
    EXPECT_EQ(buttons[2].top, buttons[3].top);
    EXPECT_EQ(buttons[1].left - buttons[0].right, 5);
    EXPECT_EQ(buttons[0].left, buttons[2].left);
    EXPECT_EQ(buttons[1].right, buttons[3].right);
    HWND drawButton = FindControl(panel, 1010);
    ASSERT_NE(drawButton, nullptr);
    RECT buttonRect{};
    GetClientRect(drawButton, &buttonRect);
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(drawButton, buttonRect); }, [&] { return IsWaitingFor(nullptr); }));

    // The right button takes the default annotation "KL1 300*600"; two spans by their ends,
    // with a gap of 400 between them; the right button at the next start ends the member;
    // Escape at the annotation prompt ends the command.
    ASSERT_TRUE(WaitForPrompt(nullptr));
    ClickModel(0, 3000, VK_RBUTTON);
    const double ends[4] = {-6000, 0, 400, 6400};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(WaitForPrompt(i % 2 == 0 ? L"指定梁跨起点" : L"指定梁跨终点")) << i;
        ClickModel(ends[i], 0);
    }
    ASSERT_TRUE(WaitForPrompt(L"指定梁跨起点"));
    ClickModel(0, 3000, VK_RBUTTON);
    ASSERT_TRUE(WaitForPrompt(nullptr));
    std::vector<BeamSeen> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0].label, L"KL1");
    ASSERT_EQ(beams[0].spans.size(), 2u);
    EXPECT_NEAR(beams[0].MinX(), -6000, 0.5);
    EXPECT_NEAR(beams[0].MaxX(), 6400, 0.5);
    ASSERT_TRUE(EscapeEndsCommand());

    // "打断": the beam is picked on its first span, and a start point in the gap breaks it
    // there into two beams at once; Escape at the next pick ends the command.
    ClickRibbonButton(L"打断", [&] { return IsWaitingFor(L"请选择要打断的梁构件"); });
    ASSERT_TRUE(WaitForPrompt(L"请选择要打断的梁构件"));
    ClickModel(-3000, 0);
    ASSERT_TRUE(WaitForPrompt(L"选择指定打断起点"));
    ClickModel(200, 0);
    ASSERT_TRUE(WaitForPrompt(L"请选择要打断的梁构件"));
    ASSERT_TRUE(EscapeEndsCommand());
    beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    std::vector<std::uint64_t> ids;
    for (const BeamSeen& beam : beams) {
        ids.push_back(beam.id);
        EXPECT_EQ(beam.label, L"KL1");
        ASSERT_EQ(beam.spans.size(), 1u);
    }
    EXPECT_NEAR(beams[0].MinX(), -6000, 0.5);
    EXPECT_NEAR(beams[0].MaxX(), 0, 0.5);
    EXPECT_NEAR(beams[1].MinX(), 400, 0.5);
    EXPECT_NEAR(beams[1].MaxX(), 6400, 0.5);
    Doc().SelectEntities(ids.data(), static_cast<int>(ids.size()));
    Doc().Redraw();
    Shot("beams");

    // "计算模板" takes the two selected beams; its options dialog is confirmed.
    bool confirmed = false;
    {
        // The options dialog is answered as its own tests do, by its button.
        ModalSteps steps(L"模板计算", {[&](HWND dialog) {
                             HWND ok = GetDlgItem(dialog, 1);
                             if (ok == nullptr || !IsWindowVisible(dialog)) return false;
                             SendMessageW(ok, BM_CLICK, 0, 0);
                             confirmed = true;
                             return true;
                         }});
        ClickRibbonButton(L"计算模板", [&] { return confirmed; });
        ASSERT_TRUE(PumpUntil([&] { return steps.Finished() && FindWindowW(nullptr, L"模板计算") == nullptr; }));
    }
    ASSERT_TRUE(confirmed);
    const FloorMoldData& data = GetFloorMoldData(Db().CurrentFloorId());
    ASSERT_TRUE(PumpUntil([&] { return data.Find(ids[0]) != nullptr && data.Find(ids[1]) != nullptr; }));

    // Each beam is free, 6000 × 300 × 600: two sides 6 × 0.6, two ends 0.3 × 0.6 and the
    // bottom 6 × 0.3 make 9.36 m², and 6 × 0.3 × 0.6 = 1.08 m³ of concrete.
    for (std::uint64_t id : ids) {
        const FloorMoldData::EntryList& entries = *data.Find(id);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NEAR(Evaluate(entries[0].areaFormula), 9.36, 1e-9);
        EXPECT_NEAR(Evaluate(entries[0].volumeFormula), 1.08, 1e-9);
    }

    // "查看报表": the floor's "模板量" clicked in the tree lists both beams with their areas
    // under the family "梁".
    struct Listed {
        std::wstring name;
        double value;
        int kind;
    };
    std::vector<Listed> listed;
    MoldTableForm* form = nullptr;
    HTREEITEM formworkItem = nullptr;
    int treeTicks = 0;
    {
        ModalSteps steps(
            L"报表",
            {[&](HWND window) {
                 form = dynamic_cast<MoldTableForm*>(CWnd::FromHandlePermanent(window));
                 if (form == nullptr) return false;
                 ::MoveWindow(window, 60, 60, 1100, 640, TRUE);
                 CTreeCtrl& tree = form->Tree();
                 const FloorMoldData* floorData = &GetFloorMoldData(Db().CurrentFloorId());
                 for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
                     HTREEITEM child = tree.GetChildItem(root);
                     if (child && tree.GetItemData(child) == reinterpret_cast<DWORD_PTR>(floorData)) {
                         tree.Expand(root, TVE_EXPAND);
                         formworkItem = child;
                     }
                 }
                 return formworkItem != nullptr;
             },
             // The item is clicked, again after a while when the click was lost.
             [&](HWND) {
                 if (form->CurrentItem() == formworkItem) {
                     for (const MoldReportRow& row : form->Table().rows)
                         listed.push_back({row.name, row.value, row.kind});
                     return true;
                 }
                 RECT r{};
                 if (treeTicks++ % 60 == 0 && form->Tree().GetItemRect(formworkItem, &r, TRUE))
                     Click(ScreenCentre(form->Tree().GetSafeHwnd(), r), VK_LBUTTON, false);
                 return false;
             },
             [&](HWND) {
                 Dispatch();
                 return true;
             },
             [&](HWND) {
                 const char* prefix = std::getenv("QUARNEL_ZELMONT_SHOT");
                 if (prefix != nullptr) {
                     EXPECT_TRUE(SaveScreen(std::string(prefix) + "report.png"));
                 }
                 return true;
             },
             [&](HWND window) {
                 PostMessageW(window, WM_CLOSE, 0, 0);
                 return true;
             }});
        ClickRibbonButton(L"查看报表", [&] { return form != nullptr; });
        ASSERT_TRUE(PumpUntil([&] { return steps.Finished() && FindWindowW(nullptr, L"报表") == nullptr; }));
    }
    std::vector<double> beamRows;
    double beamFamily = 0;
    for (const Listed& row : listed) {
        if (row.kind == kMoldRowDetail && row.name == L"KL1") beamRows.push_back(row.value);
        if (row.kind == kMoldRowSummary && row.name == L"梁") beamFamily = row.value;
    }
    ASSERT_EQ(beamRows.size(), 2u);
    EXPECT_NEAR(beamRows[0], 9.36, 1e-9);
    EXPECT_NEAR(beamRows[1], 9.36, 1e-9);
    EXPECT_NEAR(beamFamily, 18.72, 1e-9);
    EXPECT_TRUE(boxes_.empty()) << "no message box";
}

} // namespace
