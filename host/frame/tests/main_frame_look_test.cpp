// The application look: the blue Office 2007 look on a first start, each look's manager,
// style and ribbon look, the choice kept in the profile across a restart, the chosen look
// shown as the radio item, white caption text drawn black; and the framework commands the
// frame answers (the caption bar item does nothing, printing only acts in a preview).
#include "host/frame/my_visual_manager_office2007.h"
#include "host/frame/tests/main_frame_fixture.h"

using namespace hostframetest;

namespace {

// Records what the update handlers set.
class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void SetCheck(int nCheck) override { check = nCheck; }
    void SetRadio(BOOL bOn) override { radio = bOn != FALSE; }
    // Enable and SetText are swallowed because the probe has no menu or control behind it to
    // change.
    void Enable(BOOL) override {}
    void SetText(LPCWSTR) override {}
    // Starts at -1 so that a handler's SetCheck(0) can be told from a handler that never set the
    // check.
    int check = -1;
    bool radio = false;
};

} // namespace

using MainFrameLookTest = MainFrameTest;

TEST_F(MainFrameLookTest, FirstStartShowsTheBlueLookAndStoresIt) {
    Start();
    EXPECT_EQ(CurrentApplicationLook, 215);
    EXPECT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMyVisualManagerOffice2007)));
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_LunaBlue);
    EXPECT_FALSE(Frame()->Ribbon().IsWindows7Look());
    // The fallback of -1 is no look, so reading 215 proves that the value was stored and not
    // merely defaulted.
    EXPECT_EQ(ReadProfileInt(L"Workspace", L"ApplicationLook", -1), 215);
}

TEST_F(MainFrameLookTest, EachLookSetsItsManager) {
    Start();
    struct Case {
        UINT id;
        const CRuntimeClass* manager;
        int style; // -1: the Office 2007 style is not set
        bool windows7;
    };
    // 215 comes last although it is the look at start: by then it is a real change, and it must
    // turn off the Windows 7 ribbon look that 219 has just turned on.
    const Case cases[] = {
        {205, RUNTIME_CLASS(CMFCVisualManager), -1, false},
        {206, RUNTIME_CLASS(CMFCVisualManagerOfficeXP), -1, false},
        {207, RUNTIME_CLASS(CMFCVisualManagerWindows), -1, false},
        {208, RUNTIME_CLASS(CMFCVisualManagerOffice2003), -1, false},
        {209, RUNTIME_CLASS(CMFCVisualManagerVS2005), -1, false},
        {210, RUNTIME_CLASS(CMFCVisualManagerVS2008), -1, false},
        {216, RUNTIME_CLASS(CMyVisualManagerOffice2007), CMFCVisualManagerOffice2007::Office2007_ObsidianBlack, false},
        {217, RUNTIME_CLASS(CMyVisualManagerOffice2007), CMFCVisualManagerOffice2007::Office2007_Silver, false},
        {218, RUNTIME_CLASS(CMyVisualManagerOffice2007), CMFCVisualManagerOffice2007::Office2007_Aqua, false},
        {219, RUNTIME_CLASS(CMFCVisualManagerWindows7), -1, true},
        {215, RUNTIME_CLASS(CMyVisualManagerOffice2007), CMFCVisualManagerOffice2007::Office2007_LunaBlue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, c.id, 0);
        EXPECT_EQ(CurrentApplicationLook, static_cast<int>(c.id));
        // Compares the exact class, where IsKindOf would also accept a manager derived from the
        // expected one.
        EXPECT_EQ(CMFCVisualManager::GetInstance()->GetRuntimeClass(), c.manager);
        // GetStyle is static and answers whichever manager is current, so it says nothing about
        // the looks marked -1.
        if (c.style >= 0) {
            EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), c.style);
        }
        EXPECT_EQ(Frame()->Ribbon().IsWindows7Look() != FALSE, c.windows7);
        EXPECT_EQ(ReadProfileInt(L"Workspace", L"ApplicationLook", -1), static_cast<int>(c.id));
    }
    SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 207, 0);
    EXPECT_TRUE(CMFCVisualManagerWindows::m_b3DTabsXPTheme);
}

TEST_F(MainFrameLookTest, ChosenLookSurvivesARestartAndShowsAsTheRadioItem) {
    Start();
    // 219 differs from the first-start look, so finding it after the restart cannot be the default
    // of 215 showing through.
    SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 219, 0);
    Restart();
    EXPECT_EQ(CurrentApplicationLook, 219);
    EXPECT_TRUE(Frame()->Ribbon().IsWindows7Look());
    // Probes the default as well as the chosen look: 219 must set the radio mark and 215 must not.
    for (UINT id : {215u, 219u}) {
        RecordingCmdUI probe(id);
        ASSERT_TRUE(Frame()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr));
        EXPECT_EQ(probe.radio, id == 219);
    }
}

TEST_F(MainFrameLookTest, WhiteCaptionTextIsDrawnBlack) {
    CMyVisualManagerOffice2007 manager;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is made from the screen DC because a new memory DC holds a monochrome one, and a
    // bitmap compatible with that would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 80, 30);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, 80, 30};
    // On a white ground, text drawn in the white that is passed in would leave no black pixel, so
    // the count below would stay 0.
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        CDC dc(memory);
        manager.DrawTextOnGlass(&dc, L"标题", all, DT_LEFT | DT_TOP | DT_SINGLELINE, 0, RGB(255, 255, 255));
    }
    // Only pure black counts, not the grey of smoothed edges; one such pixel is enough, which
    // keeps the test independent of the glyph shapes.
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            if (GetPixel(memory, x, y) == RGB(0, 0, 0)) ++dark;
    // The bitmap has to leave the DC before DeleteObject, since GDI does not delete a bitmap that
    // is still selected.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EXPECT_GT(dark, 0);
}

TEST_F(MainFrameLookTest, FrameworkCommandsOutsideAPreview) {
    Start();
    CMainFrame* frame = Frame();
    ASSERT_FALSE(frame->IsPrintPreview());
    RecordingCmdUI preview(57609);
    ASSERT_TRUE(frame->OnCmdMsg(57609, CN_UPDATE_COMMAND_UI, &preview, nullptr));
    // The preview item must be explicitly unchecked: 0 passes, while the probe's initial -1 would
    // mean that its check was never set.
    EXPECT_EQ(preview.check, 0);
    // Print, direct print, preview and the caption bar do nothing without a preview.
    for (UINT id : {57607u, 57608u, 57609u, 221u}) {
        SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, id, 0);
        MSG msg;
        // SendMessageW has returned by now, so a handler that acted by posting a further command
        // to the frame would have left it in the queue. PM_NOREMOVE only looks, and the id is
        // printed to show which command failed.
        EXPECT_FALSE(PeekMessageW(&msg, frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE)) << id;
    }
}
