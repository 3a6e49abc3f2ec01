// The 3D view's test program: a single-document program whose view is CADView, made by a
// document template as the host's start-up makes it, on the null driver; a tool that
// records the input the document hands it; message-box recording; bounded pumping.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/view/cad_view.h"
#include "platform/afx/afxwinappex.h"
#include "platform/windows.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/entity/entity.h"

namespace viewtest {

inline constexpr DWORD kBound = 10000;

// Runs the thread's messages (through the application's pre-translation, as its loop does)
// until pred holds or the bound passes.
bool PumpUntil(bool (*pred)(void*), void* context, DWORD bound = kBound);
void Pump();

class ViewTestDocument : public CDocument {
    DECLARE_DYNCREATE(ViewTestDocument)
};

// Records what reaches the main window from commands: "CMainFrame_Ivoke" requests and the
// prompt line's texts (0x415).
class ViewTestFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(ViewTestFrame)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    static std::vector<std::pair<WPARAM, LPARAM>>& Requests();
    static std::vector<std::wstring>& Prompts();
    // Wheel messages that reached the frame (a child's default handling passes them up).
    static int& Wheels();
};

class ViewTestApp : public CWinAppEx {
public:
    ViewTestApp() : CWinAppEx(TRUE) {}
    BOOL OnIdle(LONG count) override {
        idleCounts.push_back(count);
        return CWinAppEx::OnIdle(count);
    }
    // The frame and its view, as the host's start-up opens them.
    CADView* Start();
    void Close();
    std::vector<LONG> idleCounts;
};

struct Input {
    std::string what;
    int flags;
    int x;
    int y;
};

// A tool that records what the document hands it; the test owns it.
class RecordingTool : public sys::ToolBase {
public:
    void Activate() override {}
    bool Cancel() override { return false; }
    bool OnButtonDown(int flags, int x, int y) override { return Record("down", flags, x, y); }
    bool OnButtonUp(int flags, int x, int y) override { return Record("up", flags, x, y); }
    bool OnMouseMove(int flags, int x, int y) override { return Record("move", flags, x, y); }
    bool OnDoubleClick(int flags, int x, int y) override { return Record("double", flags, x, y); }
    void OnKey(int key) override { Record("key", key, 0, 0); }
    int CursorKind() override { return 0; }
    const void* TypeTag() override { return &kTag; }
    void OnText(const wchar_t*) override {}

    std::vector<Input> inputs;
    static const char kTag;

private:
    bool Record(const char* what, int flags, int x, int y) {
        inputs.push_back({what, flags, x, y});
        return false;
    }
};

// An entity with one stored value.
class ViewTestEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    double value = 0.0;
};

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT type;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new project in a folder of the test's own: a document with its four floors, the
    // first one current.
    sys::DocumentA& OpenDocument();
    void SetNoCurrentFloor();
    // Adds an entity to the current floor in one transaction (one undo record).
    std::uint64_t AddEntity(double value);
    // A command as the ribbon sends it: to the main frame, which routes it to the view.
    void Command(UINT id);

    // The folder that OpenDocument's projects go into; removed at the end of the test.
    std::filesystem::path projectRoot_;
    // Outlives the document (which may still name it as its current tool until it goes).
    RecordingTool tool_;
    ViewTestApp app_;
    CADView* view_ = nullptr;
    std::vector<ShownBox> boxes_;
};

} // namespace viewtest
