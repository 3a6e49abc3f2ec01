// Shared pieces of the document tests: a view window on the null driver whose procedure
// hands its messages to the document, an application double that answers the document and
// records the prompt line, a small entity class, a prompt that follows the editor's
// handshake, and a fixture that builds a document and pumps the UI thread with bounded waits.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/entity/entity.h"

namespace doctest {

// Upper bound of every wait in these tests: far above anything that should take place.
inline constexpr DWORD kBound = 10000;

// Records the prompt line; answers the document; registers named commands as the host does.
class TestApplication : public sys::Application {
public:
    sys::Document* GetDocument() override { return document.load(); }
    bool RegisterCommand(const char* name, sys::CommandFunction function) override;
    void RegisterEntityClass(const sys::ClassDescriptor*) override {}
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                             std::int32_t) override {
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override {
        return nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override {
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override { return nullptr; }
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override {
        out[0] = 0;
        return false;
    }
    std::int32_t GetEditionTag() override { return 0; }
    std::int32_t ShowMessage(const wchar_t*, const wchar_t*, std::int32_t) override { return 0; }
    void AddSettingsPage(sys::SettingClass*) override {}
    LRESULT ShowPrompt(const wchar_t* text) override;
    void RegisterUniqueHook(sys::DrawHook) override {}
    HWND GetMainWindow() override { return nullptr; }
    sys::PathFactory* GetPathFactory() override { return nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return nullptr; }
    bool RegisterModuleData(const char*, void*) override { return false; }
    void* FindModuleData(const char*, const char*) override { return nullptr; }
    void RegisterComponentCategory(const wchar_t*, const char*, std::uint8_t*) override {}
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override { return nullptr; }

    // The non-empty prompt texts shown so far.
    std::vector<std::wstring> Prompts();

    std::atomic<sys::Document*> document{nullptr};

private:
    std::mutex mutex_;
    std::vector<std::wstring> prompts_;
};

// An entity with one value in its record and as many grips as asked for.
class TestEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void GetGrips(sys::GripArray* grips) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;

    double value = 0.0;
    int gripCount = 0;
    std::vector<int> events; // not in the record
};

// A prompt tool as the editor's prompts make them: it records a status and signals the
// prompt's event exactly once; the document cancels it (status 0) when it is replaced.
class TestPromptTool : public sys::ToolBase {
public:
    explicit TestPromptTool(HANDLE event) : event_(event) {}
    void Activate() override { ++activations; }
    bool Cancel() override;
    bool OnButtonDown(int, int, int) override;
    bool OnButtonUp(int, int, int) override { return false; }
    bool OnMouseMove(int, int, int) override { return false; }
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int) override {}
    int CursorKind() override { return 2; }
    const void* TypeTag() override { return &kTag; }
    void OnText(const wchar_t*) override {}

    static const char kTag;
    std::atomic<int> status{-1};
    std::atomic<int> activations{0};
    std::atomic<int> cancels{0};

private:
    void Finish(int value);
    HANDLE event_;
    std::atomic<bool> signalled_{false};
};

// The prompt handshake on the calling (command) thread: status 0 at once on the UI thread
// or while the document stops the command; otherwise the tool is installed by view message
// 2, the command waits (without the model lock) until the tool signals, and the default tool
// comes back. The tool in use is published in CurrentPromptTool while it waits.
int TestPrompt(sys::DocumentA& document);
std::atomic<TestPromptTool*>& CurrentPromptTool();

// Every message of the view (and the keys that end the typing box) go to the hook first when
// one is set; answering true consumes the message. Otherwise the view hands mouse and key
// input to the document's handlers, as the host's view does, and the rest to its hook.
using ViewInputHook = bool (*)(sys::DocumentA& document, UINT message, WPARAM wParam, LPARAM lParam);
void SetViewInputHook(ViewInputHook hook);

// Runs the UI thread's messages until pred holds or the bound passes; answers pred().
bool PumpUntil(const std::function<bool()>& pred, DWORD bound = kBound);
// Runs the UI thread's messages for a while.
void PumpFor(DWORD ms);

// The document's fixture: a view window, the document, the application double; a command
// registry for the test's own commands.
class DocumentTest : public ::testing::Test {
public:
    static sys::DocumentA* CurrentDocument() { return current_.load(); }

protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a command under a name while registration is open.
    static void Register(const char* name, sys::CommandFunction function);
    // Adds an entity to the current floor in one transaction; its handle.
    std::uint64_t AddEntity(double value, int grips = 0);
    sys::InBlockTable& Floor();
    sys::EntityTable* Entry(std::uint64_t handle) { return Floor().FindEntry(handle); }

    static TestApplication& App();

    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    static std::atomic<sys::DocumentA*> current_;
};

} // namespace doctest
