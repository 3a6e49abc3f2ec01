// Walls placed from the placement form in the host's own view, on the display: the wall module
// loaded as the host loads it under a host double of the full edition, the form embedded in a
// side pane, a wall type clicked in the wall-table tree, and the user's clicks and keys
// injected: the first point, the space bar twice (centred, then left, then right of the picked
// line), the second point, a right click to end the wall and another to end the command. One
// undo takes the wall back. With QUARNEL_DURVANE_PLACE_SHOT naming a file, the screen is saved
// there once the wall is drawn. The full edition's water-stop command takes three clicked
// points and Esc.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/view/tests/view_fixture.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/temporary_folder.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/ui/control/form.h"

namespace durvanegui {
namespace {

using viewtest::PumpUntil;

constexpr double kScale = 10.0; // model millimetres per pixel

// The host's services as the full edition answers them: everything goes to the host but the
// edition tag; the ribbon callbacks are kept by caption.
class FullEditionHost final : public korvath::testing::NullApplication {
public:
    explicit FullEditionHost(AppF& host) : host_(host) {}
    std::map<std::wstring, void (*)()> callbacks;
    std::map<std::string, sys::CommandFunction> commands;

    sys::Document* GetDocument() override { return host_.GetDocument(); }
    bool RegisterCommand(const char* name, sys::CommandFunction function) override {
        if (name != nullptr) commands[name] = function;
        return true;
    }
    void RegisterEntityClass(const sys::ClassDescriptor* descriptor) override {
        host_.RegisterEntityClass(descriptor);
    }
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t* caption, const wchar_t*,
                             const char* command, std::int32_t) override {
        if (command != nullptr && command[0] == '-' && command[1] == '>') {
            void (*callback)() = nullptr;
            std::memcpy(&callback, command + 2, sizeof callback);
            callbacks[caption] = callback;
        }
        return nullptr;
    }
    std::int32_t GetEditionTag() override { return 'Z' | ('0' << 8) | ('0' << 16) | ('1' << 24); }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) override {
        return host_.ShowMessage(text, caption, type);
    }
    LRESULT ShowPrompt(const wchar_t* text) override { return host_.ShowPrompt(text); }
    HWND GetMainWindow() override { return host_.GetMainWindow(); }
    sys::PathFactory* GetPathFactory() override { return host_.GetPathFactory(); }
    sys::SolidFactory* GetCsgFactory() override { return host_.GetCsgFactory(); }
    sys::SolidFactory2* GetCsgFactory2() override { return host_.GetCsgFactory2(); }
    bool RegisterModuleData(const char* name, void* data) override { return host_.RegisterModuleData(name, data); }
    void* FindModuleData(const char* module, const char* name) override {
        return host_.FindModuleData(module, name);
    }
    sys::Entity* CloneEntity(sys::Entity* source, sys::Entity* target) override {
        return host_.CloneEntity(source, target);
    }

private:
    AppF& host_;
};

HWND FindClass(HWND top, const wchar_t* name);

class PlaceWallsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        sys::RegisterViewMessages();
        view_ = app_.Start();
        ASSERT_NE(view_, nullptr);
        ::MoveWindow(AfxGetMainWnd()->GetSafeHwnd(), 0, 0, 1000, 700, TRUE);
        viewtest::Pump();
        folder_ = std::make_unique<plugintest::TemporaryFolder>("quarnel_walls_");
        root_ = folder_->Path();
        ASSERT_FALSE(root_.empty());
        ASSERT_TRUE(view_->CreateProject(root_.wstring(), L"测试"));
        theAppF.document = view_->Document();
        {
            sys::RegistrationOpenScope open;
            module_ = LoadLibraryW(DURVANE_MODULE_PATH_W);
            ASSERT_NE(module_, nullptr);
            entry_ = FindEntryPoint(module_);
            ASSERT_NE(entry_, nullptr);
            entry_(3, module_);
            entry_(1, static_cast<sys::Application*>(&host_));
            entry_(4, nullptr); // the project is open
        }
        Pane() = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 1000, 0, 300, 700,
                                 nullptr, nullptr, nullptr, nullptr);
        HostViewLinks().showDockForm = [](ui::Control* form) {
            static_cast<ui::Form*>(form)->CreateDocked(Pane());
            if (form->Hwnd() != nullptr) {
                ::MoveWindow(form->Hwnd(), 0, 0, 300, 700, TRUE);
                ::ShowWindow(form->Hwnd(), SW_SHOW);
            }
        };
        sys::DocumentA::SetSnapSwitch(false);
        *Doc().View() = sys::ViewState();
        Doc().View()->scale = kScale;
        ::SetFocus(view_->GetSafeHwnd());
        viewtest::Pump();
    }
    void TearDown() override {
        if (view_ != nullptr && view_->Document() != nullptr) view_->Document()->StopThreads();
        sys::DocumentA::SetSnapSwitch(true);
        app_.Close();
        theAppF.document = nullptr;
        HostViewLinks() = ViewLinks{};
        if (entry_ != nullptr) entry_(2, nullptr); // deletes the forms
        if (module_ != nullptr) FreeLibrary(module_);
        if (Pane() != nullptr) DestroyWindow(Pane());
        Pane() = nullptr;
        folder_.reset();
    }

    sys::DocumentA& Doc() { return *view_->Document(); }
    sys::InDatabase& Db() { return *Doc().GetInDatabase(); }
    sys::InBlockTable& Floor() { return *static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId())); }

    POINT ScreenOf(double x, double y) {
        sys::Point3d window;
        Doc().WorldToScreen(sys::Point3d(x, y, 0), &window, 1);
        POINT p{static_cast<LONG>(std::lround(window.x)), static_cast<LONG>(std::lround(window.y))};
        ::ClientToScreen(view_->GetSafeHwnd(), &p);
        return p;
    }
    void PressAt(POINT p, UINT button) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(button, TRUE, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(button, FALSE, 0);
        viewtest::Pump();
    }
    void Click(double x, double y) { PressAt(ScreenOf(x, y), VK_LBUTTON); }
    void RightClick(double x, double y) { PressAt(ScreenOf(x, y), VK_RBUTTON); }
    void Space() {
        PlatformInjectKey(VK_SPACE, TRUE, L' ', 0);
        PlatformInjectKey(VK_SPACE, FALSE, L' ', 0);
        viewtest::Pump();
    }

    sys::Tool_GetPoint* WaitForPrompt(const void* after = nullptr) {
        struct Wait {
            PlaceWallsOnScreen* self;
            const void* after;
            sys::Tool_GetPoint* found;
        } wait{this, after, nullptr};
        const bool ok = PumpUntil(
            [](void* c) {
                auto* w = static_cast<Wait*>(c);
                w->found = dynamic_cast<sys::Tool_GetPoint*>(w->self->Doc().CurrentTool());
                return w->found != nullptr && w->found != w->after && w->found->Status() == -1;
            },
            &wait);
        return ok ? wait.found : nullptr;
    }
    std::vector<sys::HandledObject*> Walls() {
        std::vector<sys::HandledObject*> out;
        sys::InBlockTable& floor = Floor();
        for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor.EntityAt(i));
            if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == "CQiangGouJian")
                out.push_back(object);
        }
        return out;
    }
    void Shot(const char* variable) {
        const char* path = std::getenv(variable);
        if (path == nullptr) return;
        for (int i = 0; i < 20; ++i) viewtest::Pump();
        ::InvalidateRect(AfxGetMainWnd()->GetSafeHwnd(), nullptr, TRUE);
        ::UpdateWindow(AfxGetMainWnd()->GetSafeHwnd());
        viewtest::Pump();
        EXPECT_TRUE(plugintest::SaveScreen(path));
    }
    // The wall table's default type clicked in the form's tree, then the wall drawn from (0, 0)
    // to (3000, 0) with two spaces (right of the line) and ended by a right click: the prompt
    // for the next wall's first point, or null when a step did not come.
    sys::Tool_GetPoint* DrawWallFromTheTree(HWND form) {
        HWND tree = FindClass(form, L"SysTreeView32");
        if (tree == nullptr) return nullptr;
        if (!IsWindowVisible(tree)) return nullptr;
        // The wall table's default type, clicked on its label.
        HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        if (item == nullptr) return nullptr;
        RECT label{};
        *reinterpret_cast<HTREEITEM*>(&label) = item;
        if (!SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) return nullptr;
        POINT at{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        ::ClientToScreen(tree, &at);
        PressAt(at, VK_LBUTTON);

        sys::Tool_GetPoint* start = WaitForPrompt();
        if (start == nullptr) return nullptr;
        // The user turns to the view; the tree keeps no hold of the mouse.
        ::ReleaseCapture();
        ::SetForegroundWindow(AfxGetMainWnd()->GetSafeHwnd());
        ::SetFocus(view_->GetSafeHwnd());
        viewtest::Pump();
        // The first press on the view may only bring it forward: given again when no point came.
        sys::Tool_GetPoint* next = nullptr;
        for (int attempt = 0; attempt < 3 && next == nullptr; ++attempt) {
            Click(0, 0);
            next = WaitForPrompt(start);
        }
        if (next == nullptr) return nullptr;
        Space();
        sys::Tool_GetPoint* after1 = WaitForPrompt(next);
        if (after1 == nullptr) return nullptr;
        Space();
        sys::Tool_GetPoint* after2 = WaitForPrompt(after1);
        if (after2 == nullptr) return nullptr;
        Click(3000, 0);
        sys::Tool_GetPoint* more = WaitForPrompt(after2);
        if (more == nullptr) return nullptr;
        RightClick(1500, 1500);
        return WaitForPrompt(more);
    }
    static HWND& Pane() {
        static HWND pane = nullptr;
        return pane;
    }

    viewtest::ViewTestApp app_;
    CADView* view_ = nullptr;
    std::unique_ptr<plugintest::TemporaryFolder> folder_;
    std::filesystem::path root_;
    FullEditionHost host_{theAppF};
    HMODULE module_ = nullptr;
    sys::EntryPointFunction entry_ = nullptr;
};

