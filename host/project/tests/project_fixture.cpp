/*
 * Runs a small single-document program on the null driver for each test and keeps what it shows in
 * lists that the test can read. SetUp installs the dialog hooks, makes a folder and starts the
 * program; TearDown stops the document's threads, closes the window, and then resets the globals
 * and hooks. Boxes, answers and prompts live in function statics, and theAppF and HostViewLinks
 * are global too, so state passes from one test to the next unless it is cleared. The path helpers
 * convert between wide text and UTF-8, so tests can name files in Chinese.
 */
#include "host/project/tests/project_fixture.h"

#include <fstream>
#include <iterator>

#include <unistd.h>

#include "host/shell/app_f.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_messages.h"

namespace projecttest {

// Decodes UTF-8 by hand, one wchar_t per code point and no surrogate pairs, so characters above
// U+FFFF need a 32-bit wchar_t. The input is taken to be well-formed.
std::wstring Wide(const std::filesystem::path& path) {
    const std::u8string bytes = path.u8string();
    std::wstring out;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells how many bytes follow, and 0x3F >> extra masks off its length bits.
        // For 工 (E5 B7 A5) extra is 2 and the mask 0x0F, so code goes 0x5, 0x177, 0x5DE5.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        // The bound on i + k keeps a sequence cut off at the end from being read past the string.
        for (int k = 1; k <= extra && i + k < bytes.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        out.push_back(static_cast<wchar_t>(code));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The inverse of Wide: 0x5DE5 falls in the three-byte branch and gives E5 B7 A5.
std::filesystem::path PathOf(const std::wstring& text) {
    std::u8string bytes;
    for (wchar_t c : text) {
        const char32_t code = static_cast<char32_t>(c);
        if (code < 0x80) {
            bytes.push_back(static_cast<char8_t>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char8_t>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<char8_t>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char8_t>(0xE0 | (code >> 12)));
            bytes.push_back(static_cast<char8_t>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char8_t>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char8_t>(0xF0 | (code >> 18)));
            bytes.push_back(static_cast<char8_t>(0x80 | ((code >> 12) & 0x3F)));
            bytes.push_back(static_cast<char8_t>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char8_t>(0x80 | (code & 0x3F)));
        }
    }
    // A path built from char8_t is taken as UTF-8, whatever the narrow encoding of the locale.
    return std::filesystem::path(bytes);
}

IMPLEMENT_DYNCREATE(ProjectTestDocument, CDocument)
IMPLEMENT_DYNCREATE(ProjectTestFrame, CFrameWndEx)

std::vector<std::wstring>& ProjectTestFrame::Prompts() {
    // One list for all frames. SetUp does not clear it, so a test that checks prompts clears it
    // first.
    static std::vector<std::wstring> prompts;
    return prompts;
}

LRESULT ProjectTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 21) {
        const auto* text = reinterpret_cast<const wchar_t*>(wParam);
        // Copies the text, since the pointer in wParam belongs to the sender; a null one is kept
        // as an empty entry.
        Prompts().push_back(text ? text : L"");
        return 0;
    }
    return CFrameWndEx::WindowProc(message, wParam, lParam);
}

void Pump() {
    MSG msg;
    // The limit ends the loop even when a handler keeps posting messages. A WM_QUIT is taken off
    // the queue and stops the loop.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT)
            break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

CADView* ProjectTestApp::Start() {
    AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(ProjectTestDocument), RUNTIME_CLASS(ProjectTestFrame),
                                          RUNTIME_CLASS(CADView)));
    // Left at its defaults, the command line asks for a new document, which makes the document,
    // the frame and the view from the template.
    CCommandLineInfo info;
    if (!ProcessShellCommand(info))
        return nullptr;
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    if (!frame)
        return nullptr;
    ::MoveWindow(frame->GetSafeHwnd(), 0, 0, 800, 600, TRUE);
    frame->ShowWindow(SW_SHOW);
    Pump();
    return dynamic_cast<CADView*>(frame->GetActiveView());
}

void ProjectTestApp::Close() {
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->DestroyWindow();
    Pump();
    MSG quit;
    // Takes a quit still waiting after Pump, so that it cannot stop the message loop of the next
    // test on this thread.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

namespace {

int CALLBACK ScriptedBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    // Recorded before it is answered, so a box is listed even when the script has run out. With
    // Answers {IDNO}, the first box gets IDNO and the second IDOK.
    ProjectTest::Boxes().push_back({text ? text : L"", caption ? caption : L"", type});
    std::vector<int>& answers = ProjectTest::Answers();
    if (answers.empty())
        return IDOK;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

// No test may wait for a user at a common dialog.
int CALLBACK CancelDialogs(void*, UINT, void*) { return 0; }

} // namespace

std::vector<ShownBox>& ProjectTest::Boxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

std::vector<int>& ProjectTest::Answers() {
    static std::vector<int> answers;
    return answers;
}

void ProjectTest::SetUp() {
    // A false return is accepted when the null driver is already in use. This comes before any
    // window is made.
    ASSERT_TRUE(PlatformUseNullDriver() || std::string(PlatformDriverName()) == "null");
    Boxes().clear();
    Answers().clear();
    // The hooks go in before the program starts, so a box shown during start-up is answered too.
    PlatformSetMessageBoxHook(&ScriptedBox, nullptr);
    PlatformSetCommonDialogHook(&CancelDialogs, nullptr);
    sys::RegisterViewMessages();
    // The tests' frame is no main frame: the view reaches nothing of one.
    HostViewLinks() = ViewLinks{};
    static int made = 0;
    // The process id keeps parallel runs apart and the counter keeps tests of one run apart;
    // remove_all clears what an earlier process with the same id left.
    root_ = std::filesystem::temp_directory_path() /
            ("quarnel_project_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    view_ = app_.Start();
    ASSERT_NE(view_, nullptr);
}

void ProjectTest::TearDown() {
    // TearDown also runs after a failed SetUp, when view_ may be null, and a failed open leaves a
    // view without a document.
    if (view_ && view_->Document())
        view_->Document()->StopThreads();
    app_.Close();
    theAppF.document = nullptr;
    theAppF.modules.clear();
    HostViewLinks() = ViewLinks{};
    PlatformSetCommonDialogHook(nullptr, nullptr);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// With a project already open, the question about saving it takes the next entry of Answers, or
// IDOK. The view must hold a document afterwards, as the result is dereferenced.
sys::DocumentA& ProjectTest::Create(const std::wstring& name) {
    EXPECT_TRUE(view_->CreateProject(Wide(root_), name));
    return *view_->Document();
}

std::vector<std::wstring> ProjectTest::Texts() const {
    std::vector<std::wstring> texts;
    for (const ShownBox& box : Boxes())
        texts.push_back(box.text);
    return texts;
}

// The entry's presence is what counts, its value being null. It lasts until TearDown clears the
// modules.
void ProjectTest::PretendPluginLoaded() { theAppF.modules["PROBE"] = nullptr; }

} // namespace projecttest
