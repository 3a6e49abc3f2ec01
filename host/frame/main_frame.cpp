// The main frame's creation, its panes, its service messages and the operations the rest of
// the host calls on it. The ribbon commands are in main_frame_commands.cpp, the looks in
// main_frame_look.cpp.
#include "host/frame/main_frame.h"
#include "host/shell/dpi_scale.h"

#include <algorithm>
#include <vector>

#include "host/frame/view_bridge.h"
#include "host/frame/p_setting.h"
#include "host/frame/ribbon_registration.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/project/dwg_helper.h"
#include "host/project/dxf_offer.h"
#include "host/project/property_pane.h"
#include "host/quantity/formwork/mold_table.h"
#include "host/quantity/formwork/run_mold_calculation.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application_messages.h"
#include "host/shell/plugin_loader.h"
#include "host/shell/user_id.h"
#include "platform/com/objbase.h"
#include "platform/gdiplus/font_family.h"
#include "platform/shell/special_folder.h"
#include "platform/speech/sapi.h"
#include "host/shell/voice_setting.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/quickgl/renderer_message.h"
#include "tolvek/sys/shx/text_type.h"

CMainFrame* HostMainFrame = nullptr;
// Stays null until OnCreate has built the ribbon, loaded the plug-ins and made the floor panes,
// and goes back to null with the frame. HostMainFrame is already set in the constructor, when no
// window exists yet, so the two must not be used for each other.
CMainFrame* HostInvokeFrame = nullptr;
float HostDpiScale = 1.0f;
// A command id in the range 205 to 219 of the look commands, not an index. The constructor
// replaces it with the stored value, and OnCreate passes it to OnApplicationLook as if the user
// had chosen that command.
int CurrentApplicationLook = 215;
bool ObjectSnapEnabled = true;

namespace {

constexpr UINT kFloorPaneId = 301;
constexpr UINT kPropertyPaneId = 302;
constexpr UINT kRebarPaneId = 304;
constexpr UINT kMoldPaneId = 305;
constexpr UINT kSymbolFontResource = 356;
constexpr UINT kBigFontResource = 357;
constexpr UINT kPrimaryFontResource = 358;

// Styles of the docked panes.
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI;
// Leaves out AFX_CBRS_CLOSE, so the floor list and the property pane get no close button. The
// rebar and formwork tables take the default style instead.
constexpr DWORD kSidePaneAbilities = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE;

// Null when there is no application object or it is not a CWinAppEx. Callers test the result and
// fall back to their defaults, or skip the write.
CWinAppEx* HostApp() { return dynamic_cast<CWinAppEx*>(AfxGetApp()); }

sys::DocumentA* OpenDocument() { return theAppF.document; }

// The bytes of a DATA resource of the program, or none.
std::vector<unsigned char> DataResource(UINT id) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"DATA");
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, found);
    if (!bytes || size == 0) return {};
    // The result is a copy, so it does not depend on the resource. The resource memory belongs to
    // the loaded module and is not freed here.
    return std::vector<unsigned char>(bytes, bytes + size);
}

// The SHX fonts that the host's text style draws with; a missing resource is skipped.
void LoadShxFontResources() {
    const std::vector<unsigned char> primary = DataResource(kPrimaryFontResource);
    if (!primary.empty())
        GlobalTextType.SetPrimaryFont("VODADUV", primary.data(), static_cast<int>(primary.size()));
    const std::vector<unsigned char> big = DataResource(kBigFontResource);
    if (!big.empty()) GlobalTextType.SetBigFont("ZEDADOD", big.data(), static_cast<int>(big.size()));
}

// A function-local static is built on first use, so the folder can be set from any start-up code
// without depending on the order in which globals are initialised.
std::wstring& PluginFolder() {
    static std::wstring folder;
    return folder;
}

} // namespace

