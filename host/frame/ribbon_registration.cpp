#include "host/frame/ribbon_registration.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <memory>
#include <string_view>
#include <utility>

#include "host/frame/r_button.h"
#include "host/frame/r_check_box.h"
#include "host/frame/r_combo_box.h"
#include "host/frame/r_separator.h"
#include "host/shell/app_f.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/gdiplus/com_stream.h"
#include "platform/windows.h"
#include "tolvek/sys/app/registration_lock.h"

CMFCRibbonBar* HostRibbonBar = nullptr;

namespace {

// The bitmap resources of the image strips of a new ribbon category.
constexpr UINT kNewCategorySmallImages = 110;
constexpr UINT kNewCategoryLargeImages = 114;
constexpr int kModuleCategoryIndex = 1;
// The first panels of ribbon category 1 come from the ribbon definition; module panels
// follow them.
constexpr int kFixedPanels = 2;
constexpr UINT kSmallImageLimit = 16;

// What a registration made while no plug-in loads passes as command when it gives no image
// id: the command text and the path of an image file (or null).
struct CommandWithImage {
    const char* command;
    const wchar_t* imagePath;
};

// The panel text trimmed, and split at its first ':' into panel and group; a text that
// begins with ':' is all panel name, whatever colons follow.
std::pair<std::wstring, std::wstring> SplitPanelText(const wchar_t* text) {
    std::wstring_view view = text != nullptr ? std::wstring_view(text) : std::wstring_view();
    while (!view.empty() && std::iswspace(static_cast<wint_t>(view.front())))
        view.remove_prefix(1);
    while (!view.empty() && std::iswspace(static_cast<wint_t>(view.back())))
        view.remove_suffix(1);
    const std::size_t colon = view.find(L':');
    if (colon == std::wstring_view::npos || colon == 0) return {std::wstring(view), std::wstring()};
    return {std::wstring(view.substr(0, colon)), std::wstring(view.substr(colon + 1))};
}

bool StartsWithColon(const wchar_t* text) {
    return text != nullptr && text[0] == L':';
}

// A PNG resource of the module, or null.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(HMODULE module, int id, const wchar_t* type) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (resource == nullptr) return nullptr;
    const DWORD size = SizeofResource(module, resource);
    HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr || size == 0) return nullptr;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == nullptr) return nullptr;
    void* target = GlobalLock(copy);
    if (target == nullptr) {
        GlobalFree(copy);
        return nullptr;
    }
    std::memcpy(target, bytes, size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(copy, TRUE, &stream) != S_OK || stream == nullptr) {
        GlobalFree(copy);
        return nullptr;
    }
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    if (image && image->GetLastStatus() != Gdiplus::Ok) image.reset();
    return image;
}

HBITMAP ToBitmap(Gdiplus::Bitmap& image) {
    HBITMAP bitmap = nullptr;
    if (image.GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &bitmap) != Gdiplus::Ok) return nullptr;
    return bitmap;
}

// The button for a PNG image, made an icon: a small one takes its place in the category's
// small strip (drawn at the strip's size, transparent where the picture is), a larger one
// becomes the button's own large icon.
std::unique_ptr<RButton> MakePngButton(AppF& app, CMFCRibbonCategory* imageCategory, const wchar_t* caption,
                                       const char* command, Gdiplus::Bitmap& image) {
    HBITMAP bitmap = ToBitmap(image);
    if (bitmap == nullptr) return std::make_unique<RButton>(&app, caption, command, -1, -1);
    ICONINFO info{TRUE, 0, 0, bitmap, bitmap};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(bitmap);
    if (icon == nullptr) return std::make_unique<RButton>(&app, caption, command, -1, -1);
    if (image.GetWidth() <= kSmallImageLimit || image.GetHeight() <= kSmallImageLimit) {
        int index = -1;
        if (imageCategory != nullptr && imageCategory->GetSmallImages())
            index = imageCategory->GetSmallImages()->Add(icon);
        DestroyIcon(icon);
        return std::make_unique<RButton>(&app, caption, command, index, -1);
    }
    return std::make_unique<RButton>(&app, caption, command, icon);
}

