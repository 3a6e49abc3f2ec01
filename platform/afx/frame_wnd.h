// A top-level frame: it holds the active view, routes commands (the active view and its
// document first, then the frame, then the application), translates its accelerators, keeps
// its commands' states up to date at idle time, and asks its document before it closes.
//
// Bars and panes of derived frames take their room in RecalcLayout before the view gets
// the rest; they update their buttons on WM_IDLEUPDATECMDUI, which the frame sends to its
// descendants at idle time.
#pragma once

#include <string>

#include "platform/afx/create_context.h"
#include "platform/afx/wnd.h"
#include "platform/controls/commctrl_accelerator.h"

class CDocument;
class CView;

class PLATFORM_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    // The window's own Create stays reachable beside this class's own.
    using CWnd::Create;
    static const RECT rectDefault; // lets the layer choose the position and size

    CFrameWnd() = default;
    ~CFrameWnd() override;

    BOOL m_bAutoMenuEnable = TRUE; // commands without a handler are disabled
    HACCEL m_hAccelTable = nullptr;
    std::wstring m_strTitle;

    // Creates the frame with the resources of nIDResource: title (string), menu and
    // accelerators, each when the module has it.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    BOOL LoadAccelTable(LPCWSTR lpszResourceName);

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();

    // Lays out the frame's client area: bars of derived frames, then the view over the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // With FWS_ADDTOTITLE: "document title - frame title"; without it the text is left alone.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void ActivateFrame(int nCmdShow = -1);
    // The first update of a frame made by a template: the view becomes active and gets
    // OnInitialUpdate; the frame is shown when bMakeVisible.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Updates the frame's bars; the application calls it at idle time.
    virtual void OnUpdateCmdUI();

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCTW lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CView* m_pViewActive = nullptr;
    bool m_ownsAccelTable = false;
    bool m_inRecalcLayout = false;
};
