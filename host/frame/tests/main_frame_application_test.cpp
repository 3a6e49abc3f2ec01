// The application object: the template's classes, the recent-file list of ten entries, a
// recent entry whose project is gone removed without opening anything, the edit context
// menu registered while the state loads, the standard save command answered by the empty
// document without a save of the framework's own, no project open after a start without
// arguments, and the registration lock closed again after the frame registered its page.
#include "host/frame/p_setting.h"
#include "host/frame/tests/main_frame_fixture.h"
#include "host/shell/app_f.h"
#include "host/view/cad_view.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/classes/class_module_map.h"

using namespace hostframetest;

using MainFrameApplicationTest = MainFrameTest;

TEST_F(MainFrameApplicationTest, StartsWithTheTemplateClassesAndNoProject) {
    Start();
    EXPECT_NE(dynamic_cast<EmptyDocument*>(Frame()->GetActiveDocument()), nullptr);
    EXPECT_NE(dynamic_cast<CADView*>(Frame()->GetActiveView()), nullptr);
    EXPECT_EQ(theAppF.document, nullptr);
    EXPECT_EQ(sys::AppInstance(), &theAppF);
    EXPECT_EQ(theAppF.GetMainWindow(), Frame()->GetSafeHwnd());
    EXPECT_EQ(theAppF.GetEditionTag() & 0xFF, 'm');
    // The frame's settings page was registered and registration is closed again.
    ASSERT_FALSE(theAppF.settingsPages.empty());
    EXPECT_EQ(theAppF.settingsPages.back(), Frame()->GetSettingPage());
    EXPECT_TRUE(sys::IsRegistrationLocked());
    // The dialog reaches the page through the library's interface: it must answer a form
    // with a caption for both kinds, scoped to the floor asked.
    sys::SettingClass* page = theAppF.settingsPages.back();
    ui::Form* form = page->GetPage(1, 42);
    ASSERT_NE(form, nullptr);
    wchar_t caption[16] = {};
    form->GetText(caption, 16);
    EXPECT_STREQ(caption, L"基本");
    EXPECT_EQ(Frame()->GetSettingPage()->FloorId(), 42u);
    EXPECT_EQ(page->GetPage(0, 0), form);
    EXPECT_EQ(Frame()->GetSettingPage()->FloorId(), 0u);
    EXPECT_EQ(app_->m_dwRestartManagerSupportFlags, 63u);
    // A model read later finds the library's own classes by their bare names.
    ASSERT_EQ(sys::GetClassModuleMap().count(&sys::ZrAxisGrid::ClassDesc), 1u);
    EXPECT_EQ(sys::GetClassModuleMap().at(&sys::ZrText::ClassDesc), "");
}

TEST_F(MainFrameApplicationTest, RecentListHoldsTenAndDropsAMissingProject) {
    Start();
    ASSERT_NE(app_->m_pRecentFileList, nullptr);
    EXPECT_EQ(app_->m_pRecentFileList->GetSize(), 10);
    const std::wstring gone = root_.wstring() + L"/gone/工程.zaz";
    app_->AddToRecentFileList(gone.c_str());
    ASSERT_EQ(app_->m_pRecentFileList->GetCount(), 1);
    SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 57616, 0);
    EXPECT_EQ(app_->m_pRecentFileList->GetCount(), 0);
    EXPECT_EQ(theAppF.document, nullptr);
}

TEST_F(MainFrameApplicationTest, EditContextMenuIsRegistered) {
    Start();
    UINT id = 0;
    EXPECT_NE(app_->GetContextMenuManager()->GetMenuByName(L"编辑", &id), nullptr);
    EXPECT_EQ(id, 119u);
}

TEST_F(MainFrameApplicationTest, SaveCommandLeavesNoFrameworkSave) {
    Start();
    auto* document = dynamic_cast<EmptyDocument*>(Frame()->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->DoFileSave());
    EXPECT_FALSE(document->IsModified());
    // The command reaches it through the frame without asking anything.
    SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, 57603, 0);
    EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(MainFrameApplicationTest, ClosingWithoutAProjectAsksNothing) {
    Start();
    Stop();
    EXPECT_TRUE(boxes_.texts.empty());
}
