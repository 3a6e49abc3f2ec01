// A toolbar item with a check box and a text ("打印封面", "仅箍筋"). A click flips the box; an
// item without a command (id -1) keeps the click to itself, any other sends its command after
// the flip, so the handler reads the new state.
#pragma once

#include <cstdint>

#include "platform/afx/tool_bar_button.h"

namespace host::print {

class ToolBar_Check : public CMFCToolBarButton {
    DECLARE_DYNCREATE(ToolBar_Check)

public:
    ToolBar_Check() = default;
    ToolBar_Check(const wchar_t* text, bool initiallyChecked, UINT commandId = static_cast<UINT>(-1));

    bool IsChecked() const { return checked != 0; }
    void SetChecked(bool on) { checked = on ? 1 : 0; }

    void CopyFrom(const CMFCToolBarButton& src) override;
    void OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;

    // The framework saves no toolbar buttons here, so there is no Serialize; the state is the
    // one 32-bit field below.
    std::int32_t checked = 0;

    static constexpr int kBoxSize = 16;
    static constexpr int kBitmapId = 321; // unchecked and checked pictures, 13 by 13, side by side
};

} // namespace host::print
