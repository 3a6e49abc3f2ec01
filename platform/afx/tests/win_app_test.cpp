// The application object: its loop's idle phases, pre-translation and accelerators, the
// profile and the recent-file list across a restart, and opening recent files.
#include <fstream>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Records the idle calls; posts a message after the first idle phase and WM_QUIT after
// the second, so that Run ends by itself.
class IdleApp : public TestApp {
public:
    // The base class answers TRUE for count 0 and FALSE for 1, which ends a phase. The first end
    // posts a message that wakes the loop and restarts the count at 0; the second posts WM_QUIT.
    // The recorded counts are therefore 0, 1, 0, 1.
    BOOL OnIdle(LONG lCount) override {
        idleCounts.push_back(lCount);
        const BOOL more = TestApp::OnIdle(lCount);
        if (!more) {
            if (++phases == 1)
                PostThreadMessageW(GetCurrentThreadId(), WM_USER + 1, 0, 0);
            else
                PostQuitMessage(3);
        }
        return more;
    }
    int ExitInstance() override {
        exited = true;
        // The added 40 marks the result as coming from here. Run returns 0 + 40, so its result is
        // this one and not the quit code 3.
        return TestApp::ExitInstance() + 40;
    }
    int phases = 0;
    bool exited = false;
};

TEST_F(AfxTest, RunGoesThroughIdlePhasesUntilQuit) {
    IdleApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    // Messages left from the start are handled before the counters are zeroed, so that only the
    // idle phases inside Run are counted.
    Pump();
    app.Frame()->idleUpdates = 0;
    app.View()->idleUpdates = 0;
    EXPECT_EQ(app.Run(), 40);
    EXPECT_TRUE(app.exited);
    EXPECT_EQ(app.idleCounts, (std::vector<LONG>{0, 1, 0, 1}));
    EXPECT_EQ(app.Frame()->idleUpdates, 2) << "each idle phase updates the frame's commands once";
    EXPECT_EQ(app.View()->idleUpdates, 2) << "and the windows inside it (bars, panes) once";
    app.CloseMainWindow();
}

