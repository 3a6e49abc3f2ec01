// RButton: a ribbon button that a module registered. A click runs the module's named
// command through the open document, or calls the module's callback; a group button (one
// with sub-items) runs nothing and lists its sub-items in a pop-up instead. A button may
// show a bitmap of the module's resources, drawn with a colour key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/frame/rb_element.h"
#include "platform/afx/ribbon_button.h"

namespace sys {
class Application;
}

class RButton final : public CMFCRibbonButton, public RBElement {
public:
    using Callback = void (*)();

    // The command text: null for none; "->" followed by the 8 bytes of a callback's address
    // for a callback; anything else a command name, of which 49 characters are kept.
    RButton(sys::Application* app, const wchar_t* caption, const char* command, HICON icon);
    RButton(sys::Application* app, const wchar_t* caption, const char* command, int smallImage,
            int largeImage);
    // A group button: a caption and nothing else.
    explicit RButton(const wchar_t* caption);
    RButton(sys::Application* app, const wchar_t* caption, const char* command, HBITMAP bitmap);

    int Kind() const override { return KindButton; }
    std::unique_ptr<CMFCRibbonBaseElement> Clone() const override;

    // Splits the text at its first line feed into tooltip and description; nothing for a
    // null text or an empty description.
    void SetTipText(const wchar_t* text);

    void OnClick(CPoint point) override;
    void OnShowPopupMenu() override;
    SIZE GetImageSize(RibbonImageType type) const override;
    void DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage) override;

    Callback callback = nullptr;
    char command[50]{};
    sys::Application* app = nullptr;
    std::vector<RButton*> subItems; // not owned
    std::wstring tipText;
    HBITMAP bitmap = nullptr;
    SIZE bitmapSize{0, 0};
    std::uint32_t colourKey = 0;

private:
    void SetCommandText(const char* text);
    void SetBitmap(HBITMAP bitmapHandle);
};