// The window of the given class under the pane, or null.
HWND FindClass(HWND top, const wchar_t* name) {
    struct Search {
        const wchar_t* name;
        HWND found;
    } search{name, nullptr};
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            auto* s = reinterpret_cast<Search*>(argument);
            wchar_t buffer[64] = {};
            GetClassNameW(window, buffer, 64);
            if (std::wstring(buffer) == s->name) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(PlaceWallsOnScreen, ATypeClickedInTheTreeAndTwoPointsWithTwoSpacesGiveAWallRightOfThePickedLine) {
    ASSERT_EQ(host_.callbacks.count(L"放置墙"), 1u);
    host_.callbacks.at(L"放置墙")();
    viewtest::Pump();
    HWND form = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(form, nullptr);
    wchar_t caption[16] = {};
    GetWindowTextW(form, caption, 16);
    EXPECT_STREQ(caption, L"墙放置");
    HWND tabs = FindClass(form, L"SysTabControl32");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0) << "墙表";
    sys::Tool_GetPoint* nextWall = DrawWallFromTheTree(form);
    ASSERT_NE(nextWall, nullptr) << "the next wall's first point is asked for";

    const std::vector<sys::HandledObject*> walls = Walls();
    ASSERT_EQ(walls.size(), 1u);
    sys::Bound2d box;
    ASSERT_TRUE(walls[0]->GetProperty(2, &box));
    // 200 thick, on the right of the line picked from (0, 0) to (3000, 0): y from -200 to 0,
    // as near as a click lands (a pixel is kScale millimetres).
    EXPECT_NEAR(box.max.y - box.min.y, 200.0, 1e-6);
    EXPECT_NEAR(box.min.y, -200.0, kScale);
    EXPECT_NEAR(box.max.y, 0.0, kScale);
    EXPECT_NEAR(box.min.x, 0.0, kScale);
    EXPECT_NEAR(box.max.x, 3000.0, kScale);
    Shot("QUARNEL_DURVANE_PLACE_SHOT");

    RightClick(1500, 2500);
    ASSERT_TRUE(PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc()));
    EXPECT_TRUE(Db().Undo());
    EXPECT_TRUE(Walls().empty()) << "one undo takes the wall back";
}

