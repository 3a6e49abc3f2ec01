// ui::HyperForm: building the elements from markup, and font descriptions.
//
// Markup: one "body" element (any other root gives no elements) with the attributes
//   width, heigth  the form's window size at 96 dpi (0 or less keeps that direction)
//   font           a font description applied to every element
//   text           the caption
// and one child per element, in order (names ignoring case): edit -> HEdit; button, lable,
// check, QRbutton, Image -> HButton; anything else is skipped. Children of the children are
// not looked at; the parser refuses nesting deeper than its own limit.
//
// Font description: pairs "name:value;" - family:'等线';size:12pt; - names ignoring case.
// family sets the family; size sets the size in pixels, or in points when "pt" follows the
// number; other names are read and ignored. A value in apostrophes runs to the next one; any
// other value is a run of letters and digits (so a size with a decimal point must be quoted).
// Parsing stops at the first malformed pair; the pairs before it stay applied.
#include <algorithm>
#include <cwctype>
#include <memory>

#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/hyper/h_button.h"
#include "tolvek/ui/hyper/h_edit.h"
#include "tolvek/ui/hyper/hyper_element.h"
#include "tolvek/ui/hyper/hyper_font_spec.h"
#include "tolvek/ui/hyper/hyper_form.h"
#include "tolvek/ui/hyper/markup_attributes.h"

namespace ui {

namespace {

// A font size beyond this is taken as this: larger than any text a form shows, and far
// from the int range in every height computation.
constexpr int kMaxFontSize = 32767;

struct ButtonName {
    const wchar_t* name;
    HButton::ButtonKind kind;
};

constexpr ButtonName kButtonNames[] = {
    {L"button", HButton::kPush},     {L"lable", HButton::kPlainText}, {L"check", HButton::kCheckBox},
    {L"QRbutton", HButton::kQrCode}, {L"Image", HButton::kImage},
};

bool IsLetter(wchar_t c) {
    return std::iswalpha(static_cast<wint_t>(c)) != 0;
}

bool IsLetterOrDigit(wchar_t c) {
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

const wchar_t* SkipBlanks(const wchar_t* p) {
    while (*p == L' ')
        ++p;
    return p;
}

bool EqualsIgnoringCase(const std::wstring& a, const wchar_t* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != L'\0'; ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return i == a.size() && b[i] == L'\0';
}

// A decimal number with an optional fraction; its integer part (saturated at kMaxFontSize)
// and where it ended. False when no digit starts the text.
bool ReadSize(const std::wstring& text, int* integer, std::size_t* end) {
    std::size_t i = 0;
    long long value = 0;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
        value = std::min<long long>(value * 10 + (text[i] - L'0'), kMaxFontSize + 1LL);
        ++i;
    }
    if (i == 0) return false;
    if (i < text.size() && text[i] == L'.') {
        ++i;
        while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
            ++i;
    }
    *integer = static_cast<int>(std::min<long long>(value, kMaxFontSize));
    *end = i;
    return true;
}

void ApplyPair(HyperForm::FontSpec& spec, const std::wstring& name, const std::wstring& value) {
    if (EqualsIgnoringCase(name, L"family")) {
        spec.family = value;
    } else if (EqualsIgnoringCase(name, L"size")) {
        int size = 0;
        std::size_t end = 0;
        if (!ReadSize(value, &size, &end) || size <= 0) return;
        spec.size = size;
        spec.points = EqualsIgnoringCase(value.substr(end), L"pt");
    }
}

} // namespace

void HyperForm::ParseFontSpec(FontSpec& spec, const wchar_t* text) {
    if (text == nullptr) return;
    const wchar_t* p = text;
    for (;;) {
        p = SkipBlanks(p);
        if (!IsLetter(*p)) return;
        const wchar_t* nameStart = p;
        while (IsLetterOrDigit(*p))
            ++p;
        const std::wstring name(nameStart, p);
        p = SkipBlanks(p);
        if (*p != L':') return;
        p = SkipBlanks(p + 1);
        if (*p == L'\0') return;
        std::wstring value;
        if (*p == L'\'') {
            const wchar_t* valueStart = ++p;
            while (*p != L'\'' && *p != L';' && *p != L'\0')
                ++p;
            if (*p != L'\'') return;
            value.assign(valueStart, p);
            ++p;
        } else {
            const wchar_t* valueStart = p;
            while (IsLetterOrDigit(*p))
                ++p;
            value.assign(valueStart, p);
        }
        p = SkipBlanks(p);
        if (*p != L';') return;
        ApplyPair(spec, name, value);
        ++p;
    }
}

void HyperForm::LoadMarkup(const wchar_t* markup) {
    ClearElements();
    sys::XmlNode root;
    root.Parse(markup != nullptr ? markup : L""); // malformed markup throws to the caller

    if (!root.NameIs(L"body", true)) {
        if (HasWindow()) InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }

    const int width = hyper::ReadCoordinate(&root, L"width", 0);
    const int height = hyper::ReadCoordinate(&root, L"heigth", 0);
    if (width > 0 || height > 0) {
        HWND window = HasWindow() ? hwnd_ : nullptr;
        HDC dc = GetDC(window);
        const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
        if (dc != nullptr) ReleaseDC(window, dc);
        int currentWidth = 0;
        int currentHeight = 0;
        GetSize(&currentWidth, &currentHeight);
        const auto scale = [dpi](int value) { return dpi != 0 ? MulDiv(value, dpi, 96) : value; };
        SetSize(width > 0 ? scale(width) : currentWidth, height > 0 ? scale(height) : currentHeight);
    }

    FontSpec bodyFont;
    if (hyper::HasAttribute(&root, L"font")) ParseFontSpec(bodyFont, hyper::ReadText(&root, L"font").c_str());
    if (hyper::HasAttribute(&root, L"text")) SetText(hyper::ReadText(&root, L"text").c_str());

    for (int i = 0; i < root.ChildCount(); ++i) {
        const sys::XmlNode* child = root.Child(i);
        std::unique_ptr<Element> element;
        if (child->NameIs(L"edit", true)) {
            element = std::make_unique<HEdit>(child, bodyFont);
        } else {
            for (const ButtonName& b : kButtonNames)
                if (child->NameIs(b.name, true)) element = std::make_unique<HButton>(child, b.kind, bodyFont);
        }
        if (element == nullptr) continue;
        element->owner_ = this;
        elements_.push_back(std::move(element));
    }

    if (HasWindow()) InvalidateRect(hwnd_, nullptr, TRUE);
}

} // namespace ui