RButton* FindGroupButton(RibbonPanelRecord& record, const std::wstring& group) {
    for (RBElement* element : record.elements) {
        if (element->Kind() != RBElement::KindButton) continue;
        auto* button = static_cast<RButton*>(element);
        if (button->GetText() == group) return button;
    }
    return nullptr;
}

void Forget(RibbonPanelRecord& record, RBElement* element) {
    record.elements.erase(std::remove(record.elements.begin(), record.elements.end(), element),
                          record.elements.end());
    record.makers.erase(element);
    record.owned.erase(
        std::remove_if(record.owned.begin(), record.owned.end(),
                       [&](const std::unique_ptr<RBElement>& e) { return e.get() == element; }),
        record.owned.end());
}

// Module null: an element of the host's own.
template <class Element>
Element* Keep(RibbonPanelRecord& record, std::unique_ptr<Element> element, bool listed, const char* module) {
    Element* raw = element.get();
    if (listed) record.elements.push_back(raw);
    if (module != nullptr) record.makers[raw] = module;
    record.owned.push_back(std::move(element));
    return raw;
}

} // namespace

int PanelOrderKey(const RibbonPanelRecord& record) {
    if (!record.name.empty() && record.name[0] == L'柱') return 0;
    if (!record.name.empty() && record.name[0] == L'墙') return 1;
    return 100;
}

CMFCRibbonCategory* FindOrAddRibbonCategory(const wchar_t* name, bool create) {
    if (HostRibbonBar == nullptr) return nullptr;
    if (name == nullptr) return HostRibbonBar->GetCategory(kModuleCategoryIndex);
    for (int i = 0; i < HostRibbonBar->GetCategoryCount(); ++i) {
        CMFCRibbonCategory* category = HostRibbonBar->GetCategory(i);
        if (category != nullptr && category->GetName() == name) return category;
    }
    if (!create) return nullptr;
    return HostRibbonBar->AddCategory(name, kNewCategorySmallImages, kNewCategoryLargeImages);
}

CMFCRibbonPanel* FindOrAddRibbonPanel(const wchar_t* categoryName, const wchar_t* panelName, bool create) {
    if (categoryName == nullptr) return nullptr;
    CMFCRibbonCategory* category = FindOrAddRibbonCategory(categoryName, create);
    if (category == nullptr) return nullptr;
    const std::wstring name = panelName != nullptr ? panelName : L"";
    for (int i = 0; i < category->GetPanelCount(); ++i) {
        CMFCRibbonPanel* panel = category->GetPanel(i);
        if (panel != nullptr && panel->GetName() == name) return panel;
    }
    if (!create) return nullptr;
    return category->AddPanel(name.c_str());
}

RibbonPanelRecord* FindOrAddRibbonItemList(AppF& app, const wchar_t* categoryName, const wchar_t* panelName) {
    const std::wstring categoryText = categoryName != nullptr ? categoryName : L"";
    const std::wstring panelText = panelName != nullptr ? panelName : L"";
    auto category = std::find_if(app.ribbonItemLists.begin(), app.ribbonItemLists.end(),
                                 [&](const auto& record) { return record->name == categoryText; });
    if (category == app.ribbonItemLists.end()) {
        auto record = std::make_unique<RibbonCategoryRecord>();
        record->name = categoryText;
        app.ribbonItemLists.push_back(std::move(record));
        category = app.ribbonItemLists.end() - 1;
    }
    auto& panels = (*category)->panels;
    for (const auto& panel : panels) {
        if (panel->name == panelText) return panel.get();
    }
    auto record = std::make_unique<RibbonPanelRecord>();
    record->name = panelText;
    RibbonPanelRecord* added = record.get();
    panels.push_back(std::move(record));
    if (!panelText.empty() && panelText[0] == L'墙') {
        std::stable_sort(panels.begin(), panels.end(),
                         [](const auto& a, const auto& b) { return PanelOrderKey(*a) < PanelOrderKey(*b); });
    }
    return added;
}

