// Placeholder until the ribbon elements of modules land: the list shows nothing yet.
#include "host/frame/ribbon_drop_down_list.h"

std::wstring PopupWindowClass;

BEGIN_MESSAGE_MAP(PopupForm, CMiniFrameWnd)
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

bool PopupForm::ShowFor(RButton* element) {
    owner = element;
    hoveredItem = nullptr;
    tipWindow = nullptr;
    return true;
}

void PopupForm::Dismiss() {
    if (m_hWnd) PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

RButton* PopupForm::ItemAt(int, RECT*) const {
    return nullptr;
}

int PopupForm::OnMouseActivate(CWnd*, UINT, UINT) {
    return MA_NOACTIVATE;
}
void PopupForm::OnActivateApp(BOOL, DWORD) {}
void PopupForm::OnActivate(UINT, CWnd*, BOOL) {}
void PopupForm::OnPaint() {}
void PopupForm::OnLButtonDown(UINT, CPoint) {}
void PopupForm::OnMouseMove(UINT, CPoint) {}
void PopupForm::OnMouseHover(UINT, CPoint) {}
void PopupForm::OnMouseLeave() {}
void PopupForm::DestroyTip() {}
int PopupForm::RowHeight() const {
    return 0;
}
