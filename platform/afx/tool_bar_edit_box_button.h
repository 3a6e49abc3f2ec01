// A toolbar item holding an edit box; the button keeps its text.
#pragma once

#include <string>

#include "platform/afx/tool_bar_control_button.h"
#include "platform/controls/commctrl_edit.h"

class PLATFORM_API CMFCToolBarEditBoxButton : public CMFCToolBarControlButton {
    DECLARE_DYNCREATE(CMFCToolBarEditBoxButton)

public:
    CMFCToolBarEditBoxButton() = default;
    // iWidth: the width in pixels (0: a default width).
    CMFCToolBarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle = ES_AUTOHSCROLL, int iWidth = 0);

    void CopyFrom(const CMFCToolBarButton& src) override;
    BOOL NotifyCommand(int iNotifyCode) override;

    virtual void SetContents(const std::wstring& sContents);
    // The text of the box.
    std::wstring GetContents() const;

protected:
    HWND CreateControl(HWND parent, const RECT& rect) override;
    void SaveControlState() override;

private:
    std::wstring m_strContents;
};