void ShowRibbonCategoryRecord(RibbonCategoryRecord* record) {
    CMFCRibbonCategory* category = FindOrAddRibbonCategory(nullptr, false);
    if (record == nullptr || category == nullptr) return;
    for (const auto& panelRecord : record->panels) {
        CMFCRibbonPanel* panel = category->AddPanel(panelRecord->name.c_str());
        panel->SetData(reinterpret_cast<DWORD_PTR>(record));
        for (RBElement* element : panelRecord->elements) {
            if (std::unique_ptr<CMFCRibbonBaseElement> fresh = element->Clone()) panel->Add(fresh.release());
        }
    }
    HostRibbonBar->RecalcLayout();
}

void ActivateRibbonCategoryRecord(RibbonCategoryRecord* record) {
    CMFCRibbonCategory* category = FindOrAddRibbonCategory(nullptr, false);
    if (record == nullptr || category == nullptr) return;
    HostRibbonBar->SetActiveCategory(category);
    for (int i = category->GetPanelCount() - 1; i >= kFixedPanels; --i) {
        const DWORD_PTR data = category->GetPanel(i)->GetData();
        if (data == 0) continue;
        if (data == reinterpret_cast<DWORD_PTR>(record)) return;
        category->RemovePanel(i);
    }
    ShowRibbonCategoryRecord(record);
}

void ForgetModuleRibbonItems(AppF& app, const std::string& module) {
    std::vector<const RibbonCategoryRecord*> changed;
    for (const auto& category : app.ribbonItemLists) {
        auto& panels = category->panels;
        bool lost = false;
        for (const auto& panel : panels) {
            std::vector<RBElement*> gone;
            for (const auto& [element, maker] : panel->makers) {
                if (maker == module) gone.push_back(const_cast<RBElement*>(element));
            }
            if (gone.empty()) continue;
            lost = true;
            for (RBElement* element : panel->elements) {
                if (element->Kind() != RBElement::KindButton) continue;
                auto& items = static_cast<RButton*>(element)->subItems;
                std::erase_if(items, [&](RButton* item) {
                    return std::find(gone.begin(), gone.end(), static_cast<RBElement*>(item)) != gone.end();
                });
            }
            for (RBElement* element : gone)
                Forget(*panel, element);
        }
        if (!lost) continue;
        changed.push_back(category.get());
        std::erase_if(panels, [](const auto& panel) { return panel->owned.empty(); });
    }
    if (HostRibbonBar == nullptr) {
        std::erase_if(app.ribbonItemLists, [](const auto& category) { return category->panels.empty(); });
    }
    if (changed.empty()) return;
    if (CMFCRibbonCategory* shown = FindOrAddRibbonCategory(nullptr, false)) {
        // The ribbon holds clones of the forgotten elements, with the module's callbacks.
        for (int i = shown->GetPanelCount() - 1; i >= kFixedPanels; --i) {
            const auto* data = reinterpret_cast<const RibbonCategoryRecord*>(shown->GetPanel(i)->GetData());
            if (std::find(changed.begin(), changed.end(), data) != changed.end()) shown->RemovePanel(i);
        }
        HostRibbonBar->RecalcLayout();
    }
}

// ---- AppF's ribbon operations ----

