// CMainFrame: the host's top-level window. It owns the ribbon, the status bar with the
// prompt label, the docking panes (floor list, properties, the form pane, and the rebar list
// and formwork panes made on first use), the layer combo box and the speech voice. Once
// created it is the host's message hub: the library and the host's own code ask it for
// services with the messages 0x414, 0x415 and 0x416 and the registered "CMainFrame_Ivoke".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/afxwinappex.h"
#include "platform/afx/image.h"
#include "host/shell/speech_voice.h"

class DockFormPane;
class FloorPane;
class MoldTable;
class PSetting;
class PropertyPane;
class TableViewPane;

namespace Gdiplus {
class FontFamily;
class PrivateFontCollection;
} // namespace Gdiplus

namespace ui {
class Control;
} // namespace ui

// Service messages of the main frame.
constexpr UINT WM_HOST_SERVICE = WM_USER + 20;   // 0x414: wParam the service code
constexpr UINT WM_HOST_PROMPT = WM_USER + 21;    // 0x415: wParam the text, lParam the mode
constexpr UINT WM_HOST_DRAWING = WM_USER + 22;   // 0x416: entities and a DWG path; answers 1 when written

// Window ids of the frame's bars and panes.
constexpr UINT kRibbonBarId = 59398;
constexpr UINT kStatusBarId = 59393;
constexpr UINT kRibbonResource = 307;
// The network-store file synchronisation timer.
constexpr UINT_PTR kSyncTimer = 2;
constexpr UINT kSyncTimerPeriod = 60000;

class CMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CMainFrame)