// A placed wall computed as the host's calculation batch computes it: its bars go onto the floor and show
// in the plan and in the 3D view. With QUARNEL_DURVANE_COMPUTED_PLAN_SHOT,
// QUARNEL_DURVANE_COMPUTED_3D_SHOT and QUARNEL_DURVANE_COMPUTED_REBAR_SHOT naming files, the
// screen is saved there in the plan, from the south-west and in the rebar view.
TEST_F(PlaceWallsOnScreen, AComputedWallShowsItsBarsInThePlanAndIn3D) {
    ASSERT_EQ(host_.callbacks.count(L"放置墙"), 1u);
    host_.callbacks.at(L"放置墙")();
    viewtest::Pump();
    HWND form = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(DrawWallFromTheTree(form), nullptr);
    RightClick(1500, 2500);
    ASSERT_TRUE(PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc()));
    const std::vector<sys::HandledObject*> walls = Walls();
    ASSERT_EQ(walls.size(), 1u);
    const std::int32_t before = Floor().EntityCount();

    // Computed as the host's batch computes a member: the module hears the batch's beginning,
    // the wall computes in the batch's transaction, the module hears the end, the host commits.
    MemberIdList members{walls[0]->Handle()};
    sys::Transaction* transaction = Db().BeginTransaction();
    CalcContext context;
    context.transaction = transaction;
    context.members = &members;
    entry_(10, &context);
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(members[0], true))
        ->ComputeRebar(transaction, nullptr, nullptr, static_cast<int>(GetTickCount()));
    entry_(11, &context);
    transaction->Commit();

    EXPECT_GT(Floor().EntityCount(), before + 2) << "vertical bars, horizontal bars and ties on the floor";
    Doc().ZoomExtents();
    Doc().Redraw();
    Shot("QUARNEL_DURVANE_COMPUTED_PLAN_SHOT");
    // Seen from the south-west.
    Doc().SetStandardView(5, true);
    Shot("QUARNEL_DURVANE_COMPUTED_3D_SHOT");
    Doc().SetStandardView(0, true);
    // The rebar view with the wall's bars shown, from the south-west.
    Doc().SetDisplayMode(2);
    viewtest::Pump();
    EXPECT_NE(sys::DocumentA::DisplayMode(), 0);
    std::vector<sys::Entity*> bars;
    for (std::int32_t i = before; i < Floor().EntityCount(); ++i)
        if (auto* bar = dynamic_cast<sys::Entity*>(Db().Lookup(Floor().EntityAt(i)))) bars.push_back(bar);
    Doc().SetHiddenEntities(&bars);
    Doc().ZoomExtents();
    Doc().SetStandardView(5, true);
    Shot("QUARNEL_DURVANE_COMPUTED_REBAR_SHOT");
    Doc().SetHiddenEntities(nullptr);
    Doc().SetStandardView(0, true);
    Doc().SetDisplayMode(0);
    viewtest::Pump();
}