TEST_F(AfxTest, ClosingTheMainFrameEndsTheLoop) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    // Posted, not sent, so the close is handled inside Run and has to end the loop from there.
    app.m_pMainWnd->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(AfxTest, PreTranslationAndAcceleratorsComeBeforeDispatch) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    // The three entries have no modifier keys and differ in who handles the command, which decides
    // what the cases below expect in Calls().
    ACCEL keys[] = {{FVIRTKEY, VK_F5, static_cast<WORD>(kAppOnly)},
                    {FVIRTKEY, VK_F6, static_cast<WORD>(kAllFour)},
                    {FVIRTKEY, VK_F7, static_cast<WORD>(kDisabledInView)}};
    HACCEL table = CreateAcceleratorTableW(keys, 3);
    app.Frame()->m_hAccelTable = table;
    HWND view = app.View()->GetSafeHwnd();
    // The queue must be empty here, because each case below takes exactly one message with
    // PumpMessage.
    Pump();
    struct Case {
        UINT key;
        std::vector<std::string> calls;
    } cases[] = {
        {VK_F5, {"application"}}, // translated by the frame's table
        {VK_F6, {}},              // the view took it before the frame saw it
        {VK_F7, {}},              // disabled by the view's update handler
        {VK_F8, {}},              // no entry: dispatched normally
    };
    for (const Case& c : cases) {
        Calls().clear();
        app.View()->keysSeen.clear();
        // The key has to be posted: a sent message goes straight to the window procedure and
        // bypasses the loop's pre-translation and accelerators.
        ASSERT_TRUE(PostMessageW(view, WM_KEYDOWN, c.key, 1));
        ASSERT_TRUE(app.PumpMessage());
        EXPECT_EQ(Calls(), c.calls) << c.key;
        // The view has seen the key exactly once in every case, even for F5, which the table turns
        // into a command.
        EXPECT_EQ(app.View()->keysSeen, std::vector<UINT>{c.key}) << "the view sees its keys first";
    }
    // A key in another top-level window (a modeless form) still meets the frame's table.
    CWnd form;
    ASSERT_TRUE(form.CreateEx(0, nullptr, L"form", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    Calls().clear();
    ASSERT_TRUE(PostMessageW(form.GetSafeHwnd(), WM_KEYDOWN, VK_F5, 1));
    ASSERT_TRUE(app.PumpMessage());
    EXPECT_EQ(Calls(), std::vector<std::string>{"application"});

    // The table is taken from the frame before it is destroyed, so that the frame does not keep a
    // dead handle while it closes.
    app.Frame()->m_hAccelTable = nullptr;
    DestroyAcceleratorTable(table);
    app.CloseMainWindow();
}

TEST_F(AfxTest, ProfileValuesAndRecentFilesSurviveARestart) {
    {
        // The inner block ends the first application object before the second is constructed,
        // which stands for the restart.
        TestApp app;
        app.SetRegistryKey(L"应用程序向导生成的本地应用程序");
        app.LoadStdProfileSettings(4);
        // With room for four, adding e pushes out a and leaves e,d,c,b. The last path matches b
        // without regard to case, so it moves to the front in its new spelling instead of adding
        // an entry: B,e,d,c.
        for (const wchar_t* f :
             {L"/p/a.zaz", L"/p/b.zaz", L"/p/c.zaz", L"/p/d.zaz", L"/p/e.zaz", L"/P/B.ZAZ"})
            app.AddToRecentFileList(f);
        EXPECT_TRUE(app.WriteProfileInt(L"Voice", L"Voice", 0x00320A01));
        EXPECT_TRUE(app.WriteProfileString(L"SYS", L"Name", L"楼层"));
        EXPECT_TRUE(app.WriteInt(L"ApplicationLook", 216));
        // The zero in the middle would cut the data short if it were handled as a terminated
        // string, and 255 would change if it were taken as signed.
        const BYTE bytes[] = {1, 0, 255};
        EXPECT_TRUE(app.WriteProfileBinary(L"Cover", L"Data", bytes, 3));
        // Ends the first run as Run would, so that what it keeps is stored before the next object
        // reads it.
        app.ExitInstance();
    }
    TestApp app;
    app.LoadStdProfileSettings(4);
    // The size of 10 is the capacity; the count stays at the four entries that the first run kept.
    app.LoadStdProfileSettings(10); // the later list replaces the first
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    EXPECT_EQ(app.m_pRecentFileList->GetSize(), 10);
    std::vector<std::wstring> files;
    for (int i = 0; i < app.m_pRecentFileList->GetCount(); ++i)
        files.push_back((*app.m_pRecentFileList)[i]);
    EXPECT_EQ(files, (std::vector<std::wstring>{L"/P/B.ZAZ", L"/p/e.zaz", L"/p/d.zaz", L"/p/c.zaz"}));
    // The defaults here differ from the stored values, so a lookup that failed and fell back to
    // the default would not pass.
    EXPECT_EQ(app.GetProfileInt(L"Voice", L"Voice", 2147483647), 0x00320A01u);
    EXPECT_EQ(app.GetProfileInt(L"Voice", L"Missing", 2147483647), 2147483647u);
    EXPECT_EQ(app.GetProfileString(L"SYS", L"Name"), L"楼层");
    EXPECT_EQ(app.GetProfileString(L"SYS", L"Missing", L"默认"), L"默认");
    EXPECT_EQ(app.GetInt(L"ApplicationLook", 215), 216);
    std::vector<BYTE> data;
    EXPECT_TRUE(app.GetProfileBinary(L"Cover", L"Data", data));
    EXPECT_EQ(data, (std::vector<BYTE>{1, 0, 255}));
}

TEST_F(AfxTest, ARecentFileThatCannotBeOpenedLeavesTheList) {
    const std::string existing = profile_.Path() + "/there.zaz";
    // The content does not matter, only that the file exists and can be opened.
    std::ofstream(existing) << "x";
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    app.LoadStdProfileSettings(10);
    app.AddToRecentFileList(L"/nowhere/gone.zaz");
    // Widening char by char gives the right path only while it is plain ASCII.
    const std::wstring there(existing.begin(), existing.end());
    // The file added last goes to the front, so the existing one is entry 0 and the missing one
    // entry 1.
    app.AddToRecentFileList(there.c_str());
    // Entry 0 is the file that exists, entry 1 the missing one.
    EXPECT_FALSE(app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, nullptr, nullptr));
    // The failed open has removed the missing file, and the existing one keeps index 0 for the
    // next command.
    EXPECT_EQ(app.m_pRecentFileList->GetCount(), 1);
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(app.Frame()->GetActiveDocument()->GetPathName(), there);
    // Opening a file already in the list adds no second entry.
    EXPECT_EQ(app.m_pRecentFileList->GetCount(), 1);
    EXPECT_FALSE(app.OnCmdMsg(ID_FILE_MRU_FILE1 + 5, CN_COMMAND, nullptr, nullptr)) << "past the list";
    app.CloseMainWindow();
}

// An application that answers the new-file command itself once its window exists, and
// leaves it to the framework before, as a program whose "new" acts on its view does.
class NewFileApp : public TestApp {
public:
    int ownNewFiles = 0;
    void OnNew() {
        // While the application starts there is no main window yet, so the framework's handler
        // runs and makes the frame. From then on the command is only counted.
        if (m_pMainWnd)
            ++ownNewFiles;
        else
            CWinApp::OnFileNew();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NewFileApp, TestApp)
    ON_COMMAND(ID_FILE_NEW, &NewFileApp::OnNew)
END_MESSAGE_MAP()

TEST_F(AfxTest, TheStartsNewFileGoesThroughTheApplicationsCommand) {
    NewFileApp app;
    ASSERT_NE(app.StartNew(), nullptr) << "the framework's new file made the frame";
    EXPECT_EQ(app.ownNewFiles, 0);
    // The command is sent to the frame but counted in the application, so it has travelled along
    // the command route to the application's map.
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    EXPECT_EQ(app.ownNewFiles, 1);
    app.CloseMainWindow();
}

TEST_F(AfxTest, OpeningAMissingFileAtStartFailsAndLeavesNoWindow) {
    TestApp app;
    app.AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(TestDocument), RUNTIME_CLASS(TestFrame),
                                              RUNTIME_CLASS(TestView)));
    CCommandLineInfo info;
    // The flags say that this is no switch and that it is the last parameter. A plain parameter is
    // taken as a file name and turns the command into FileOpen.
    info.ParseParam(L"/nowhere/missing.zaz", FALSE, TRUE);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_FALSE(app.ProcessShellCommand(info));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

} // namespace