// Takes effect only when called before the frame's window is created: OnCreate reads the folder
// once, for the plug-in scan. An empty string selects the scan without a folder argument.
void CMainFrame::SetPluginFolder(const std::wstring& folder) { PluginFolder() = folder; }

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWndEx)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWndEx)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_COMMAND(32819, &CMainFrame::OnShowBuilding3D)
    ON_COMMAND(32896, &CMainFrame::OnShowAll3D)
    ON_COMMAND(32835, &CMainFrame::OnShowFloor3D)
    ON_COMMAND(32781, &CMainFrame::OnShowRebar)
    ON_COMMAND(32783, &CMainFrame::OnHideRebar)
    ON_COMMAND(32864, &CMainFrame::OnMoldFormat)
    ON_COMMAND(32778, &CMainFrame::OnCoverDesign)
    ON_COMMAND_RANGE(32862, 32863, &CMainFrame::OnNamedCommand)
    ON_COMMAND_RANGE(32865, 32866, &CMainFrame::OnNamedCommand)
    ON_COMMAND_RANGE(32879, 32881, &CMainFrame::OnNamedCommand)
    ON_COMMAND_RANGE(32885, 32891, &CMainFrame::OnNamedCommand)
    ON_COMMAND_RANGE(32894, 32895, &CMainFrame::OnNamedCommand)
    ON_COMMAND(32873, &CMainFrame::OnHideMembers)
    ON_COMMAND(32872, &CMainFrame::OnShowAllMembers)
    ON_COMMAND(32804, &CMainFrame::OnToggleDrawingSheet)
    ON_UPDATE_COMMAND_UI(32804, &CMainFrame::OnUpdateToggleDrawingSheet)
    ON_COMMAND(32849, &CMainFrame::OnShowLowerFloor)
    ON_UPDATE_COMMAND_UI(32849, &CMainFrame::OnUpdateShowLowerFloor)
    ON_COMMAND(32850, &CMainFrame::OnShowUpperFloor)
    ON_UPDATE_COMMAND_UI(32850, &CMainFrame::OnUpdateShowUpperFloor)
    ON_COMMAND(32851, &CMainFrame::OnToggleSnap)
    ON_UPDATE_COMMAND_UI(32851, &CMainFrame::OnUpdateToggleSnap)
    ON_COMMAND(32828, &CMainFrame::OnMoldPolyline)
    ON_COMMAND(32809, &CMainFrame::OnOpenConsole)
    ON_COMMAND(32801, &CMainFrame::OnCalculate)
    ON_COMMAND(32874, &CMainFrame::OnMoldCompute)
    ON_COMMAND(32878, &CMainFrame::OnMoldReport)
    ON_COMMAND_RANGE(32875, 32877, &CMainFrame::OnPartitionCommand)
    ON_COMMAND_RANGE(205, 219, &CMainFrame::OnApplicationLook)
    ON_UPDATE_COMMAND_UI_RANGE(205, 219, &CMainFrame::OnUpdateApplicationLook)
    ON_COMMAND(220, &CMainFrame::OnViewCustomize)
    ON_COMMAND(221, &CMainFrame::OnViewCaptionBar)
    ON_UPDATE_COMMAND_UI(221, &CMainFrame::OnUpdateViewCaptionBar)
    ON_COMMAND(57607, &CMainFrame::OnFilePrint)
    ON_COMMAND(57608, &CMainFrame::OnFilePrint)
    ON_COMMAND(57609, &CMainFrame::OnFilePrintPreview)
    ON_UPDATE_COMMAND_UI(57609, &CMainFrame::OnUpdateFilePrintPreview)
END_MESSAGE_MAP()

CMainFrame::MyLayerCombo::MyLayerCombo() : CMFCRibbonComboBox(0, FALSE, 40, L"", -1) {}

// The item index is used directly as the layer number, which holds because CreateLayerCombo adds
// the layers from 0 up without a gap. Without an open database or a current floor the method
// returns before the base class, so the choice is dropped altogether.
void CMainFrame::MyLayerCombo::OnSelectItem(int nItem) {
    sys::DocumentA* document = OpenDocument();
    if (!document || !document->GetInDatabase() || document->CurrentFloorId() == 0) return;
    document->SetCurrentLayer(nItem);
    CMFCRibbonComboBox::OnSelectItem(nItem);
}

// Runs before any window exists, so the stored look is only remembered here. It is applied in
// OnCreate, once the ribbon and the panes are there.
CMainFrame::CMainFrame() : m_setting(std::make_unique<PSetting>()) {
    HostMainFrame = this;
    if (CWinAppEx* app = HostApp()) CurrentApplicationLook = app->GetInt(L"ApplicationLook", 215);
}

// Each global is cleared only if it still points at this frame or its ribbon, so destroying one
// frame cannot wipe the pointers of another. HostRibbonBar points to a member and would dangle
// after this.
CMainFrame::~CMainFrame() {
    if (HostRibbonBar == &m_wndRibbonBar) HostRibbonBar = nullptr;
    if (HostInvokeFrame == this) HostInvokeFrame = nullptr;
    if (HostMainFrame == this) HostMainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTW& cs) {
    if (!CFrameWndEx::PreCreateWindow(cs)) return FALSE;
    // With FWS_ADDTOTITLE set, MFC would work the document's title into the caption; without it
    // the fixed text below stays.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    cs.lpszName = L"Quarnel3D模板";
    return TRUE;
}

void CMainFrame::ActivateFrame(int nCmdShow) {
    CFrameWndEx::ActivateFrame(nCmdShow);
    RecalcLayout();
}

