#include "host/frame/r_button.h"

RButton::RButton(sys::Application* application, const wchar_t* caption, const char* commandText, HICON icon)
    : CMFCRibbonButton(0, caption, icon, FALSE, nullptr, TRUE), app(application) {
    SetCommandText(commandText);
}

RButton::RButton(sys::Application* application, const wchar_t* caption, const char* commandText, int smallImage,
                 int largeImage)
    : CMFCRibbonButton(0, caption, smallImage, largeImage), app(application) {
    SetCommandText(commandText);
}

RButton::RButton(const wchar_t* caption) : CMFCRibbonButton(0, caption) {}

RButton::RButton(sys::Application* application, const wchar_t* caption, const char* commandText,
                 HBITMAP bitmapHandle)
    : CMFCRibbonButton(0, caption), app(application) {
    SetCommandText(commandText);
    SetBitmap(bitmapHandle);
}

void RButton::SetCommandText(const char*) {}
void RButton::SetBitmap(HBITMAP bitmapHandle) { bitmap = bitmapHandle; }

std::unique_ptr<CMFCRibbonBaseElement> RButton::Clone() const {
    return std::make_unique<RButton>(GetText().c_str());
}

void RButton::SetTipText(const wchar_t*) {}
void RButton::OnClick(CPoint) {}
void RButton::OnShowPopupMenu() {}
BOOL RButton::HasMenu() const { return !subItems.empty() || CMFCRibbonButton::HasMenu(); }
SIZE RButton::GetImageSize(RibbonImageType type) const { return CMFCRibbonButton::GetImageSize(type); }
void RButton::DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage) {
    CMFCRibbonButton::DrawImage(pDC, type, rectImage);
}