namespace {

struct BoxSeen {
    HWND owner = nullptr;
    std::wstring text, caption;
    UINT type = 0;
    int count = 0;
};

// Takes the place of the user: it records what the box would have shown and answers Cancel each
// time. Null texts become empty ones, because a std::wstring cannot be assigned a null pointer.
int CALLBACK RecordBox(void* context, HWND hWnd, LPCWSTR text, LPCWSTR caption, UINT type) {
    auto* seen = static_cast<BoxSeen*>(context);
    seen->owner = hWnd;
    seen->text = text ? text : L"";
    seen->caption = caption ? caption : L"";
    seen->type = type;
    ++seen->count;
    return IDCANCEL;
}

TEST_F(AfxTest, MessageBoxesBelongToTheMainWindowAndTheApplication) {
    TestApp app;
    app.m_pszAppName = L"QUARNEL";
    ASSERT_NE(app.StartNew(), nullptr);
    BoxSeen seen;
    PlatformSetMessageBoxHook(&RecordBox, &seen);
    // The box offers only OK, so the IDCANCEL shows that the hook's answer is passed through.
    // Without an icon in the type, an OK box gets the exclamation mark and the Yes/No box below
    // the question mark.
    EXPECT_EQ(AfxMessageBox(L"OLE 初始化失败。"), IDCANCEL);
    EXPECT_EQ(seen.owner, app.m_pMainWnd->GetSafeHwnd());
    EXPECT_EQ(seen.caption, L"QUARNEL");
    EXPECT_EQ(seen.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    AfxMessageBox(L"?", MB_YESNO);
    EXPECT_EQ(seen.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    // A modified document asks before its frame closes; Cancel keeps the frame.
    app.Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    // Leaves out the two boxes above, so that the count covers only the questions asked on
    // closing.
    seen.count = 0;
    // Sent, not posted, so the question has been asked and answered when the call returns.
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(seen.count, 1);
    ASSERT_NE(app.m_pMainWnd, nullptr) << "Cancel closed the frame";
    app.Frame()->GetActiveDocument()->SetModifiedFlag(FALSE);
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(seen.count, 1) << "an unmodified document does not ask";
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // The hook holds a pointer to the local seen, so it is removed before that goes out of scope.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    app.CloseMainWindow();
}

} // namespace

namespace {

// The program's start through AfxWinMain: arguments kept, the name known before
// InitInstance, the loop run until the main frame closes; a failed start skips the loop.
class MainApp : public TestApp {
public:
    bool start = true;
    std::wstring nameAtStart;
    CCommandLineInfo info;
    BOOL InitInstance() override {
        // Copied at once, because the test checks that the name is already set when InitInstance
        // is entered.
        nameAtStart = m_pszAppName ? m_pszAppName : L"";
        ParseCommandLine(info);
        if (!start) return FALSE;
        if (!StartNew()) return FALSE;
        // The message waits in the queue until the loop runs, so Run starts normally and then ends
        // by the closing of the frame.
        m_pMainWnd->PostMessage(WM_CLOSE);
        return TRUE;
    }
    // The added 7 shows in the result of AfxWinMain that ExitInstance ran, both after the loop and
    // after a failed start.
    int ExitInstance() override { return TestApp::ExitInstance() + 7; }
};

TEST_F(AfxTest, AfxWinMainStartsRunsAndEnds) {
    // Arrays and not literals, since argv needs pointers to writable chars.
    char program[] = "/opt/q/Quarnel3D";
    char file[] = "/p/工程.zaz";
    char flag[] = "-x";
    char* argv[] = {program, flag, file, nullptr};
    {
        MainApp app;
        EXPECT_EQ(AfxWinMain(3, argv), 7);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_FALSE(app.nameAtStart.empty());
        // The program's own name is left out of the kept arguments; the switch and the file stay
        // in their order.
        EXPECT_EQ(AfxGetCommandLineArgs(), (std::vector<std::wstring>{L"-x", L"/p/工程.zaz"}));
        EXPECT_EQ(app.info.m_nShellCommand, CCommandLineInfo::FileOpen);
        EXPECT_EQ(app.info.m_strFileName, L"/p/工程.zaz");
    }
    MainApp failing;
    failing.start = false;
    // With a count of 1 only the program's name is passed, although argv still holds more, so the
    // kept arguments must be empty and not those of the first run.
    EXPECT_EQ(AfxWinMain(1, argv), 7) << "a failed start ends with ExitInstance";
    EXPECT_TRUE(AfxGetCommandLineArgs().empty());
}

} // namespace