public:
    // The layer chooser of the "视图" panel: item n is layer n of the document's database.
    class MyLayerCombo : public CMFCRibbonComboBox {
    public:
        MyLayerCombo();
        // The layer becomes the database's current layer first; without a document, a
        // database or a current floor the choice is ignored and the box keeps its item.
        void OnSelectItem(int nItem) override;
    };

    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    // The bars and panes measure their room only while the frame is visible, so the frame
    // lays itself out again once it is shown.
    void ActivateFrame(int nCmdShow = -1) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Typing in the property pane's member tree or property list (none of which takes text)
    // goes to the 3D view's command line, with the keyboard (HandTypingToView).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- what other parts of the host call ----
    void SetFloorPaneCaption(const wchar_t* text);
    void ReloadFloorList();
    // The floors chosen in the floor list, lowest first; the list is left alone when none is.
    void GetSelectedFloors(std::vector<std::uint64_t>& out);
    void ShowDockForm(ui::Control* form);
    void HideSidePanes(bool hideForm);
    void Update3DButtonText(int mode);
    void ResetForProject();
    void ResetForFloor();
    void OnSelectionChanged(int count, int option);
    void SetPropertyPaneState(std::uint32_t changeBits);
    // The voice word of the profile ("Voice"/"Voice"): bits 0-7 speech on, bits 8-15 the rate
    // + 10, bits 16-23 100 - volume. Stored when it changed; the voice takes rate and volume.
    void ApplyVoiceSettings(int value);
    // Shows and/or speaks a prompt: mode bit 1 shows it on the status bar, bit 2 speaks it.
    void ShowPromptText(const wchar_t* text, int mode);
    // The rebar-symbol font "DODI" from the program's resources, built on first use.
    Gdiplus::FontFamily* GetSymbolFontCollection();

    // Where the frame's creation looks for plug-ins; empty (the default) is the program's
    // folder. Tests point it at a folder of their own.
    static void SetPluginFolder(const std::wstring& folder);

    bool CreateFloorPanes();
    bool CreateRebarListPane();
    bool CreateMoldPane();

    // ---- parts of the frame ----
    CMFCRibbonBar& Ribbon() { return m_wndRibbonBar; }
    CMFCRibbonStatusBar& StatusBar() { return m_wndStatusBar; }
    CMFCRibbonLabel* PromptLabel() const { return m_promptLabel; }
    FloorPane* GetFloorPane() const { return m_floorPane.get(); }
    PropertyPane* GetPropertyPane() const { return m_propertyPane.get(); }
    DockFormPane* GetDockFormPane() const { return m_dockFormPane.get(); }
    TableViewPane* GetRebarListPane() const { return m_rebarListPane.get(); }
    MoldTable* GetMoldPane() const { return m_moldPane.get(); }
    MyLayerCombo* GetLayerCombo() const { return m_layerCombo; }
    PSetting* GetSettingPage() const { return m_setting.get(); }
    CImage& StartImage() { return m_startImage; }
    int GetVoiceSetting() const { return voiceSetting; }
    bool HasVoice() const { return m_voice.IsCreated(); }

    // ---- ribbon commands ----
    afx_msg void OnShowBuilding3D();
    afx_msg void OnShowAll3D();
    afx_msg void OnShowFloor3D();
    afx_msg void OnShowRebar();
    afx_msg void OnHideRebar();
    afx_msg void OnMoldFormat();
    afx_msg void OnCoverDesign();
    afx_msg void OnNamedCommand(UINT nID);
    afx_msg void OnHideMembers();
    afx_msg void OnShowAllMembers();
    afx_msg void OnToggleDrawingSheet();
    afx_msg void OnUpdateToggleDrawingSheet(CCmdUI* pCmdUI);
    afx_msg void OnShowLowerFloor();
    afx_msg void OnUpdateShowLowerFloor(CCmdUI* pCmdUI);
    afx_msg void OnShowUpperFloor();
    afx_msg void OnUpdateShowUpperFloor(CCmdUI* pCmdUI);
    afx_msg void OnToggleSnap();
    afx_msg void OnUpdateToggleSnap(CCmdUI* pCmdUI);
    afx_msg void OnMoldPolyline();
    afx_msg void OnOpenConsole();
    afx_msg void OnCalculate();
    afx_msg void OnMoldCompute();
    // "查看报表": the formwork report over the main window.
    afx_msg void OnMoldReport();
    // The partition commands: draw a rectangle, draw a polygon, the partitions form.
    afx_msg void OnPartitionCommand(UINT id);

    // ---- application look and framework commands ----
    afx_msg void OnApplicationLook(UINT id);
    afx_msg void OnUpdateApplicationLook(CCmdUI* pCmdUI);
    afx_msg void OnViewCustomize();
    afx_msg void OnViewCaptionBar();
    afx_msg void OnUpdateViewCaptionBar(CCmdUI* pCmdUI);
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    afx_msg void OnUpdateFilePrintPreview(CCmdUI* pCmdUI);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnInvoke(WPARAM wParam, LPARAM lParam);
    // A printable character or Escape meant for a window of the property pane that takes no
    // text is sent to the view instead, and the view gets the keyboard; true when it was.
    bool HandTypingToView(MSG* msg);
    LRESULT OnHostService(WPARAM wParam, LPARAM lParam, bool& handled);
    void ArrangeRibbon();
    void BuildMainCategory();
    void LoadStartImage();
    void ReadVoice();
    void CreateLayerCombo();
    void RepaintStatusBar();

    CMFCRibbonBar m_wndRibbonBar;
    CMFCRibbonStatusBar m_wndStatusBar;
    CMFCRibbonLabel* m_promptLabel = nullptr; // owned by the status bar
    std::unique_ptr<TableViewPane> m_rebarListPane;
    std::unique_ptr<MoldTable> m_moldPane;
    std::unique_ptr<FloorPane> m_floorPane;
    std::unique_ptr<PropertyPane> m_propertyPane;
    std::unique_ptr<DockFormPane> m_dockFormPane;
    int voiceSetting = 0;
    SpeechVoice m_voice;
    std::unique_ptr<PSetting> m_setting;
    std::unique_ptr<Gdiplus::PrivateFontCollection> m_symbolFontFile;
    std::unique_ptr<Gdiplus::FontFamily> symbolFonts;
    CImage m_startImage;
    MyLayerCombo* m_layerCombo = nullptr; // owned by its ribbon panel
};

// The host's main frame, set when it is constructed and cleared when it goes; the window
// the library's host services answer as the main window.
extern CMainFrame* HostMainFrame;
// The frame through which "CMainFrame_Ivoke" is sent, set at the end of its creation.
extern CMainFrame* HostInvokeFrame;
// The screen's logical pixels per inch / 96; 1.0 until the frame is created.
extern float HostDpiScale;
// The command id of the current application look (205..219).
extern int CurrentApplicationLook;
// Object snapping of the document's pick thread; on at start.
extern bool ObjectSnapEnabled;
