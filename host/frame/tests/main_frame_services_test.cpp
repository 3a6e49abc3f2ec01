// The frame's service messages: prompts shown and spoken by mode, the host services of 0x414
// (the text style, the user identifier, the ribbon layout, unknown codes passed on), the
// registered "CMainFrame_Ivoke" (rebar list pane, formwork pane, formwork calculation), the
// voice kept in the profile, and the operations the rest of the host calls.
#include "host/frame/rebar_member.h"
#include "host/frame/tests/main_frame_fixture.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/project/property_pane.h"
#include "host/frame/calc_context.h"
#include "host/quantity/formwork/mold_table.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application_messages.h"
#include "platform/gdiplus/font_family.h"
#include "platform/speech/speech_test_hooks.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/shx/text_type.h"

#include <filesystem>
#include <vector>

using namespace hostframetest;

namespace {

LRESULT Send(CMainFrame* frame, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(frame->GetSafeHwnd(), message, wParam, lParam);
}

} // namespace

using MainFrameServicesTest = MainFrameTest;

TEST_F(MainFrameServicesTest, PromptModesShowAndSpeak) {
    Start();
    CMainFrame* frame = Frame();
    struct Case {
        const wchar_t* text;
        int mode;
        const wchar_t* label; // the label afterwards
    };
    const Case cases[] = {
        {L"选择构件", 1, L"选择构件"},
        {L"选择构件", 1, L"选择构件"}, // the same text: nothing to change
        {L"请确认", 2, L"选择构件"},   // spoken only
        {L"出错了", 3, L"出错了"},     // spoken and shown
        {nullptr, 1, L""},            // cleared
        {L"", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Send(frame, WM_HOST_PROMPT, reinterpret_cast<WPARAM>(c.text), c.mode);
        EXPECT_EQ(frame->PromptLabel()->GetText(), c.label);
    }
    // The host services' prompt strips the marks and picks the mode.
    theAppF.ShowPrompt(L"?只说不显示");
    EXPECT_EQ(frame->PromptLabel()->GetText(), L"");
    theAppF.ShowPrompt(L"!又说又显示");
    EXPECT_EQ(frame->PromptLabel()->GetText(), L"又说又显示");
}

TEST_F(MainFrameServicesTest, HostServicesAnswerByCode) {
    Start();
    CMainFrame* frame = Frame();
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 1, 2), reinterpret_cast<LRESULT>(&GlobalTextType));
    // The rebar-symbol font, made once.
    auto* symbols = reinterpret_cast<Gdiplus::FontFamily*>(Send(frame, WM_HOST_SERVICE, 1, 3));
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 1, 3), reinterpret_cast<LRESULT>(symbols));
    WCHAR family[LF_FACESIZE] = {};
    symbols->GetFamilyName(family);
    EXPECT_STREQ(family, L"DODI");
    // The SHX fonts of the resources are the text style's.
    EXPECT_NE(GlobalTextType.PrimaryFont(), nullptr);
    EXPECT_NE(GlobalTextType.BigFont(), nullptr);
    const auto* user = reinterpret_cast<const wchar_t*>(Send(frame, WM_HOST_SERVICE, 4, 0));
    ASSERT_NE(user, nullptr);
    EXPECT_NE(wcslen(user), 11u); // no identifier the library would use
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 5, 0), 0);
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 3, 0), 0); // giving back nothing
    // Code 1 with another lParam and unknown codes go to the default procedure.
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 1, 4), DefWindowProcW(frame->GetSafeHwnd(), WM_HOST_SERVICE, 1, 4));
    EXPECT_EQ(Send(frame, WM_HOST_SERVICE, 6, 0), 0);
}

