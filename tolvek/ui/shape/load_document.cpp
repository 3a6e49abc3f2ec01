// ui::ShapeControl::LoadDocument (shape_control.h): a schematic document from a module's
// resources (code page 936) or from a text, into the control as its owned shape list.
//
// The text is parsed completely before the control is touched: a malformed text throws the
// element reader's error to the caller with the control as it was.
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_list_a.h"

namespace ui {

namespace {

constexpr UINT kDocumentCodePage = 936;

// The resource's text in wide characters; empty for a missing resource or one that does not
// convert.
std::wstring ResourceText(HINSTANCE module, int id, const wchar_t* type) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(static_cast<WORD>(id)), type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(module, found);
    if (bytes == nullptr || size == 0 || size > 0x7FFFFFFF) return {};
    const auto* chars = static_cast<const char*>(bytes);
    const int n = MultiByteToWideChar(kDocumentCodePage, 0, chars, static_cast<int>(size), nullptr, 0);
    if (n <= 0) return {};
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    const int written = MultiByteToWideChar(kDocumentCodePage, 0, chars, static_cast<int>(size), text.data(), n);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

} // namespace

ShapeControl::ManageShape* ShapeControl::LoadDocument(HINSTANCE module, int id, const wchar_t* typeOrText,
                                                      GetValueFunction getValue, SetValueFunction setValue,
                                                      void* userData, std::uint32_t background) {
    std::wstring source;
    if (id == 0) {
        if (typeOrText != nullptr) source = typeOrText;
    } else {
        source = ResourceText(module, id, typeOrText);
    }
    sys::XmlNode root;
    root.Parse(source.c_str()); // throws on malformed markup, before anything changes

    StopWorker();
    snapKind_ = 0;
    snapText_.clear();
    background_ = background;
    flags_ = kYUp | kScrollMode;
    if (sink_ != nullptr) ReplaceSink(background_, flags_);

    if (root.ChildCount() < 1) {
        defaultMotion_ = nullptr;
        SetMotion(nullptr);
        document_ = nullptr;
        ownedDocument_.reset();
        allShow_ = false;
        fits_ = false;
        OnPaint();
        return nullptr;
    }

    auto list = std::make_unique<ShapeListA>(this, &root, getValue, setValue, userData);
    for (int i = 0; i < list->Count(); ++i)
        list->GetAt(i)->flags = 0;
    // The old list (and its motion) lives until the new motion has taken over.
    defaultMotion_ = list->DefaultMotion();
    SetMotion(nullptr);
    document_ = list.get();
    ManageShape* manage = list.get();
    ownedDocument_ = std::move(list);
    allShow_ = GetBoolAttribute(&root, L"AllShow", false);
    ZoomExtents();
    return manage;
}

} // namespace ui