// Returning -1 makes the window creation fail. The order counts: the ribbon and status bar exist
// before the plug-ins are scanned, the panes are made before the look is applied, and the ribbon
// is rearranged last, followed by another layout.
int CMainFrame::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    LoadShxFontResources();
    HostDpiScale = GetDpiScale();

    // The ribbon from the program's definition; the bar keeps what it could read.
    if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, kRibbonBarId)) return -1;
    m_wndRibbonBar.LoadFromResource(kRibbonResource);
    HostRibbonBar = &m_wndRibbonBar;
    BuildMainCategory();

    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusBarId)) return -1;
    // The status bar owns the label once it is added and deletes it with its other elements;
    // m_promptLabel is only a pointer to it. ShowPromptText tests it because a prompt may arrive
    // before this point.
    m_promptLabel = new CMFCRibbonLabel(L"");
    m_wndStatusBar.AddElement(m_promptLabel, L"");

    CDockingManager::SetDockingMode(DT_SMART);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);

    if (CWinAppEx* app = HostApp())
        theAppF.menuMode = static_cast<std::int32_t>(app->GetProfileInt(kVoiceSection, kMenuModeEntry, 0));

    {
        // The braces end this object right after the host's own settings page is added, before the
        // plug-in scan begins. The page stays owned by m_setting; only a bare pointer is handed
        // over.
        sys::RegistrationOpenScope open;
        theAppF.AddSettingsPage(m_setting.get());
    }

    if (PluginFolder().empty())
        ScanPlugins(&theAppF);
    else
        ScanPlugins(&theAppF, PluginFolder());
    // Called once, after the whole scan. At this moment the ribbon and the status bar exist, but
    // the floor and property panes do not and HostInvokeFrame is still null, so a module must not
    // count on them while it answers.
    NotifyPluginsFrameReady(&theAppF);

    if (!CreateFloorPanes()) return -1;
    // Adds the left side, which the first EnableDocking call leaves out, so panes can be docked on
    // all four sides from here on.
    EnableDocking(CBRS_ALIGN_ANY);
    EnableAutoHidePanes(CBRS_ALIGN_RIGHT);

    OnApplicationLook(static_cast<UINT>(CurrentApplicationLook));
    m_wndRibbonBar.RecalcLayout();
    HostInvokeFrame = this;

    LoadStartImage();
    ReadVoice();
    CreateLayerCombo();
    ArrangeRibbon();
    m_wndRibbonBar.RecalcLayout();
    return 0;
}

// The menu takes ownership of the elements created here. 57600, 57601 and 57603 are MFC's standard
// commands for new, open and save. The ids 32883, 32853 and 32882 are not in this frame's message
// map, so another command target has to handle them.
void CMainFrame::BuildMainCategory() {
    CMFCRibbonMainPanel* main = m_wndRibbonBar.AddMainCategory(L"工程", 324, 114, SIZE{16, 16}, SIZE{32, 32});
    if (!main) return;
    main->Add(new CMFCRibbonButton(57600, L"新建工程", 0, 0));
    auto* open = new CMFCRibbonButton(57601, L"打开工程", 1, 1);
    open->AddSubItem(new CMFCRibbonButton(32883, L"从网络打开", 3, 3));
    main->Add(open);
    main->Add(new CMFCRibbonButton(57603, L"保存", 2, 2));
    main->Add(new CMFCRibbonButton(32853, L"打印图纸", 5, 5));
    main->AddRecentFilesList(L"最近打开的工程", 300);
    main->AddToBottom(new CMFCRibbonMainPanelButton(32882, L"设置", 10));
}

// The category and panel are found by position in the loaded ribbon, so reordering the ribbon
// definition moves the combo to another panel. If the panel is missing the frame works without the
// combo, which is why the reset methods test m_layerCombo.
void CMainFrame::CreateLayerCombo() {
    CMFCRibbonCategory* start = m_wndRibbonBar.GetCategory(1);
    CMFCRibbonPanel* view = start ? start->GetPanel(1) : nullptr;
    if (!view) return;
    auto* combo = new MyLayerCombo();
    for (int i = 0; i < 6; ++i) combo->AddItem((L"图层" + std::to_wstring(i)).c_str());
    combo->SetDropDownHeight(200);
    // From here the panel owns the combo; m_layerCombo only points to it and must not be deleted.
    view->Add(combo);
    m_layerCombo = combo;
}

