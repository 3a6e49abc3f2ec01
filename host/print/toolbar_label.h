// A toolbar item that only shows a text: the "打印机", "份数" and "分区" labels in front of the
// print forms' boxes. It sends no command and has no picture.
#pragma once

#include "platform/afx/tool_bar_button.h"

namespace host::print {

class ToolBar_Label : public CMFCToolBarButton {
    DECLARE_DYNCREATE(ToolBar_Label)

public:
    ToolBar_Label() = default;
    explicit ToolBar_Label(const wchar_t* text);

    void OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
};

} // namespace host::print
