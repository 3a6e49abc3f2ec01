// The program starts to its main frame: the title, the ribbon as the frame rearranges it
// (application menu, categories and panels, quick access, the layer chooser), the status
// bar's prompt label, the floor-list, property and form panes with their sizes from the
// profile, and the plug-ins loaded while the frame is made and detached at exit after GDI+,
// WinSock and OLE have stopped.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/frame/tests/main_frame_fixture.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/project/property_pane.h"
#include "host/shell/app_f.h"
#include "platform/shell/special_folder.h"
#include "tolvek/ui/shape/gdiplus_init.h"
#include "tolvek/ui/control/form.h"

using namespace hostframetest;

namespace {

std::vector<std::wstring> PanelNames(CMFCRibbonCategory* category) {
    std::vector<std::wstring> names;
    for (int i = 0; category && i < category->GetPanelCount(); ++i) names.push_back(category->GetPanel(i)->GetName());
    return names;
}

std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

int WindowWidth(CWnd* window) {
    RECT rect{};
    window->GetWindowRect(&rect);
    return rect.right - rect.left;
}

int WindowHeight(CWnd* window) {
    RECT rect{};
    window->GetWindowRect(&rect);
    return rect.bottom - rect.top;
}

} // namespace

using MainFrameStartTest = MainFrameTest;

TEST_F(MainFrameStartTest, StartsToTheMainFrameWithTheRearrangedRibbon) {
    Start();
    CMainFrame* frame = Frame();
    EXPECT_EQ(WindowText(frame->GetSafeHwnd()), L"Quarnel3D模板");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(HostRibbonBar, &frame->Ribbon());
    EXPECT_EQ(HostMainFrame, frame);
    EXPECT_EQ(HostInvokeFrame, frame);

    CMFCRibbonBar& ribbon = frame->Ribbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 3);
    EXPECT_EQ(ribbon.GetCategory(0)->GetName(), L"工程");
    EXPECT_EQ(ribbon.GetCategory(1)->GetName(), L"开始");
    EXPECT_EQ(ribbon.GetCategory(2)->GetName(), L"工具");
    EXPECT_EQ(PanelNames(ribbon.GetCategory(1)), (std::vector<std::wstring>{L"编辑", L"视图", L"图纸", L"构件", L"模板"}));
    EXPECT_EQ(PanelNames(ribbon.GetCategory(2)), (std::vector<std::wstring>{L"轴网", L"图元", L"分区"}));

    // The formwork buttons moved to "开始" as large buttons with the pictures 2 to 5.
    CMFCRibbonPanel* mold = ribbon.GetCategory(1)->GetPanel(4);
    ASSERT_EQ(mold->GetCount(), 4);
    const UINT ids[] = {32874, 32864, 32878, 32828};
    const wchar_t* captions[] = {L"计算模板", L"查看模板", L"查看报表", L"补充数据"};
    for (int i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<CMFCRibbonButton*>(mold->GetElement(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetID(), ids[i]);
        EXPECT_EQ(button->GetText(), captions[i]);
        EXPECT_EQ(button->GetImageIndex(TRUE), i + 2);
        EXPECT_EQ(button->GetImageIndex(FALSE), -1);
    }
    // The rebar panel is gone; its commands have no button any more.
    EXPECT_EQ(ribbon.FindByID(32801, FALSE), nullptr);
    EXPECT_EQ(ribbon.FindByID(32869, FALSE), nullptr);

    std::vector<UINT> quick;
    ribbon.GetQuickAccessCommands(quick);
    EXPECT_EQ(quick, (std::vector<UINT>{32773, 32774, 57600, 57601, 57603}));
    EXPECT_EQ(ribbon.GetQuickAccessCount(), 5);

    CMFCRibbonMainPanel* menu = ribbon.GetMainPanel();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->FindMainElement(57601), nullptr);
    EXPECT_EQ(menu->FindMainElement(57601)->GetText(), L"打开工程");
    EXPECT_NE(menu->GetRecentFilesList(), nullptr);
    ASSERT_EQ(menu->GetBottomCount(), 1);
    EXPECT_EQ(menu->GetBottomElement(0)->GetID(), 32882u);
    EXPECT_NE(ribbon.GetApplicationButton(), nullptr);

    // The layer chooser ends the view panel with its six layers.
    CMainFrame::MyLayerCombo* layers = frame->GetLayerCombo();
    ASSERT_NE(layers, nullptr);
    CMFCRibbonPanel* view = ribbon.GetCategory(1)->GetPanel(1);
    EXPECT_EQ(view->GetElement(view->GetCount() - 1), layers);
    ASSERT_EQ(layers->GetCount(), 6);
    EXPECT_STREQ(layers->GetItem(0), L"图层0");
    EXPECT_STREQ(layers->GetItem(5), L"图层5");
    EXPECT_EQ(layers->GetDropDownHeight(), 200);
    EXPECT_EQ(layers->GetWidth(), 40);
}