// Works on panel positions, so it may run only once on a loaded ribbon. If "开始" had five panels,
// the first run would remove number 4 and append the formwork panel in its place, and a second run
// would remove that one.
void CMainFrame::ArrangeRibbon() {
    CMFCRibbonCategory* start = m_wndRibbonBar.GetCategory(1);
    CMFCRibbonCategory* tools = m_wndRibbonBar.GetCategory(2);
    if (!start || !tools) return;
    // The rebar buttons leave the ribbon; their commands stay bound.
    if (start->GetPanelCount() > 4) start->RemovePanel(4, TRUE);
    // The formwork buttons move to "开始" as large buttons.
    if (CMFCRibbonPanel* mold = tools->GetPanelCount() > 4 ? tools->GetPanel(4) : nullptr) {
        CMFCRibbonPanel* moved = start->AddPanel(mold->GetName().c_str());
        // New buttons are made instead of moving the old ones, because the old panel deletes its
        // elements when it is removed below. Keeping the command id keeps the buttons working.
        // There is no small image (-1), and the large one is i + 2: the first button shows image
        // 2, the second image 3.
        for (int i = 0; moved && i < mold->GetCount(); ++i) {
            CMFCRibbonBaseElement* element = mold->GetElement(i);
            moved->Add(new CMFCRibbonButton(element->GetID(), element->GetText().c_str(), -1, i + 2));
        }
        // Panel 4 goes before panel 3. The other way round, removing 3 would slide 4 down into its
        // place and the second call would miss it.
        tools->RemovePanel(4, TRUE);
        if (tools->GetPanelCount() > 3) tools->RemovePanel(3, TRUE);
    }
}

