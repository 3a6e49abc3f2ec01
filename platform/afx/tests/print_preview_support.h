// The print preview tests' program: a view that paints each page in a colour of its own,
// and a frame that answers the print commands as the host's main frame does (while a
// preview is shown: print and direct print post the preview's print command, the preview
// command posts its close command and is ticked).
#pragma once

#include <cstdlib>
#include <vector>

#include "platform/afx/tests/afx_fixture.h"

namespace printpreviewtest {

inline constexpr COLORREF kPageColours[] = {RGB(220, 0, 0), RGB(0, 0, 220), RGB(0, 160, 0)};

// Fills each page's drawing rectangle, less a tenth all round, with the page's own colour.
class PrintView : public CView {
    DECLARE_DYNCREATE(PrintView)
public:
    UINT pages = 3; // 0: the view gives no page count
    std::vector<BOOL> preparedForPreview;
    int begun = 0;
    int ended = 0;
    std::vector<UINT> printed;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++begun; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++ended; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    DECLARE_MESSAGE_MAP()
};

class HostFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(HostFrame)
public:
    void OnFilePrint() {
        if (IsPrintPreview()) PostMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    }
    void OnFilePrintPreview() {
        if (IsPrintPreview()) PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
    void OnUpdateFilePrintPreview(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsPrintPreview()); }
    DECLARE_MESSAGE_MAP()
};

// Within 8 of each other in every channel.
inline bool Near(COLORREF a, COLORREF b) {
    const auto channel = [](COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (int shift : {0, 8, 16})
        if (std::abs(channel(a, shift) - channel(b, shift)) > 8) return false;
    return true;
}

// Starts the single-document program of these classes; its frame, or null.
inline HostFrame* StartPrintProgram(afxtest::TestApp& app) {
    app.AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(afxtest::TestDocument),
                                              RUNTIME_CLASS(HostFrame), RUNTIME_CLASS(PrintView)));
    CCommandLineInfo info;
    if (!app.ProcessShellCommand(info)) return nullptr;
    return static_cast<HostFrame*>(app.m_pMainWnd);
}

} // namespace printpreviewtest