RButton* AppF::AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                               const wchar_t* tooltip, const char* command, std::int32_t imageId) {
    sys::ThrowIfRegistrationLocked();
    if (category == nullptr) return nullptr;
    const auto [panelName, groupName] = SplitPanelText(panel);
    const bool pluginLoading = loadingModuleHandle != nullptr;

    // Where the button goes, and whose image strips it uses.
    CMFCRibbonPanel* destination = nullptr;
    CMFCRibbonCategory* imageCategory = nullptr;
    if (StartsWithColon(category) || !pluginLoading) {
        destination = FindOrAddRibbonPanel(StartsWithColon(category) ? category + 1 : category,
                                           panelName.c_str(), true);
        if (destination == nullptr) return nullptr;
        imageCategory = destination->GetParentCategory();
    } else {
        imageCategory = FindOrAddRibbonCategory(nullptr, false);
    }

    // The image.
    std::unique_ptr<Gdiplus::Bitmap> png;
    HBITMAP bitmap = nullptr;
    const char* commandText = command;
    if (pluginLoading && imageId != 0) {
        png = LoadPngResource(loadingModuleHandle, imageId, L"PNG");
        if (!png) {
            bitmap = static_cast<HBITMAP>(LoadImageW(loadingModuleHandle, MAKEINTRESOURCEW(imageId),
                                                     IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        }
    } else if (!pluginLoading && imageId == 0 && command != nullptr) {
        const auto* pair = reinterpret_cast<const CommandWithImage*>(command);
        commandText = pair->command;
        if (pair->imagePath != nullptr) {
            std::unique_ptr<Gdiplus::Bitmap> file(Gdiplus::Bitmap::FromFile(pair->imagePath));
            if (file && file->GetLastStatus() == Gdiplus::Ok) bitmap = ToBitmap(*file);
        }
    }

    std::unique_ptr<RButton> button;
    if (png)
        button = MakePngButton(*this, imageCategory, caption, commandText, *png);
    else if (bitmap != nullptr)
        button = std::make_unique<RButton>(this, caption, commandText, bitmap);
    else
        button = std::make_unique<RButton>(this, caption, commandText, -1, -1);
    button->SetTipText(tooltip);

    if (destination != nullptr) {
        RButton* placed = button.get();
        destination->Add(button.release());
        return placed;
    }

    RibbonPanelRecord* record = FindOrAddRibbonItemList(*this, category, panelName.c_str());
    if (groupName.empty()) return Keep(*record, std::move(button), true, loadingModuleName);
    RButton* group = FindGroupButton(*record, groupName);
    if (menuMode != 0) {
        // Flat groups: the items stand in the panel one after another and the group button
        // goes with the first of them.
        if (group != nullptr) Forget(*record, group);
        return Keep(*record, std::move(button), true, loadingModuleName);
    }
    if (group == nullptr) return nullptr;
    RButton* item = Keep(*record, std::move(button), false, loadingModuleName);
    group->subItems.push_back(item);
    return item;
}

RCheckBox* AppF::AddRibbonCheckBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                   const char* command) {
    sys::ThrowIfRegistrationLocked();
    if (category == nullptr) return nullptr;
    // A check box's command argument is the module's byte.
    auto* state = reinterpret_cast<std::uint8_t*>(const_cast<char*>(command));
    if (StartsWithColon(category)) {
        CMFCRibbonPanel* destination = FindOrAddRibbonPanel(category + 1, panel, true);
        if (destination == nullptr) return nullptr;
        auto box = std::make_unique<RCheckBox>(this, caption, state);
        RCheckBox* placed = box.get();
        destination->Add(box.release());
        return placed;
    }
    return Keep(*FindOrAddRibbonItemList(*this, category, panel),
                std::make_unique<RCheckBox>(this, caption, state), true, loadingModuleName);
}

RComboBox* AppF::AddRibbonComboBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                   const wchar_t* items, std::int32_t width, std::int32_t* selection) {
    sys::ThrowIfRegistrationLocked();
    if (category == nullptr) return nullptr;
    if (StartsWithColon(category)) {
        CMFCRibbonPanel* destination = FindOrAddRibbonPanel(category + 1, panel, true);
        if (destination == nullptr) return nullptr;
        auto box = std::make_unique<RComboBox>(this, caption, items, width, selection);
        RComboBox* placed = box.get();
        destination->Add(box.release());
        return placed;
    }
    return Keep(*FindOrAddRibbonItemList(*this, category, panel),
                std::make_unique<RComboBox>(this, caption, items, width, selection), true,
                loadingModuleName);
}

void* AppF::AddRibbonSeparator(const wchar_t* category, const wchar_t* panel) {
    sys::ThrowIfRegistrationLocked();
    if (category == nullptr) return nullptr;
    if (loadingModuleHandle != nullptr && !StartsWithColon(category)) {
        RSeparator* separator =
            Keep(*FindOrAddRibbonItemList(*this, category, panel), std::make_unique<RSeparator>(), true,
                 loadingModuleName);
        return static_cast<CMFCRibbonBaseElement*>(separator);
    }
    CMFCRibbonPanel* destination =
        FindOrAddRibbonPanel(StartsWithColon(category) ? category + 1 : category, panel, true);
    if (destination == nullptr) return nullptr;
    auto separator = std::make_unique<CMFCRibbonSeparator>(FALSE);
    CMFCRibbonSeparator* placed = separator.get();
    destination->Add(separator.release());
    return static_cast<CMFCRibbonBaseElement*>(placed);
}
