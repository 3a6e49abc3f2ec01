// A module loaded into the host's own view on the display, as the host loads it, in a new
// project, with the user's input injected: clicks at model points, waits for the next prompt
// and screenshots of the main window.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/view/tests/view_fixture.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/commands/draw/gui_tests/test_column.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/temporary_folder.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/ui/control/form.h"

namespace drawgui {

using viewtest::PumpUntil;

// The host's services as the full edition answers them: everything goes to the host but the
// edition tag, and the commands a module registers are kept here by name.
class FullEditionHost final : public korvath::testing::NullApplication {
public:
    explicit FullEditionHost(AppF& host) : host_(host) {}
    std::map<std::string, sys::CommandFunction> commands;
    // The ribbon callbacks ("->" and the callback's address) by caption.
    std::map<std::wstring, void (*)()> callbacks;

    sys::Document* GetDocument() override { return host_.GetDocument(); }
    bool RegisterCommand(const char* name, sys::CommandFunction function) override {
        commands[name] = function;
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
    bool ShowOpenFileDialog(const wchar_t* title, const wchar_t* filter, wchar_t out[256]) override {
        return host_.ShowOpenFileDialog(title, filter, out);
    }
    std::int32_t GetEditionTag() override { return editionTag; }
    // A test of another edition sets it before the module attaches.
    std::int32_t editionTag = 'f' | ('0' << 8) | ('0' << 16) | ('1' << 24);
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) override {
        return host_.ShowMessage(text, caption, type);
    }
    LRESULT ShowPrompt(const wchar_t* text) override { return host_.ShowPrompt(text); }
    HWND GetMainWindow() override { return host_.GetMainWindow(); }
    sys::PathFactory* GetPathFactory() override { return host_.GetPathFactory(); }
    sys::SolidFactory* GetCsgFactory() override { return host_.GetCsgFactory(); }
    sys::SolidFactory2* GetCsgFactory2() override { return host_.GetCsgFactory2(); }
    bool RegisterModuleData(const char* name, void* data) override {
        return host_.RegisterModuleData(name, data);
    }
    void* FindModuleData(const char* module, const char* name) override {
        return host_.FindModuleData(module, name);
    }
    sys::Entity* CloneEntity(sys::Entity* source, sys::Entity* target) override {
        return host_.CloneEntity(source, target);
    }

private:
    AppF& host_;
};

// The fixture: the derived test names its module; classes of the test itself are registered
// in RegisterTestClasses, before the module attaches.
class ModuleOnScreen : public ::testing::Test {
protected:
    virtual const wchar_t* ModulePath() const = 0;
    virtual void RegisterTestClasses() {}
    // Model millimetres per pixel of the plan.
    virtual double Scale() const { return 25.0; }
    // The model point at the middle of the view.
    virtual sys::Point2d Centre() const { return {0.0, 0.0}; }

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        sys::RegisterViewMessages();
        view_ = app_.Start();
        ASSERT_NE(view_, nullptr);
        const HWND main = AfxGetMainWnd()->GetSafeHwnd();
        ::MoveWindow(main, 0, 0, 1000, 700, TRUE);
        viewtest::Pump();
        folder_ = std::make_unique<plugintest::TemporaryFolder>("quarnel_ondisplay_");
        root_ = folder_->Path();
        ASSERT_FALSE(root_.empty());
        ASSERT_TRUE(view_->CreateProject(root_.wstring(), L"测试"));
        theAppF.document = view_->Document();
        {
            sys::RegistrationOpenScope open;
            RegisterTestClasses();
            module_ = LoadLibraryW(ModulePath());
            ASSERT_NE(module_, nullptr);
            entry_ = FindEntryPoint(module_);
            ASSERT_NE(entry_, nullptr);
            entry_(1, static_cast<sys::Application*>(&host_));
            entry_(3, module_);
        }
        // The host's side panel: a window right of the frame that panels are embedded in.
        Pane() = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 1000, 0, 300,
                                 700, nullptr, nullptr, nullptr, nullptr);
        HostViewLinks().showDockForm = [](ui::Control* form) {
            static_cast<ui::Form*>(form)->ShowEmbedded(Pane(), nullptr);
        };
        sys::DocumentA::SetSnapSwitch(false);
        *Doc().View() = sys::ViewState();
        Doc().View()->scale = Scale();
        AlignModelOnPixels();
        ::SetFocus(view_->GetSafeHwnd());
        viewtest::Pump();
    }
    void TearDown() override {
        if (view_ != nullptr && view_->Document() != nullptr) view_->Document()->StopThreads();
        sys::DocumentA::SetSnapSwitch(true);
        // The project goes first: its members are the module's objects.
        app_.Close();
        theAppF.document = nullptr;
        HostViewLinks() = ViewLinks{};
        if (entry_ != nullptr) entry_(2, nullptr);
        if (module_ != nullptr) FreeLibrary(module_);
        if (Pane() != nullptr) DestroyWindow(Pane());
        Pane() = nullptr;
        folder_.reset();
    }

    sys::DocumentA& Doc() { return *view_->Document(); }
    sys::InDatabase& Db() { return *Doc().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
    }

    // A column 600 square centred on the point, standing to the given top.
    void AddColumn(double x, double y, std::int32_t top) {
        TestColumn column;
        column.box = sys::Bound2d(sys::Point2d(x - 300, y - 300), sys::Point2d(x + 300, y + 300));
        column.top = top;
        sys::Transaction* t = Db().BeginTransaction();
        t->AddObject(&column);
        Floor().AppendEntity(&column);
        t->Commit();
    }
    // An imported drawing entity on the named layer.
    void AddDrawing(sys::FloorDrawing& drawing, std::unique_ptr<sys::CadEntity> entity,
                    const wchar_t* layer) {
        entity->SetLayerName(layer);
        drawing.Append(std::move(entity));
    }
    void Line(sys::FloorDrawing& drawing, double x1, double y1, double x2, double y2, const wchar_t* layer) {
        AddDrawing(drawing, std::make_unique<sys::CadLine>(sys::Point2d(x1, y1), sys::Point2d(x2, y2)),
                   layer);
    }
    // A drawing shown on the current floor, owned by the database.
    sys::FloorDrawing& ImportDrawing() {
        auto owned = std::make_unique<sys::FloorDrawing>();
        sys::FloorDrawing& drawing = *owned;
        Db().Drawings().push_back(std::move(owned));
        Floor().SetDrawing(&drawing);
        Floor().SetDrawingShown(true);
        return drawing;
    }

    // A window of odd height puts the model origin half a pixel off: the view moves by that
    // half so that a click lands on the model point it was aimed at.
    void AlignModelOnPixels() {
        const sys::Point2d centre = Centre();
        Doc().View()->matrix = sys::Matrix44::Translation(-centre.x, -centre.y, 0);
        sys::Point3d origin;
        Doc().WorldToScreen(sys::Point3d(0, 0, 0), &origin, 1);
        const double dx = (std::round(origin.x) - origin.x) * Scale();
        const double dy = (origin.y - std::round(origin.y)) * Scale();
        Doc().View()->matrix = sys::Matrix44::Translation(dx - centre.x, dy - centre.y, 0);
    }

    POINT ScreenOf(double x, double y) {
        sys::Point3d window;
        Doc().WorldToScreen(sys::Point3d(x, y, 0), &window, 1);
        POINT p{static_cast<LONG>(std::lround(window.x)), static_cast<LONG>(std::lround(window.y))};
        ::ClientToScreen(view_->GetSafeHwnd(), &p);
        return p;
    }
    void Press(double x, double y, UINT button) {
        const POINT p = ScreenOf(x, y);
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(button, TRUE, 0);
        PlatformInjectMouseButton(button, FALSE, 0);
    }
    void Click(double x, double y) { Press(x, y, VK_LBUTTON); }
    void RightClick(double x, double y) { Press(x, y, VK_RBUTTON); }
    void Key(UINT key, wchar_t character = 0) {
        PlatformInjectKey(key, TRUE, character, 0);
        PlatformInjectKey(key, FALSE, character, 0);
    }

    template <typename Tool> Tool* WaitForPrompt(const void* after = nullptr) {
        struct Wait {
            ModuleOnScreen* self;
            const void* after;
            Tool* found;
        } wait{this, after, nullptr};
        const bool ok = PumpUntil(
            [](void* c) {
                auto* w = static_cast<Wait*>(c);
                w->found = dynamic_cast<Tool*>(w->self->Doc().CurrentTool());
                return w->found != nullptr && w->found != w->after && w->found->Status() == -1;
            },
            &wait);
        return ok ? wait.found : nullptr;
    }

    // Prompts of one command that follow each other from the same call live at the same
    // address on the command thread's stack, so a new prompt is told from the last one by
    // its state: a prompt is answered before the next is waited for, and the messages are
    // taken one at a time so that the answered state is seen before the next prompt comes.
    static bool PumpEachUntil(bool (*pred)(void*), void* context) {
        const ULONGLONG start = GetTickCount64();
        while (!pred(context)) {
            if (GetTickCount64() - start > viewtest::kBound) return pred(context);
            MSG msg;
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
                continue;
            }
            if (msg.message == WM_QUIT) continue;
            if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return true;
    }
    // Waits for an open prompt of the tool's kind, answers it with the action and waits until
    // the prompt has taken the answer.
    template <typename Tool, typename Action> bool AnswerPrompt(Action action) {
        Tool* prompt = WaitForPrompt<Tool>();
        if (prompt == nullptr) return false;
        action();
        struct Wait {
            ModuleOnScreen* self;
            Tool* prompt;
        } wait{this, prompt};
        return PumpEachUntil(
            [](void* c) {
                auto* w = static_cast<Wait*>(c);
                return w->self->Doc().CurrentTool() != w->prompt || w->prompt->Status() != -1;
            },
            &wait);
    }
    template <typename Action> bool AnswerPointPrompt(Action action) {
        return AnswerPrompt<sys::Tool_GetPoint>(action);
    }
    bool ClickPoint(double x, double y) {
        return AnswerPointPrompt([&] { Click(x, y); });
    }
    bool RightClickPoint(double x, double y) {
        return AnswerPointPrompt([&] { RightClick(x, y); });
    }
    bool KeyAtPoint(UINT key, wchar_t character = 0) {
        return AnswerPointPrompt([&] { Key(key, character); });
    }
    bool WaitForCommandEnd() {
        return PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc());
    }
    // The floor's live members of one class.
    std::vector<sys::HandledObject*> Members(const char* className) {
        std::vector<sys::HandledObject*> out;
        sys::InBlockTable& floor = Floor();
        for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor.EntityAt(i));
            if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == className)
                out.push_back(object);
        }
        return out;
    }
    // The whole screen into the file the variable names, when it names one.
    void Shot(const char* variable) {
        const char* path = std::getenv(variable);
        if (path == nullptr) return;
        for (int i = 0; i < 20; ++i)
            viewtest::Pump();
        ::InvalidateRect(AfxGetMainWnd()->GetSafeHwnd(), nullptr, TRUE);
        ::UpdateWindow(AfxGetMainWnd()->GetSafeHwnd());
        viewtest::Pump();
        EXPECT_TRUE(plugintest::SaveScreen(path));
    }

    viewtest::ViewTestApp app_;
    CADView* view_ = nullptr;
    std::unique_ptr<plugintest::TemporaryFolder> folder_;
    std::filesystem::path root_;
    FullEditionHost host_{theAppF};
    HMODULE module_ = nullptr;
    sys::EntryPointFunction entry_ = nullptr;
    static HWND& Pane() {
        static HWND pane = nullptr;
        return pane;
    }
};

} // namespace drawgui