// Every button of the host's ribbon shows a picture and a tip, and a picture is one
// command's: two commands never share the picture of one strip, which would show the one
// as the other (the pictures are drawn per command by tools/ribbon_bitmaps.py).
TEST_F(MainFrameStartTest, EveryRibbonButtonHasATipAndAPictureOfItsOwnCommand) {
    Start();
    CMFCRibbonBar& ribbon = Frame()->Ribbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 3);
    // The strips of each category: the menu's small 324 and large 114, then 开始 and 工具,
    // whose large pictures are both of 111.
    const UINT small[] = {324, 110, 110};
    const UINT large[] = {114, 111, 111};
    std::map<std::pair<UINT, int>, std::set<UINT>> commandsOfPicture;
    int buttons = 0;
    for (int c = 0; c < 3; ++c) {
        std::vector<CMFCRibbonBaseElement*> elements;
        ribbon.GetCategory(c)->GetElements(elements);
        for (CMFCRibbonBaseElement* element : elements) {
            auto* button = dynamic_cast<CMFCRibbonButton*>(element);
            if (!button || dynamic_cast<RButton*>(button)) continue; // the modules' carry their own bitmaps
            ++buttons;
            EXPECT_FALSE(button->GetToolTipText().empty()) << button->GetID();
            const int smallIndex = button->GetImageIndex(FALSE);
            const int largeIndex = button->GetImageIndex(TRUE);
            EXPECT_TRUE(smallIndex >= 0 || largeIndex >= 0) << "no picture: " << button->GetID();
            if (smallIndex >= 0) commandsOfPicture[{small[c], smallIndex}].insert(button->GetID());
            if (largeIndex >= 0) commandsOfPicture[{large[c], largeIndex}].insert(button->GetID());
        }
    }
    EXPECT_GT(buttons, 50);
    for (const auto& [picture, commands] : commandsOfPicture)
        EXPECT_EQ(commands.size(), 1u) << "strip " << picture.first << " picture " << picture.second << " shows "
                                       << commands.size() << " commands, the first " << *commands.begin();
}

// The menu's buttons show the large pictures 0, 1, 3, 2 and 5 of its strip 114 (新建工程,
// 打开工程, 从网络打开, 保存, 打印图纸); the formwork buttons moved to "开始" show 2 to 5 of 111,
// the strip of "工具" where they came from, which "开始" draws from too. 114 holds the menu's
// six (index 4 unused) and 111 the eleven of both tabs.
TEST_F(MainFrameStartTest, TheMenuAndTheMovedFormworkButtonsTakeTheirPicturesFromTheirStrips) {
    Start();
    CMFCRibbonBar& ribbon = Frame()->Ribbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 3);
    std::map<UINT, int> large;
    for (int c = 0; c < 2; ++c) {
        std::vector<CMFCRibbonBaseElement*> elements;
        ribbon.GetCategory(c)->GetElements(elements);
        for (CMFCRibbonBaseElement* element : elements)
            if (auto* button = dynamic_cast<CMFCRibbonButton*>(element)) large[button->GetID()] = button->GetImageIndex(TRUE);
    }
    const std::pair<UINT, int> pictures[] = {{57600, 0}, {57601, 1}, {32883, 3}, {57603, 2}, {32853, 5},
                                             {32874, 2}, {32864, 3}, {32878, 4}, {32828, 5}};
    for (const auto& [id, index] : pictures) {
        ASSERT_TRUE(large.count(id)) << id;
        EXPECT_EQ(large[id], index) << id;
    }
    ASSERT_NE(ribbon.GetCategory(0)->GetLargeImages(), nullptr);
    ASSERT_NE(ribbon.GetCategory(1)->GetLargeImages(), nullptr);
    ASSERT_NE(ribbon.GetCategory(2)->GetLargeImages(), nullptr);
    EXPECT_EQ(ribbon.GetCategory(0)->GetLargeImages()->GetImageCount(), 6);
    EXPECT_EQ(ribbon.GetCategory(1)->GetLargeImages()->GetImageCount(), 11);
    EXPECT_EQ(ribbon.GetCategory(2)->GetLargeImages()->GetImageCount(), 11);
}

