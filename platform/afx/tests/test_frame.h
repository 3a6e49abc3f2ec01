// The test frame: a small program shaped like the host's start-up, opened by an application
// object through the single-document template. Its frame carries the ribbon of the test
// frame's ribbon resource (two categories, the application menu with the recent files), a
// ribbon status bar with a label, and three docked panes as the host docks them: the floor
// tree on the left, the property grid below it and the rebar list on the right; the view
// takes the rest. Command handlers
// spread over view, document, frame and application record who answered in FrameCalls().
// Shared by the tests and the benchmarks, so nothing here depends on the test framework.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/afxwinappex.h"

namespace testframe {

// The ribbon resource of the test frame (type 28).
constexpr UINT kRibbonResource = 308;

// Commands kRouteBase + mask, mask 0..15: the bits of the mask say who has a handler.
constexpr UINT kRouteBase = 41000;
enum : UINT { kByView = 1, kByDocument = 2, kByFrame = 4, kByApplication = 8 };

constexpr UINT kShowAxes = 41100; // check box: the view toggles it, its update handler ticks it
constexpr UINT kMeasure = 41101;  // button: the document runs it, disabled while read-only
constexpr UINT kLayer = 41102;    // combo box: the frame takes the choice
constexpr UINT kDraw = 41103;     // large button with sub-items; the frame runs them
constexpr UINT kDrawLine = 41104;
constexpr UINT kDrawArc = 41105;

// The docked panes' ids and the sizes they start with.
enum : UINT { kFloorsPane = 301, kPropertiesPane = 302, kRebarPane = 303 };
constexpr int kFloorsWidth = 240;
constexpr int kPropertiesHeight = 220;
constexpr int kRebarWidth = 260;

std::vector<std::string>& FrameCalls();

class FrameTestDocument : public CDocument {
    DECLARE_DYNCREATE(FrameTestDocument)
public:
    bool readOnly = false;
    void OnRoute(UINT) { FrameCalls().push_back("document"); }
    void OnMeasure() { FrameCalls().push_back("document"); }
    void OnUpdateMeasure(CCmdUI* ui) { ui->Enable(!readOnly); }
    DECLARE_MESSAGE_MAP()
};

class FrameTestView : public CView {
    DECLARE_DYNCREATE(FrameTestView)
public:
    bool showAxes = false;

    void OnDraw(CDC*) override {}
    void OnRoute(UINT) { FrameCalls().push_back("view"); }
    void OnShowAxes() { showAxes = !showAxes; }
    void OnUpdateShowAxes(CCmdUI* ui) { ui->SetCheck(showAxes ? 1 : 0); }
    DECLARE_MESSAGE_MAP()
};

// A docked pane whose one control fills its client area.
class FrameTestPane : public CDockablePane {
public:
    void SetContent(CWnd* content) {
        content_ = content;
        AdjustLayout();
    }
    void AdjustLayout() override;

private:
    CWnd* content_ = nullptr;
};

class FrameTestMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(FrameTestMainFrame)
public:
    CMFCRibbonBar& Ribbon() { return ribbon_; }
    CMFCRibbonStatusBar& StatusBar() { return status_; }
    FrameTestPane& FloorsPane() { return floors_; }
    FrameTestPane& PropertiesPane() { return properties_; }
    FrameTestPane& RebarPane() { return rebar_; }
    CTreeCtrl& Floors() { return floorTree_; }
    CMFCPropertyGridCtrl& Grid() { return grid_; }

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    void OnRoute(UINT) { FrameCalls().push_back("frame"); }
    void OnLayer() { FrameCalls().push_back("frame"); }
    void OnDrawCommand(UINT) { FrameCalls().push_back("frame"); }
    DECLARE_MESSAGE_MAP()

private:
    CMFCRibbonBar ribbon_;
    CMFCRibbonStatusBar status_;
    FrameTestPane floors_;
    FrameTestPane properties_;
    FrameTestPane rebar_;
    CTreeCtrl floorTree_;
    CMFCPropertyGridCtrl grid_;
    CTreeCtrl rebarList_;
    bool CreatePanes();
};

class FrameTestApp : public CWinAppEx {
public:
    FrameTestApp() : CWinAppEx(TRUE) {}
    // The program's start: profile, recent files, the template, a new document, the frame shown.
    BOOL InitInstance() override;
    FrameTestMainFrame* Frame() const { return static_cast<FrameTestMainFrame*>(m_pMainWnd); }
    FrameTestView* View() const {
        return Frame() ? static_cast<FrameTestView*>(Frame()->GetActiveView()) : nullptr;
    }
    FrameTestDocument* Document() const {
        return Frame() ? static_cast<FrameTestDocument*>(Frame()->GetActiveDocument()) : nullptr;
    }
    // Closes the frame as the user does and ends the program as its message loop would (the
    // profile, with the panes' places, is saved).
    void Close();
    void OnRoute(UINT) { FrameCalls().push_back("application"); }
    DECLARE_MESSAGE_MAP()
};

} // namespace testframe