void CMainFrame::LoadStartImage() {
    wchar_t appData[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(GetSafeHwnd(), appData, CSIDL_APPDATA, TRUE)) return;
    // Wide paths go through the layer's file calls, which take any characters.
    const std::wstring z3d = std::wstring(appData) + L"\\Z3d";
    const std::wstring folder = z3d + L"\\TitleImage";
    // CreateDirectoryW makes only the last level of a path, so Z3d has to exist before TitleImage
    // can be made inside it.
    if (GetFileAttributesW(z3d.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(z3d.c_str(), nullptr);
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring image = folder + L"\\Title2.png";
    if (GetFileAttributesW(image.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A picture that is missing or cannot be loaded is no error: the image object is left
        // empty and start-up goes on.
        if (FAILED(m_startImage.Load(image.c_str()))) m_startImage.Destroy();
    }
}

// kNoVoiceSetting is the default handed to the profile read, so it means that nothing is stored
// and the setting stays 0. voiceSetting is assigned before ApplyVoiceSettings is called, so that
// call sees no change and does not write the value back.
void CMainFrame::ReadVoice() {
    voiceSetting = 0;
    if (CWinAppEx* app = HostApp()) {
        const int stored = static_cast<int>(app->GetProfileInt(kVoiceSection, kVoiceEntry, kNoVoiceSetting));
        if (stored != kNoVoiceSetting) voiceSetting = stored;
    }
    if (m_voice.Create()) ApplyVoiceSettings(voiceSetting);
}

// The width is the one OnClose stored, 360 if there is none, and at least 100: a stored 40 opens
// as 100. A false result makes OnCreate fail, so the frame does not run without these two panes.
bool CMainFrame::CreateFloorPanes() {
    int width = 360;
    if (CWinAppEx* app = HostApp()) width = app->GetInt(L"TableWidth", 360);
    width = std::max(width, 100);

    m_floorPane = std::make_unique<FloorPane>();
    if (!m_floorPane->Create(L"楼层列表", this, RECT{0, 0, width, 200}, TRUE, kFloorPaneId, kPaneStyle | CBRS_LEFT,
                             AFX_CBRS_REGULAR_TABS, kSidePaneAbilities))
        return false;
    m_floorPane->EnableDocking(CBRS_ALIGN_ANY);
    DockPane(m_floorPane.get());

    RECT floorRect{};
    m_floorPane->GetWindowRect(&floorRect);
    // Measured after docking, since docking can change the height asked for. The property pane
    // gets a fifth of it: a floor pane 900 high gives 180.
    const int propertyHeight = (floorRect.bottom - floorRect.top) * 20 / 100;
    m_propertyPane = std::make_unique<PropertyPane>();
    if (!m_propertyPane->Create(L"属性表", this, RECT{0, 0, width, propertyHeight}, TRUE, kPropertyPaneId,
                                kPaneStyle | CBRS_LEFT, AFX_CBRS_REGULAR_TABS, kSidePaneAbilities))
        return false;
    m_propertyPane->EnableDocking(CBRS_ALIGN_ANY);
    m_propertyPane->DockToWindow(m_floorPane.get(), CBRS_ALIGN_BOTTOM);

    // The form pane makes its window when the first form is shown in it.
    m_dockFormPane = std::make_unique<DockFormPane>();

    return true;
}

// Makes the pane hidden; OnInvoke shows it after a fill that added rows. Without a view it sizes
// itself for a client area of 1200 by 800 at 96 dpi, which gives a width of 600.
bool CMainFrame::CreateRebarListPane() {
    CView* view = GetActiveView();
    RECT client{0, 0, 1200, 800};
    int dpi = 96;
    if (view && view->GetSafeHwnd()) {
        view->GetClientRect(&client);
        if (HDC dc = ::GetDC(view->GetSafeHwnd())) {
            dpi = GetDeviceCaps(dc, LOGPIXELSX);
            ::ReleaseDC(view->GetSafeHwnd(), dc);
        }
    }
    // The pane wants 600 units at 96 dpi but takes at most half the view. At 144 dpi that is 900;
    // a view 1500 wide limits it to 750, and the grid scale below is then not applied, as it is
    // only for a pane that got its full width.
    const int scaled = 600 * dpi / 96;
    const int width = std::min(scaled, client.right / 2);
    auto pane = std::make_unique<TableViewPane>();
    if (!pane->Create(L"钢筋料表", this, RECT{0, 0, width, client.bottom}, TRUE, kRebarPaneId,
                      kPaneStyle | CBRS_RIGHT, AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE))
        return false;
    if (width == scaled) pane->SetGridScale(0.90909094f);
    pane->EnableDocking(CBRS_ALIGN_ANY);
    DockPane(pane.get());
    // It shows itself once it holds rows.
    pane->ShowPane(FALSE, FALSE, FALSE);
    // Stored only after everything worked. A pane whose window could not be made is destroyed with
    // the local pointer, and the next request tries again.
    m_rebarListPane = std::move(pane);
    return true;
}

// Unlike the rebar list, this pane is left visible when it is made. It takes a sixth of the view's
// height, 133 of the fallback 800.
bool CMainFrame::CreateMoldPane() {
    CView* view = GetActiveView();
    RECT client{0, 0, 1200, 800};
    if (view && view->GetSafeHwnd()) view->GetClientRect(&client);
    auto pane = std::make_unique<MoldTable>();
    if (!pane->Create(L"模板量", this, RECT{0, 0, client.right, client.bottom / 6}, TRUE, kMoldPaneId,
                      kPaneStyle | CBRS_BOTTOM, AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE))
        return false;
    pane->EnableDocking(CBRS_ALIGN_ANY);
    DockPane(pane.get());
    m_moldPane = std::move(pane);
    return true;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The number of a registered window message is known only at run time, so it cannot be a case
    // label and is compared before the switch.
    if (message == MainFrameIvokeMessage()) return OnInvoke(wParam, lParam);
    switch (message) {
    case WM_HOST_SERVICE: {
        bool handled = false;
        const LRESULT answer = OnHostService(wParam, lParam, handled);
        if (handled) return answer;
        break;
    }
    case WM_HOST_PROMPT:
        // wParam carries a pointer to the text, so the sender has to keep the text alive until the
        // message has been handled.
        ShowPromptText(reinterpret_cast<const wchar_t*>(wParam), static_cast<int>(lParam));
        break;
    case WM_HOST_DRAWING: {
        // The sender learns whether the file was written, so that a module can tell its
        // user when it was not (no DWG library, or the file could not be written).
        bool written = false;
        // With either pointer null nothing is written and the answer is 0. The answer is also 1
        // when the user accepted the DXF offer and that file was written.
        if (wParam && lParam) {
            const auto& entities = *reinterpret_cast<const std::vector<sys::CadEntity*>*>(wParam);
            const auto* path = reinterpret_cast<const wchar_t*>(lParam);
            written = WriteDwgFile(entities, path);
            // A DWG the library cannot write: the user may take the same drawing as DXF.
            if (!written)
                written = OfferDxfInstead(GetSafeHwnd(), path, L"DWG文件", [&](const wchar_t* dxf) {
                              return WriteDwgFile(entities, dxf);
                          }) == DxfOffer::kWritten;
        }
        CFrameWndEx::WindowProc(message, wParam, lParam);
        return written ? 1 : 0;
    }
    default:
        break;
    }
    return CFrameWndEx::WindowProc(message, wParam, lParam);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    // On success pMsg->hwnd already names the view. If the view does not use up the key, the base
    // class and the normal dispatch still deliver it there and not to the pane.
    if (HandTypingToView(pMsg)) {
        // The view reads its keys before they are dispatched, as it does when it has the
        // keyboard; the walk that brought the key here started at the pane.
        CView* view = GetActiveView();
        if (view && view->PreTranslateMessage(pMsg)) return TRUE;
    }
    return CFrameWndEx::PreTranslateMessage(pMsg);
}

bool CMainFrame::HandTypingToView(MSG* msg) {
    if (!msg || !m_propertyPane || !m_propertyPane->GetSafeHwnd()) return false;
    // Takes printable characters only. Enter, Tab and Backspace arrive as codes below 0x20 and
    // stay with the pane, as does 0x7F. Escape is caught as a key press instead, because its
    // character 0x1B fails this test.
    const bool character = msg->message == WM_CHAR && msg->wParam >= 0x20 && msg->wParam != 0x7F;
    const bool escape = msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE;
    if (!character && !escape) return false;
    const HWND pane = m_propertyPane->GetSafeHwnd();
    if (!msg->hwnd || (msg->hwnd != pane && !::IsChild(pane, msg->hwnd))) return false;
    // A value being edited in the list keeps its keys.
    wchar_t cls[32] = {};
    ::GetClassNameW(msg->hwnd, cls, 32);
    if (::lstrcmpiW(cls, L"Edit") == 0 || ::lstrcmpiW(cls, L"ComboBox") == 0) return false;
    CView* view = GetActiveView();
    if (!view || !view->GetSafeHwnd()) return false;
    // A click in the tree or the list left the keyboard there, where typed commands were
    // lost: the user types to the drawing's command line.
    ::SetFocus(view->GetSafeHwnd());
    // Moving the focus affects only later input. This message was already addressed to the pane's
    // window, so it has to be redirected itself or the first character typed would be lost.
    msg->hwnd = view->GetSafeHwnd();
    return true;
}

// Serves the requests sent with the registered message: 1 fills the rebar list, 2 runs a batch
// over CalcMemberList, 3 brings up the formwork table. The answer is 0 in every case, so a sender
// cannot learn from it whether the request succeeded.
LRESULT CMainFrame::OnInvoke(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case 1: {
        // The rebar list takes the place of the formwork table, so that one is hidden first, even
        // if no row is added afterwards.
        if (m_moldPane && m_moldPane->GetSafeHwnd() && m_moldPane->IsVisible()) m_moldPane->ShowPane(FALSE, FALSE, FALSE);
        if (!m_rebarListPane || !m_rebarListPane->GetSafeHwnd()) {
            if (!CreateRebarListPane()) return 0;
        }
        const auto* members = reinterpret_cast<const RebarMemberList*>(lParam);
        // lParam is a pointer that must still be valid when the message is handled; null counts as
        // no rows. With nothing added, a hidden list stays hidden and a visible one stays visible.
        const int added = members ? m_rebarListPane->FillFromEntries(*members) : 0;
        if (added > 0 && !m_rebarListPane->IsVisible()) {
            m_rebarListPane->ShowPane(TRUE, FALSE, TRUE);
            RecalcLayout();
        }
        return 0;
    }
    case 2:
        if (lParam == 0)
            RunCalculationBatchFromFrame();
        else if (lParam == 1)
            RunMoldCalculation();
        return 0;
    case 3:
        // A missing pane is created, which also shows it. A hidden one is emptied of its old
        // selection before it reappears, and one already on screen is left as it is.
        if (!m_moldPane || !m_moldPane->GetSafeHwnd()) {
            CreateMoldPane();
        } else if (!m_moldPane->IsVisible()) {
            m_moldPane->SetSelection(nullptr, 0);
            m_moldPane->ShowPane(TRUE, FALSE, TRUE);
            RecalcLayout();
        }
        return 0;
    default:
        return 0;
    }
}

// handled starts out true, and only a request that breaks out of the switch sets it to false,
// which sends the message on to the base class. The renderer's answer may change it too. Pointers
// returned here refer to objects the host keeps; the symbol font may be null.
LRESULT CMainFrame::OnHostService(WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (wParam) {
    case 1:
        if (lParam == 2) return reinterpret_cast<LRESULT>(&GlobalTextType);
        if (lParam == 3) return reinterpret_cast<LRESULT>(GetSymbolFontCollection());
        break;
    case 2:
    case 3:
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    case 4:
        return reinterpret_cast<LRESULT>(HostUserId());
    case 5:
        m_wndRibbonBar.RecalcLayout();
        return 0;
    default:
        break;
    }
    handled = false;
    return 0;
}

// Loads the font on first use and then hands out the same object, which the frame owns. A failure
// is not remembered, so each later call tries again.
Gdiplus::FontFamily* CMainFrame::GetSymbolFontCollection() {
    if (symbolFonts) return symbolFonts.get();
    const std::vector<unsigned char> bytes = DataResource(kSymbolFontResource);
    if (bytes.empty()) return nullptr;
    auto collection = std::make_unique<Gdiplus::PrivateFontCollection>();
    if (collection->AddMemoryFont(bytes.data(), static_cast<INT>(bytes.size())) != Gdiplus::Ok) return nullptr;
    auto family = std::make_unique<Gdiplus::FontFamily>(L"DODI", collection.get());
    if (!family->IsAvailable()) return nullptr;
    // The family was looked up in this private collection, so the collection is kept alongside it.
    // Both members are set only after every step has succeeded.
    m_symbolFontFile = std::move(collection);
    symbolFonts = std::move(family);
    return symbolFonts.get();
}

void CMainFrame::RepaintStatusBar() {
    if (!m_wndStatusBar.GetSafeHwnd()) return;
    m_wndStatusBar.RecalcLayout();
    // RDW_UPDATENOW paints before the call returns, so a new prompt appears even if the command
    // that set it keeps the thread busy.
    m_wndStatusBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Bit 1 of mode shows the text and bit 2 speaks it, so 3 does both and 2 speaks while the label
// keeps its old text. A null or empty text clears the label whatever the mode is.
void CMainFrame::ShowPromptText(const wchar_t* text, int mode) {
    if (!m_promptLabel) return;
    if (!text || !*text) {
        if (!m_promptLabel->GetText().empty()) {
            m_promptLabel->SetText(L"");
            RepaintStatusBar();
        }
        return;
    }
    // A low byte of 0 in the setting means silence. The speech runs in the background and cuts off
    // the previous prompt, so quick successive prompts do not queue up. A repeated text is spoken
    // again although its label is not repainted.
    if ((voiceSetting & 0xFF) != 0 && (mode & 2)) m_voice.Speak(text, SPF_ASYNC | SPF_PURGEBEFORESPEAK);
    if ((mode & 1) && m_promptLabel->GetText() != text) {
        m_promptLabel->SetText(text);
        RepaintStatusBar();
    }
}

void CMainFrame::ApplyVoiceSettings(int value) {
    // The profile is written only for a changed value, and the comparison needs the old one, so
    // voiceSetting is updated last. Volume and rate are set in either case, which ReadVoice relies
    // on at start-up.
    if (value != voiceSetting) {
        if (CWinAppEx* app = HostApp()) app->WriteProfileInt(kVoiceSection, kVoiceEntry, value);
    }
    const VoiceSetting decoded = VoiceSetting::Decode(value);
    m_voice.SetVolume(decoded.volume);
    m_voice.SetRate(decoded.Rate());
    voiceSetting = value;
}

void CMainFrame::SetFloorPaneCaption(const wchar_t* text) {
    if (m_floorPane && m_floorPane->GetSafeHwnd()) m_floorPane->SetWindowText(text ? text : L"");
}

void CMainFrame::ReloadFloorList() {
    if (m_floorPane) m_floorPane->Reload();
}

void CMainFrame::GetSelectedFloors(std::vector<std::uint64_t>& out) {
    if (m_floorPane && m_floorPane->GetSafeHwnd()) m_floorPane->View().GetSelectedFloorIds(out);
}

void CMainFrame::ShowDockForm(ui::Control* form) {
    // The pane's window is made when the first form is shown; no form asks for the hosted one
    // to go.
    if (m_dockFormPane) m_dockFormPane->ShowForm(form ? this : nullptr, form);
}

// Does not touch the rebar list; ResetForProject hides that separately. The layout is recomputed
// once at the end, and only if something was actually hidden.
void CMainFrame::HideSidePanes(bool hideForm) {
    bool hidden = false;
    if (hideForm && m_dockFormPane && m_dockFormPane->GetSafeHwnd()) hidden = m_dockFormPane->HideForm();
    if (m_moldPane && m_moldPane->GetSafeHwnd() && m_moldPane->IsVisible()) {
        m_moldPane->ShowPane(FALSE, FALSE, FALSE);
        hidden = true;
    }
    if (hidden) RecalcLayout();
}

// Modes other than 0, 3, 4 and 5 leave the caption alone. The ribbon can hold several elements
// with this command id, so all that are found are renamed.
void CMainFrame::Update3DButtonText(int mode) {
    const wchar_t* text = nullptr;
    if (mode == 0)
        text = L"整层三维";
    else if (mode == 3 || mode == 4 || mode == 5)
        text = L"关闭三维";
    if (!text) return;
    std::vector<CMFCRibbonBaseElement*> buttons;
    m_wndRibbonBar.GetElementsByID(32835, buttons);
    for (CMFCRibbonBaseElement* button : buttons) button->SetText(text);
    if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.RedrawWindow();
}

void CMainFrame::ResetForProject() {
    // Ends the file check of the project being left; otherwise a tick could compare or reopen
    // while projects are being switched.
    KillTimer(kSyncTimer);
    if (m_layerCombo) m_layerCombo->SelectItem(1);
    OnHideRebar();
    HideSidePanes(true);
    if (m_propertyPane) {
        m_propertyPane->ShowEntities(nullptr, 0);
        m_propertyPane->ResetToProperties();
    }
}

// A change of floor keeps the docked form and refreshes it, where ResetForProject hides it. The
// sync timer also goes on, since the project is the same.
void CMainFrame::ResetForFloor() {
    if (m_layerCombo) m_layerCombo->SelectItem(1);
    // The member page listed the floor that was left.
    if (m_propertyPane) {
        m_propertyPane->ShowEntities(nullptr, 0);
        m_propertyPane->ResetToProperties();
    }
    HideSidePanes(false);
    if (m_dockFormPane) m_dockFormPane->Refresh();
}

void CMainFrame::OnSelectionChanged(int count, int option) {
    if (!m_propertyPane) return;
    // While the rebar list is on screen it gets the selection event with its raw arguments, and
    // the property pane is emptied instead of listing the entities.
    if (m_rebarListPane && m_rebarListPane->GetSafeHwnd() && m_rebarListPane->IsVisible()) {
        m_propertyPane->ShowEntities(nullptr, 0);
        m_rebarListPane->SelectRowOfEntity(count, option);
        return;
    }
    if (count < 1) {
        m_propertyPane->ShowEntities(nullptr, -1);
        return;
    }
    std::vector<sys::Entity*> entities;
    sys::DocumentA* document = OpenDocument();
    if (document && document->GetInDatabase()) {
        // An id whose object is gone or is not an entity is skipped: three selected with one
        // missing gives two. The list lives only until this method returns.
        for (int i = 0; i < count; ++i) {
            if (sys::Entity* entity = sys::AsEntity(document->GetInDatabase()->Lookup(document->SelectedAt(i))))
                entities.push_back(entity);
        }
    }
    // Only the entities found are listed, none when none is: the panes read exactly as many
    // as they are told.
    m_propertyPane->ShowEntities(entities.data(), static_cast<int>(entities.size()));
    if (m_moldPane && m_moldPane->GetSafeHwnd() && m_moldPane->IsVisible())
        m_moldPane->SetSelection(entities.data(), static_cast<int>(entities.size()));
}

void CMainFrame::SetPropertyPaneState(std::uint32_t changeBits) {
    if (m_propertyPane) m_propertyPane->OnDatabaseChanged(changeBits);
    // The rebar list refers to bars that a recalculation, an undo or a redo may have freed.
    if (m_rebarListPane) m_rebarListPane->OnModelChanged();
}

// A cancelled question or a failed save returns before anything has been stopped, so the program
// carries on unchanged. The threads are stopped only once closing is certain.
void CMainFrame::OnClose() {
    if (sys::DocumentA* document = OpenDocument()) {
        if (document->HasModel() && !theAppF.modules.empty()) {
            const int answer = MessageBoxW(GetSafeHwnd(), L"是否保存当前工程？", L"保存工程",
                                           MB_ICONQUESTION | MB_YESNOCANCEL);
            if (answer == IDCANCEL) return;
            // A save that failed keeps the program open: closing now would lose the work.
            if (answer == IDYES && !SaveProjectThroughView()) return;
        }
        document->StopThreads();
        if (document->GetInDatabase()) document->GetInDatabase()->SetCurrentFloor(0);
    }
    if (m_floorPane && m_floorPane->GetSafeHwnd()) {
        RECT rect{};
        m_floorPane->GetWindowRect(&rect);
        // Stored before the base class closes the frame, while the pane still has a window to
        // measure. CreateFloorPanes reads the value at the next start.
        if (CWinAppEx* app = HostApp()) app->WriteInt(L"TableWidth", rect.right - rect.left);
    }
    CFrameWndEx::OnClose();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kSyncTimer) return;
    // Only with the frame itself in front: no question over a dialog, nor while the program
    // is in the background.
    HWND active = ::GetActiveWindow();
    // GetActiveWindow gives null when another program is in front, and a dialog is its own root.
    // In both cases the timer keeps running and the check is made at a later tick.
    if (!active || ::GetAncestor(active, GA_ROOT) != GetSafeHwnd()) return;
    // The message box dispatches messages while it waits, so a running timer could tick behind the
    // open question. The timer is set again at the end, except after a reopening.
    KillTimer(kSyncTimer);
    sys::DocumentA* document = OpenDocument();
    if (document && RemoteModelNewer(document) &&
        MessageBoxW(GetSafeHwnd(), L"文件已被修改！\n是否重新打开？", L"文件同步", MB_ICONQUESTION | MB_YESNO) == IDYES) {
        // For a project "Tower" in D:\Jobs this gives "&D:\Jobs\Tower.zaz". The leading & is part
        // of what the open routine receives, so the string is not a plain file path.
        const std::wstring path =
            L"&" + document->ProjectFolder() + L"\\" + document->ProjectName() + L".zaz";
        OpenProjectThroughView(path.c_str());
        return;
    }
    SetTimer(kSyncTimer, kSyncTimerPeriod);
}
