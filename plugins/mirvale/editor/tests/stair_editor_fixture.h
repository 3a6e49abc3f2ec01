// The stair editor's test host: a database holding one stair (two AT flights on floor 50) that
// writes in place and counts commits, and the form loaded on it, its questions recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale::editortest {

// Wires a form to a single stair with no real application around it. The scoped instance publishes
// the application, whose document owns the database, whose object lookup hands out the stair. The
// fixture puts the stair in the database first and then loads the form by the stair's id, so edits
// live on the canvas while the stored stair shows only what was committed. Questions the form asks
// go to a recorder, which keeps their words and gives back the answer the test has chosen.
constexpr std::uint64_t kFloor = 50;
constexpr std::uint64_t kStair = 700;

// Writes in place and counts commits; an erased stair is one the database no longer holds.
class Database final : public sys::Database, public sys::Transaction {
public:
    // Null stands for erased: a test resets this pointer and GetObject then returns null even for
    // kStair.
    std::unique_ptr<CMirvale_SP> stair;
    // Database and transaction are one object, so both counters survive the transaction and can be
    // read after the form has finished.
    int begun = 0, committed = 0;

    sys::Transaction* BeginTransaction() override {
        ++begun;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return kFloor; }
    // 700 gives the stair while it exists, 701 gives null. The pointer is borrowed; the database
    // keeps ownership.
    sys::HandledObject* GetObject(std::uint64_t h) override {
        return h == kStair && stair != nullptr ? stair.get() : nullptr;
    }
    // The flag is ignored: reading and writing callers get the same object, so a write shows on
    // the stair before any Commit.
    sys::HandledObject* GetObject(std::uint64_t h, bool) override { return GetObject(h); }
    std::uint64_t AddObject(sys::HandledObject*) override { return 0; }
    void Commit() override { ++committed; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 0; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class Document final : public korvath::testing::NullDocument {
public:
    Database database;
    sys::Database* GetDatabase() override { return &database; }
};

class Application final : public korvath::testing::NullApplication {
public:
    Document document;
    std::int32_t edition = 0; // "m001" is 0x3130306D
    sys::Document* GetDocument() override { return &document; }
    std::int32_t GetEditionTag() override { return edition; }
    HWND mainWindow = nullptr; // the window that hands the canvas its renderer
    HWND GetMainWindow() override { return mainWindow; }
};

// The host's main window hands out the renderer, which keeps the box the view was fitted to.
class HostMainWindow {
public:
    // The window class is registered once per process, since a second registration under the same
    // name fails. `current` is set before the window is created because creation already sends
    // messages to Proc.
    HostMainWindow() {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &Proc;
            wc.lpszClassName = L"MirvaleTestMain";
            RegisterClassW(&wc);
            registered = true;
        }
        current = &renderer;
        hwnd = CreateWindowExW(0, L"MirvaleTestMain", L"", WS_OVERLAPPEDWINDOW, 0, 0, 1200, 900, nullptr, nullptr,
                               nullptr, nullptr);
    }
    // The window goes first, so messages sent while it is destroyed still find the renderer.
    // `current` is shared by all instances, so only one host window may live at a time.
    ~HostMainWindow() {
        if (hwnd != nullptr) DestroyWindow(hwnd);
        current = nullptr;
    }
    quicktest::FakeRenderer renderer;
    HWND hwnd = nullptr;

private:
    // The result travels as a plain integer, so the pointer is cast to IRender first; the receiver
    // can then cast it back even if that base lies at another address within the renderer.
    static LRESULT CALLBACK Proc(HWND h, UINT message, WPARAM w, LPARAM l) {
        if (message == sys::QuickDraw::kRendererMessage)
            return w == 2 ? reinterpret_cast<LRESULT>(static_cast<sys::QuickDraw::IRender*>(current)) : 0;
        return DefWindowProcW(h, message, w, l);
    }
    static inline quicktest::FakeRenderer* current = nullptr;
};

struct Message {
    std::wstring text, caption;
};

class StairEditorForm : public ::testing::Test {
protected:
    // The recorder is installed before the form loads, so a question asked while loading is caught
    // too. `shown` and `answer` are static and keep the last test's values until they are reset
    // here.
    void SetUp() override {
        previous = Form_LT_SJ::Messages();
        Form_LT_SJ::Messages() = Record;
        shown.clear();
        answer = IDYES;
        auto stair = std::make_unique<CMirvale_SP>();
        stair->SetHandle(kStair);
        // The stair lies on the floor that CurrentFloorId reports; a commit is expected to fail
        // when the two differ.
        stair->SetBlockHandle(kFloor);
        stair->width1 = stair->width2 = 1200;
        stair->stairLength = 5600;
        for (int i = 0; i < 2; ++i) {
            LT_ZZ assembly;
            assembly.flight = std::make_unique<MirvaleData_AT>();
            assembly.flight->name = L"TD" + std::to_wstring(i + 1);
            stair->assemblies.push_back(std::move(assembly));
        }
        db().stair = std::move(stair);
        form.stairId = kStair;
        ASSERT_TRUE(form.LoadFromStair());
    }
    void TearDown() override { Form_LT_SJ::Messages() = previous; }
    // The form takes a plain function, so this is static, and so are the two members it uses.
    static int Record(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
        shown.push_back({text, caption});
        return answer;
    }
    Database& db() { return app.document.database; }
    // Reads the canvas, not the stored stair, so uncommitted edits are included, in canvas order.
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        for (CShape_LT_Duan* flight : form.canvas.Flights()) names.push_back(flight->assembly.flight->name);
        return names;
    }

    static inline std::vector<Message> shown;
    static inline int answer = IDYES;
    // Declaration order matters: members are destroyed in reverse, so the form goes while the
    // application is still published, and the scope ends before the application does.
    Application app;
    korvath::testing::ScopedAppInstance scope{&app};
    Form_LT_SJ form;
    Form_LT_SJ::MessageFunction previous = nullptr;
};

} // namespace mirvale::editortest