// The window under top whose class and text are the ones given, or null.
HWND FindByText(HWND top, const wchar_t* className, const wchar_t* text) {
    struct Search {
        const wchar_t* className;
        const wchar_t* text;
        HWND found;
    } search{className, text, nullptr};
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            auto* s = reinterpret_cast<Search*>(argument);
            wchar_t name[64] = {};
            wchar_t caption[64] = {};
            GetClassNameW(window, name, 64);
            GetWindowTextW(window, caption, 64);
            if (std::wstring(name) == s->className && std::wstring(caption) == s->text) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Column-walls drawn from the structural tab, in a suite of their own (the module is loaded once
// per process).
class ColumnWallsOnScreen : public PlaceWallsOnScreen {};

TEST_F(ColumnWallsOnScreen, TwoCornersClickedAfterTheDrawButtonGiveAFilledColumnWall) {
    host_.callbacks.at(L"放置墙")();
    viewtest::Pump();
    HWND form = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(form, nullptr);
    HWND tabs = FindClass(form, L"SysTabControl32");
    ASSERT_NE(tabs, nullptr);
    RECT tab{};
    ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&tab)));
    POINT onTab{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    ::ClientToScreen(tabs, &onTab);
    PressAt(onTab, VK_LBUTTON);
    ASSERT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 3) << "结构墙";
    HWND group = FindByText(form, L"Button", L"结构柱墙");
    ASSERT_NE(group, nullptr);
    HWND draw = FindByText(group, L"Button", L"绘制");
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(IsWindowVisible(draw));
    RECT button{};
    GetWindowRect(draw, &button);
    PressAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2}, VK_LBUTTON);

    sys::Tool_GetPoint* start = WaitForPrompt();
    ASSERT_NE(start, nullptr);
    ::ReleaseCapture();
    ::SetForegroundWindow(AfxGetMainWnd()->GetSafeHwnd());
    ::SetFocus(view_->GetSafeHwnd());
    viewtest::Pump();
    sys::Tool_GetPoint* next = nullptr;
    for (int attempt = 0; attempt < 3 && next == nullptr; ++attempt) {
        Click(0, 0);
        next = WaitForPrompt(start);
    }
    ASSERT_NE(next, nullptr);
    Click(3000, 2000);
    sys::Tool_GetPoint* third = WaitForPrompt(next);
    ASSERT_NE(third, nullptr);
    RightClick(1500, 2500);
    ASSERT_TRUE(PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc()));

    std::vector<sys::HandledObject*> made;
    sys::InBlockTable& floor = Floor();
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        sys::HandledObject* object = Db().Lookup(floor.EntityAt(i));
        if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == "CGGQiangGj")
            made.push_back(object);
    }
    ASSERT_EQ(made.size(), 1u);
    sys::Bound2d box;
    ASSERT_TRUE(made[0]->GetProperty(2, &box));
    EXPECT_NEAR(box.min.x, 0.0, kScale);
    EXPECT_NEAR(box.min.y, 0.0, kScale);
    EXPECT_NEAR(box.max.x, 3000.0, kScale);
    EXPECT_NEAR(box.max.y, 2000.0, kScale);
    Shot("QUARNEL_DURVANE_COLUMN_SHOT");
    EXPECT_TRUE(Db().Undo());
    std::size_t left = 0;
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        sys::HandledObject* object = Db().Lookup(floor.EntityAt(i));
        if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == "CGGQiangGj") ++left;
    }
    EXPECT_EQ(left, 0u) << "one undo takes the column-wall back";
}

// The water-stop plate, in a suite of its own (the module is loaded once per process).
class WaterStopOnScreen : public PlaceWallsOnScreen {};

TEST_F(WaterStopOnScreen, ThreeClickedPointsAndEscGiveAPlateOfThosePoints) {
    ASSERT_EQ(host_.commands.count("FZWaterStop"), 1u) << "registered in the full edition";
    Doc().RunCommand(host_.commands.at("FZWaterStop"));
    sys::Tool_GetPoint* first = WaitForPrompt();
    ASSERT_NE(first, nullptr);
    ::SetForegroundWindow(AfxGetMainWnd()->GetSafeHwnd());
    ::SetFocus(view_->GetSafeHwnd());
    viewtest::Pump();
    // The first press on the view may only bring it forward: given again when no point came.
    sys::Tool_GetPoint* second = nullptr;
    for (int attempt = 0; attempt < 3 && second == nullptr; ++attempt) {
        Click(0, 0);
        second = WaitForPrompt(first);
    }
    ASSERT_NE(second, nullptr);
    Click(3000, 0);
    sys::Tool_GetPoint* third = WaitForPrompt(second);
    ASSERT_NE(third, nullptr);
    Click(3000, 2000);
    sys::Tool_GetPoint* fourth = WaitForPrompt(third);
    ASSERT_NE(fourth, nullptr);
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc()));

    std::vector<sys::HandledObject*> plates;
    sys::InBlockTable& floor = Floor();
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        sys::HandledObject* object = Db().Lookup(floor.EntityAt(i));
        if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == "CWaStop_GouJian")
            plates.push_back(object);
    }
    ASSERT_EQ(plates.size(), 1u);
    std::vector<std::vector<sys::PolyVertex>> line;
    ASSERT_TRUE(plates[0]->GetProperty(4, &line));
    ASSERT_EQ(line.size(), 1u);
    ASSERT_EQ(line[0].size(), 3u) << "the three points, the rubber point dropped";
    const sys::Point2d expected[3] = {{0, 0}, {3000, 0}, {3000, 2000}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(line[0][i].point.x, expected[i].x, kScale) << i;
        EXPECT_NEAR(line[0][i].point.y, expected[i].y, kScale) << i;
    }
    Shot("QUARNEL_DURVANE_WATER_STOP_SHOT");
}

} // namespace
} // namespace durvanegui