// The drawing message answers whether the file was written, so that the module that sent it
// can report a failed write. The exchange library beside the program writes no DWG: the user
// is told and offered the DXF file of the same name; declined, nothing is written and the
// answer is 0, taken, the DXF is written and the answer is 1. A message without entities or
// path writes nothing.
TEST_F(MainFrameServicesTest, TheDrawingMessageAnswersWhetherAFileWasWritten) {
    Start();
    CMainFrame* frame = Frame();
    const std::filesystem::path folder = root_;
    const std::filesystem::path file = folder / "frame_drawing.dwg";
    const std::filesystem::path dxf = folder / "frame_drawing.dxf";
    sys::CadLine line(sys::Point2d(0, 0), sys::Point2d(10, 10));
    std::vector<sys::CadEntity*> entities{&line};
    const std::wstring path = file.wstring();
    boxes_.answer = IDNO;
    EXPECT_EQ(Send(frame, WM_HOST_DRAWING, reinterpret_cast<WPARAM>(&entities), reinterpret_cast<LPARAM>(path.c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dxf));
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(boxes_.texts[0], L"不能写DWG文件，只能写DXF文件。\n是否改存为DXF文件“frame_drawing.dxf”？");
    boxes_.answer = IDYES;
    EXPECT_EQ(Send(frame, WM_HOST_DRAWING, reinterpret_cast<WPARAM>(&entities), reinterpret_cast<LPARAM>(path.c_str())), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(dxf));
    EXPECT_EQ(Send(frame, WM_HOST_DRAWING, 0, reinterpret_cast<LPARAM>(path.c_str())), 0);
    EXPECT_EQ(Send(frame, WM_HOST_DRAWING, reinterpret_cast<WPARAM>(&entities), 0), 0);
    EXPECT_EQ(boxes_.texts.size(), 2u);
}

TEST_F(MainFrameServicesTest, InvokeMessageIsRegisteredAtStart) {
    EXPECT_EQ(CMainFrameIvoke, RegisterWindowMessageW(L"CMainFrame_Ivoke"));
    EXPECT_EQ(ShapeControlIvoke, RegisterWindowMessageW(L"ShapeControl_Ivoke"));
    EXPECT_EQ(DocumentAIvoke, RegisterWindowMessageW(L"DocumentA_Ivoke"));
    EXPECT_EQ(DocumentAIvoke2, RegisterWindowMessageW(L"DocumentA_Ivoke2"));
    EXPECT_NE(CMainFrameIvoke, 0u);
}

TEST_F(MainFrameServicesTest, RebarListPaneIsMadeOnFirstUseAndStaysHiddenWithoutRows) {
    Start();
    CMainFrame* frame = Frame();
    RebarMemberList empty;
    EXPECT_EQ(Send(frame, CMainFrameIvoke, 1, reinterpret_cast<LPARAM>(&empty)), 0);
    ASSERT_NE(frame->GetRebarListPane(), nullptr);
    EXPECT_NE(frame->GetRebarListPane()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(frame->GetRebarListPane()->RowCount(), 0);
    EXPECT_FALSE(frame->GetRebarListPane()->IsVisible());
    // Without a project nothing is listed, so the pane stays hidden.
    RebarMemberList members;
    members.push_back(std::make_unique<RebarMember>());
    members.back()->ids = {11, 12, 13};
    Send(frame, CMainFrameIvoke, 1, reinterpret_cast<LPARAM>(&members));
    EXPECT_EQ(frame->GetRebarListPane()->RowCount(), 0);
    EXPECT_FALSE(frame->GetRebarListPane()->IsVisible());
}

TEST_F(MainFrameServicesTest, FormworkPaneAndCalculation) {
    Start();
    CMainFrame* frame = Frame();
    Send(frame, CMainFrameIvoke, 3, 0);
    ASSERT_NE(frame->GetMoldPane(), nullptr);
    frame->GetMoldPane()->ShowPane(FALSE, FALSE, FALSE);
    Send(frame, CMainFrameIvoke, 3, 0);
    EXPECT_TRUE(frame->GetMoldPane()->IsVisible());
    EXPECT_EQ(frame->GetMoldPane()->GetRowCount(), 0);

    // The rebar list hides the formwork pane.
    RebarMemberList none;
    Send(frame, CMainFrameIvoke, 1, reinterpret_cast<LPARAM>(&none));
    EXPECT_FALSE(frame->GetMoldPane()->IsVisible());

    // Without a project the formwork calculation does nothing and leaves the list alone.
    CalcMemberList = {7};
    EXPECT_EQ(Send(frame, CMainFrameIvoke, 2, 1), 0);
    EXPECT_EQ(CalcMemberList, MemberIdList{7});
    CalcMemberList.clear();
    EXPECT_EQ(Send(frame, CMainFrameIvoke, 9, 0), 0);
}

TEST_F(MainFrameServicesTest, VoiceSettingComesFromTheProfile) {
    Start();
    EXPECT_EQ(Frame()->GetVoiceSetting(), 0);
    Stop();

    WriteProfileInt(L"Voice", L"Voice", 0x00320A01);
    Start();
    EXPECT_EQ(Frame()->GetVoiceSetting(), 0x00320A01);
    // A new setting is stored; the same one again writes nothing new.
    app_->ApplyVoiceSettings(0x00001401);
    EXPECT_EQ(Frame()->GetVoiceSetting(), 0x00001401);
    EXPECT_EQ(ReadProfileInt(L"Voice", L"Voice", -1), 0x00001401);
}

TEST_F(MainFrameServicesTest, SidePanesHideAndButtonTextFollowsTheMode) {
    Start();
    CMainFrame* frame = Frame();
    Send(frame, CMainFrameIvoke, 3, 0); // formwork pane made and docked
    ASSERT_NE(frame->GetMoldPane(), nullptr);
    ASSERT_TRUE(frame->GetMoldPane()->IsVisible());
    frame->HideSidePanes(false);
    EXPECT_FALSE(frame->GetMoldPane()->IsVisible());

    frame->Update3DButtonText(4);
    std::vector<CMFCRibbonBaseElement*> buttons;
    frame->Ribbon().GetElementsByID(32835, buttons);
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front()->GetText(), L"关闭三维");
    frame->Update3DButtonText(1); // unchanged
    EXPECT_EQ(buttons.front()->GetText(), L"关闭三维");
    frame->Update3DButtonText(0);
    EXPECT_EQ(buttons.front()->GetText(), L"整层三维");

    frame->SetFloorPaneCaption(L"工程一");
    wchar_t caption[64] = {};
    GetWindowTextW(frame->GetFloorPane()->GetSafeHwnd(), caption, 64);
    EXPECT_STREQ(caption, L"工程一");

    // Without a project the pane has nothing to list: the database's change bits and an
    // empty selection leave it empty.
    frame->SetPropertyPaneState(0x02);
    EXPECT_EQ(frame->GetPropertyPane()->Tree().GetCount(), 0u);
    frame->OnSelectionChanged(0, 0);
    EXPECT_EQ(frame->GetPropertyPane()->Grid().GetPropertyCount(), 0);
}

TEST_F(MainFrameServicesTest, SpokenPromptsNeedSpeechOnAndTheSpeakBit) {
    const std::wstring wav = root_.wstring() + L"/prompt.wav";
    ASSERT_TRUE(PlatformSpeechOutputToFile(wav.c_str()));
    PlatformSpeechHoldOutput(TRUE);
    struct Case {
        int voice; // the stored voice word
        const wchar_t* prompt;
        bool spoken;
    };
    const Case cases[] = {
        {0x00320A00, L"?语音关闭", false},  // speech off
        {0x00320A01, L"只显示", false},     // mode 1
        {0x00320A01, L"?请选择构件", true}, // mode 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        WriteProfileInt(L"Voice", L"Voice", c.voice);
        Start();
        ASSERT_TRUE(Frame()->HasVoice());
        theAppF.ShowPrompt(c.prompt);
        EXPECT_EQ(PlatformSpeechWaitHeld(c.spoken ? 10000 : 300) != FALSE, c.spoken);
        PlatformSpeechHoldOutput(FALSE);
        Stop();
        PlatformSpeechHoldOutput(TRUE);
    }
    PlatformSpeechHoldOutput(FALSE);
    EXPECT_TRUE(PlatformSpeechOutputToFile(nullptr));
}