TEST_F(MainFrameStartTest, PanesAndPromptLabelAreThere) {
    Start();
    CMainFrame* frame = Frame();
    ASSERT_NE(frame->GetFloorPane(), nullptr);
    ASSERT_NE(frame->GetPropertyPane(), nullptr);
    EXPECT_EQ(WindowText(frame->GetFloorPane()->GetSafeHwnd()), L"楼层列表");
    EXPECT_EQ(WindowText(frame->GetPropertyPane()->GetSafeHwnd()), L"属性表");
    EXPECT_TRUE(frame->GetFloorPane()->IsVisible());
    EXPECT_TRUE(frame->GetPropertyPane()->IsVisible());
    EXPECT_TRUE(frame->GetFloorPane()->IsDocked());
    EXPECT_EQ(frame->GetFloorPane()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(frame->GetPropertyPane()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(frame->GetFloorPane()->GetControlBarStyle() & AFX_CBRS_CLOSE, 0u);
    // The form, rebar list and formwork panes are made on first use.
    ASSERT_NE(frame->GetDockFormPane(), nullptr);
    EXPECT_EQ(frame->GetDockFormPane()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(frame->GetRebarListPane(), nullptr);
    EXPECT_EQ(frame->GetMoldPane(), nullptr);

    ASSERT_NE(frame->PromptLabel(), nullptr);
    EXPECT_EQ(frame->PromptLabel()->GetText(), L"");
    theAppF.ShowPrompt(L"选择对象");
    EXPECT_EQ(frame->PromptLabel()->GetText(), L"选择对象");
}

// The first start shows the frame as the framework places a new window, not maximized; the
// next start opens as the frame was left, maximized when it was, and the side column, shared
// by the floor list and the property pane, keeps its division.
TEST_F(MainFrameStartTest, TheFirstStartShowsTheFrameAsPlacedAndTheNextOpensAsLeft) {
    std::filesystem::remove_all(root_ / "config");
    Start();
    EXPECT_TRUE(Frame()->IsWindowVisible());
    EXPECT_FALSE(::IsZoomed(Frame()->GetSafeHwnd()));
    RECT placed{};
    Frame()->GetWindowRect(&placed);
    EXPECT_LT(placed.right - placed.left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_FALSE(Frame()->GetDockFormPane()->IsVisible());
    // A form shown in the form pane when the program ends is not there at the next start.
    ui::Form form;
    form.SetText(L"绘制梁");
    Frame()->ShowDockForm(&form);
    ASSERT_TRUE(Frame()->GetDockFormPane()->IsVisible());
    Stop();
    Start();
    EXPECT_FALSE(::IsZoomed(Frame()->GetSafeHwnd()));
    RECT again{};
    Frame()->GetWindowRect(&again);
    EXPECT_EQ(again.right - again.left, placed.right - placed.left);
    EXPECT_EQ(again.bottom - again.top, placed.bottom - placed.top);
    EXPECT_FALSE(Frame()->GetDockFormPane()->IsVisible()) << "the empty form pane stays hidden";

    // Maximized by the user, it opens maximized, the side column divided as it was.
    Frame()->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    const int floorHeight = WindowHeight(Frame()->GetFloorPane());
    const int propertyHeight = WindowHeight(Frame()->GetPropertyPane());
    Stop();
    Start();
    EXPECT_TRUE(::IsZoomed(Frame()->GetSafeHwnd()));
    EXPECT_EQ(WindowHeight(Frame()->GetFloorPane()), floorHeight);
    EXPECT_EQ(WindowHeight(Frame()->GetPropertyPane()), propertyHeight);
}

TEST_F(MainFrameStartTest, ADockedFormBecomesAPlainChildOfTheFormPane) {
    Start();
    CMainFrame* frame = Frame();
    // A plain form asks for a captioned window of its own.
    ui::Form form;
    form.SetText(L"草图");
    frame->ShowDockForm(&form);
    ASSERT_NE(form.Hwnd(), nullptr);
    const HWND pane = frame->GetDockFormPane()->GetSafeHwnd();
    EXPECT_EQ(::GetParent(form.Hwnd()), pane);
    const LONG_PTR style = ::GetWindowLongPtrW(form.Hwnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & (WS_POPUP | WS_CAPTION));
    EXPECT_TRUE(frame->GetDockFormPane()->IsVisible());
    EXPECT_EQ(WindowText(pane), L"草图");
    RECT client{}, bounds{};
    ::GetClientRect(pane, &client);
    ::GetClientRect(form.Hwnd(), &bounds);
    EXPECT_EQ(bounds.right, client.right);
    EXPECT_EQ(bounds.bottom, client.bottom);
    // Made on first use at 350 by 250, docked on the right.
    RECT paneRect{};
    ::GetWindowRect(pane, &paneRect);
    EXPECT_EQ(paneRect.right - paneRect.left, 350);
    EXPECT_EQ(frame->GetDockFormPane()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    // Another form takes the place of the first, whose window goes.
    const HWND first = form.Hwnd();
    ui::Form other;
    other.SetText(L"绘制梁");
    frame->ShowDockForm(&other);
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(frame->GetDockFormPane()->Form(), &other);
    EXPECT_EQ(WindowText(pane), L"绘制梁");
    // No form: the hosted one goes and the pane forgets it.
    const HWND second = other.Hwnd();
    frame->ShowDockForm(nullptr);
    EXPECT_FALSE(::IsWindow(second));
    EXPECT_EQ(frame->GetDockFormPane()->Form(), nullptr);
    frame->ShowDockForm(&form);
    const HWND docked = form.Hwnd();
    frame->GetDockFormPane()->HideForm();
    EXPECT_FALSE(::IsWindow(docked));
}

TEST_F(MainFrameStartTest, FloorListWidthComesFromTheProfile) {
    struct Case {
        int stored; // 0: nothing stored
        int width;
    };
    for (const Case c : {Case{0, 360}, Case{50, 100}, Case{420, 420}}) {
        SCOPED_TRACE(c.stored);
        // A fresh profile: the panes' saved places would take over.
        std::filesystem::remove_all(root_ / "config");
        if (c.stored) WriteProfileInt(L"Workspace", L"TableWidth", c.stored);
        Start();
        EXPECT_EQ(WindowWidth(Frame()->GetFloorPane()), c.width);
        Stop();
    }
}

TEST_F(MainFrameStartTest, ClosingKeepsTheFloorListWidth) {
    Start();
    const int width = WindowWidth(Frame()->GetFloorPane());
    Stop();
    EXPECT_EQ(ReadProfileInt(L"Workspace", L"TableWidth", -1), width);
}

TEST_F(MainFrameStartTest, PluginsAreLoadedWithTheFrameAndDetachedAfterTheServicesStop) {
    const std::filesystem::path log = root_ / "probe.log";
    setenv("HOST_FRAME_PROBE_LOG", log.c_str(), 1);
    std::filesystem::copy_file(std::filesystem::path(HOST_FRAME_PROBE_PLUGINS) / "Probe.kvx", plugins_ / "Probe.kvx");

    Start();
    EXPECT_EQ(theAppF.modules.size(), 1u);
    EXPECT_TRUE(ui::GdiplusStarted());
    Stop();
    unsetenv("HOST_FRAME_PROBE_LOG");

    EXPECT_TRUE(theAppF.modules.empty());
    EXPECT_FALSE(ui::GdiplusStarted());
    std::ifstream in(log);
    std::stringstream lines;
    lines << in.rdbuf();
    // Found, attached and told its handle; told the frame is ready; detached once, with COM
    // (and OLE) already ended.
    EXPECT_EQ(lines.str(), "6 com=on\n1 com=on\n3 com=on\n8 com=on\n2 com=off\n");
}

TEST_F(MainFrameStartTest, StartImageComesFromTheUsersTitleImageFolder) {
    wchar_t appData[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, TRUE));
    const std::wstring folder = std::wstring(appData) + L"/Z3d/TitleImage";

    Start();
    EXPECT_NE(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES); // made at start
    EXPECT_TRUE(Frame()->StartImage().IsNull());
    Stop();

    ASSERT_TRUE(CopyFileW(std::filesystem::path(HOST_FRAME_TEST_PICTURE).wstring().c_str(), (folder + L"/Title2.png").c_str(), FALSE));
    Start();
    EXPECT_FALSE(Frame()->StartImage().IsNull());
    Stop();

    // A file that is no picture leaves the image empty.
    std::FILE* broken = std::fopen((root_ / "broken.png").c_str(), "wb");
    ASSERT_NE(broken, nullptr);
    std::fputs("no picture", broken);
    std::fclose(broken);
    ASSERT_TRUE(CopyFileW((root_ / "broken.png").wstring().c_str(), (folder + L"/Title2.png").c_str(), FALSE));
    Start();
    EXPECT_TRUE(Frame()->StartImage().IsNull());
}
