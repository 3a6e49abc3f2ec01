// The small frame a floating pane lives in: a tool window owned by the main frame, sized by
// its border, whose client area the pane fills. The pane's own caption moves it. Like every
// frame it deletes itself after its window is gone; the pane is taken out before that when
// it docks again.
#pragma once

#include "platform/afx/mini_frame_wnd.h"

class CDockablePane;

class PLATFORM_API CPaneFrameWnd : public CMiniFrameWnd {
    DECLARE_DYNAMIC(CPaneFrameWnd)

public:
    // rect: the window rectangle in screen coordinates.
    BOOL CreateFor(CDockablePane* pPane, CWnd* pOwner, const RECT& rect);
    CDockablePane* GetPane() const { return m_pPane; }
    // Takes the pane out (before the frame is destroyed without it).
    void ReleasePane() { m_pPane = nullptr; }

    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    afx_msg void OnClose();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CDockablePane* m_pPane = nullptr;
};
