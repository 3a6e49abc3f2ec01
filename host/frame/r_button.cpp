#include "host/frame/r_button.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/frame/ribbon_drop_down_list.h"
#include "platform/windows.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace {

// A command text that begins with these two bytes carries a callback's address in the
// eight bytes after them.
constexpr char kCallbackMark[2] = {45, 62}; // "->"
constexpr std::size_t kCallbackTextLength = 2 + sizeof(void*);
constexpr int kSmallImageLimit = 16;

bool IsCallbackText(const char* text) {
    return text[0] == kCallbackMark[0] && text[1] == kCallbackMark[1];
}

} // namespace

RButton::RButton(sys::Application* application, const wchar_t* caption, const char* commandText, HICON icon)
    : CMFCRibbonButton(0, caption, icon, FALSE, nullptr, TRUE), app(application) {
    SetCommandText(commandText);
}

RButton::RButton(sys::Application* application, const wchar_t* caption, const char* commandText,
                 int smallImage, int largeImage)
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

void RButton::SetCommandText(const char* text) {
    callback = nullptr;
    std::memset(command, 0, sizeof(command));
    if (text == nullptr) return;
    if (IsCallbackText(text)) {
        // Only the mark and the address are read: the module's text may end right after it.
        std::memcpy(command, text, kCallbackTextLength);
        std::memcpy(&callback, text + 2, sizeof(callback));
        return;
    }
    std::strncpy(command, text, sizeof(command) - 1);
}

void RButton::SetBitmap(HBITMAP bitmapHandle) {
    bitmap = bitmapHandle;
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return;
    bitmapSize = SIZE{info.bmWidth, info.bmHeight};
    // The framework reserves room by the image index: index 0 of the large or small kind.
    if (info.bmWidth > kSmallImageLimit || info.bmHeight > kSmallImageLimit)
        m_nLargeImageIndex = 0;
    else
        m_nSmallImageIndex = 0;
    // The colour key: the first pixel of the last row in memory (the top-left pixel of a
    // bottom-up bitmap), its bytes read as blue, green, red and alpha as far as the pixel has
    // bytes (a byte of an 8-bit pixel is its blue), an alpha of 0 made opaque.
    if (info.bmBits == nullptr || info.bmHeight <= 0) return;
    const auto* row =
        static_cast<const std::uint8_t*>(info.bmBits) +
        static_cast<std::size_t>(info.bmHeight - 1) * static_cast<std::size_t>(info.bmWidthBytes);
    std::uint8_t bgra[4]{};
    std::memcpy(bgra, row, std::min<std::size_t>(info.bmBitsPixel / 8, sizeof(bgra)));
    const std::uint32_t alpha = bgra[3] != 0 ? bgra[3] : 255u;
    colourKey = alpha << 24 | static_cast<std::uint32_t>(bgra[2]) << 16 |
                static_cast<std::uint32_t>(bgra[1]) << 8 | static_cast<std::uint32_t>(bgra[0]);
}

std::unique_ptr<CMFCRibbonBaseElement> RButton::Clone() const {
    auto copy = std::make_unique<RButton>(GetText().c_str());
    copy->callback = callback;
    std::memcpy(copy->command, command, sizeof(command));
    copy->app = app;
    copy->bitmap = bitmap;
    copy->bitmapSize = bitmapSize;
    copy->colourKey = colourKey;
    copy->subItems = subItems;
    if (bitmap != nullptr) {
        if (bitmapSize.cx > kSmallImageLimit || bitmapSize.cy > kSmallImageLimit)
            copy->m_nLargeImageIndex = 0;
        else
            copy->m_nSmallImageIndex = 0;
    }
    if (!tipText.empty()) copy->SetTipText(tipText.c_str());
    if (!subItems.empty()) {
        // Only so that the framework shows the arrow and asks OnShowPopupMenu.
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_BITMAP, 0, nullptr);
        copy->SetMenu(menu);
    }
    return copy;
}

void RButton::SetTipText(const wchar_t* text) {
    if (text == nullptr) return;
    const std::wstring whole(text);
    const std::size_t feed = whole.find(L'\n');
    const std::wstring title = feed == std::wstring::npos ? std::wstring() : whole.substr(0, feed);
    const std::wstring description = feed == std::wstring::npos ? whole : whole.substr(feed + 1);
    if (description.empty()) return;
    SetToolTipText(title.empty() ? GetText().c_str() : title.c_str());
    SetDescription(description.c_str());
    tipText = whole;
}

void RButton::OnClick(CPoint) {
    if (app == nullptr || !subItems.empty()) return;
    sys::Document* document = app->GetDocument();
    if (document == nullptr) return;
    sys::Database* database = document->GetDatabase();
    if (database == nullptr || database->CurrentFloorId() == 0) return;
    if (callback != nullptr)
        callback();
    else if (command[0] != '\0' && !IsCallbackText(command))
        document->RunCommandByName(command);
}

void RButton::OnShowPopupMenu() {
    // The list deletes itself when its window is gone.
    auto form = std::make_unique<PopupForm>();
    if (form->ShowFor(this)) form.release();
}

SIZE RButton::GetImageSize(RibbonImageType type) const {
    if (bitmap == nullptr) return CMFCRibbonButton::GetImageSize(type);
    if (type == RibbonImageLarge && m_nLargeImageIndex == 0) return SIZE{kLargeImage, kLargeImage};
    if (type == RibbonImageSmall && m_nSmallImageIndex == 0) return SIZE{kSmallImage, kSmallImage};
    return SIZE{0, 0};
}

void RButton::DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage) {
    if (bitmap == nullptr) {
        CMFCRibbonButton::DrawImage(pDC, type, rectImage);
        return;
    }
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromHBITMAP(bitmap, nullptr));
    if (!image) return;
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    Gdiplus::ImageAttributes attributes;
    const Gdiplus::Color key(colourKey);
    attributes.SetColorKey(key, key);
    const Gdiplus::Rect target(rectImage.left, rectImage.top, rectImage.right - rectImage.left,
                               rectImage.bottom - rectImage.top);
    graphics.DrawImage(image.get(), target, 0, 0, bitmapSize.cx, bitmapSize.cy, Gdiplus::UnitPixel,
                       &attributes);
}
