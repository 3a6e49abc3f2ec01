// RibbonResourceLoader: the ribbon definition's elements, made into categories, panels and
// elements of a bar.
#include "platform/afx/ribbon_resource_loader.h"

#include <map>
#include <mutex>

#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_button.h"
#include "platform/afx/win_app.h"
#include "platform/windows.h"

namespace {

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::wstring, RibbonResourceLoader::ElementFactory>& Factories() {
    static std::map<std::wstring, RibbonResourceLoader::ElementFactory> factories;
    return factories;
}

SIZE ImageSize(const RibbonXmlNode& node, const wchar_t* name, int fallback) {
    int size = node.IntAttribute(name, fallback);
    if (size < 1 || size > 256) size = fallback;
    return SIZE{size, size};
}

CMFCRibbonBaseElement* MakeElement(const RibbonXmlNode& node, int depth);

CMFCRibbonButton* MakeButton(const RibbonXmlNode& node, int depth) {
    auto button = std::make_unique<CMFCRibbonButton>(node.UIntAttribute(L"id", 0), node.Attribute(L"text").c_str(),
                                                     node.IntAttribute(L"small_image", -1),
                                                     node.IntAttribute(L"large_image", -1));
    RibbonResourceLoader::ApplyCommonAttributes(*button, node);
    button->SetAlwaysLargeImage(node.BoolAttribute(L"always_large", false));
    // Sub-items: a drop-down of one level below the button's (deeper ones are not shown).
    if (depth < 2)
        for (const auto& child : node.Children())
            if (CMFCRibbonBaseElement* sub = MakeElement(*child, depth + 1)) button->AddSubItem(sub);
    button->SetDefaultCommand(node.BoolAttribute(L"default_command", true));
    return button.release();
}

CMFCRibbonBaseElement* MakeElement(const RibbonXmlNode& node, int depth) {
    if (node.Name() == L"button") return MakeButton(node, depth);
    RibbonResourceLoader::ElementFactory factory;
    {
        std::lock_guard<std::mutex> guard(FactoryLock());
        auto it = Factories().find(node.Name());
        if (it != Factories().end()) factory = it->second;
    }
    return factory ? factory(node) : nullptr;
}

void BuildPanel(CMFCRibbonPanel& panel, const RibbonXmlNode& node) {
    for (const auto& child : node.Children())
        if (CMFCRibbonBaseElement* elem = MakeElement(*child, 0)) panel.Add(elem);
}

void BuildMainCategory(CMFCRibbonBar& bar, const RibbonXmlNode& node) {
    CMFCRibbonMainPanel* panel = bar.AddMainCategory(
        node.Attribute(L"name").c_str(), node.UIntAttribute(L"small_images", 0), node.UIntAttribute(L"large_images", 0),
        ImageSize(node, L"small_size", 16), ImageSize(node, L"large_size", 32));
    for (const auto& child : node.Children()) {
        if (child->Name() == L"recent_files") {
            panel->AddRecentFilesList(child->Attribute(L"label").c_str(), child->IntAttribute(L"width", 300));
        } else if (child->Name() == L"bottom_button") {
            auto* button = new CMFCRibbonMainPanelButton(child->UIntAttribute(L"id", 0),
                                                         child->Attribute(L"text").c_str(),
                                                         child->IntAttribute(L"small_image", -1));
            RibbonResourceLoader::ApplyCommonAttributes(*button, *child);
            panel->AddToBottom(button);
        } else if (CMFCRibbonBaseElement* elem = MakeElement(*child, 0)) {
            panel->Add(elem);
        }
    }
}

void BuildCategory(CMFCRibbonBar& bar, const RibbonXmlNode& node) {
    CMFCRibbonCategory* category = bar.AddCategory(
        node.Attribute(L"name").c_str(), node.UIntAttribute(L"small_images", 0), node.UIntAttribute(L"large_images", 0),
        ImageSize(node, L"small_size", 16), ImageSize(node, L"large_size", 32));
    category->SetKeys(node.Attribute(L"keys").c_str());
    for (const auto& child : node.Children()) {
        if (child->Name() != L"panel") continue;
        CMFCRibbonPanel* panel = category->AddPanel(child->Attribute(L"name").c_str());
        panel->SetKeys(child->Attribute(L"keys").c_str());
        BuildPanel(*panel, *child);
    }
}

void BuildTabs(CMFCRibbonBar& bar, const RibbonXmlNode& node) {
    // The tab elements' strips: their own, or the main category's.
    std::shared_ptr<CImageList> small, large;
    if (CMFCRibbonCategory* main = bar.GetMainCategory()) small = main->GetSmallImages(), large = main->GetLargeImages();
    const UINT smallId = node.UIntAttribute(L"small_images", 0);
    const UINT largeId = node.UIntAttribute(L"large_images", 0);
    if (smallId || largeId) {
        // A category that is never shown holds the strips while it loads them.
        CMFCRibbonCategory strips(L"", smallId, largeId, ImageSize(node, L"small_size", 16),
                                  ImageSize(node, L"large_size", 32));
        small = strips.GetSmallImages();
        large = strips.GetLargeImages();
    }
    for (const auto& child : node.Children()) {
        CMFCRibbonBaseElement* elem = MakeElement(*child, 0);
        if (!elem) continue;
        if (auto* button = dynamic_cast<CMFCRibbonButton*>(elem)) button->SetImageLists(small, large);
        bar.AddToTabs(elem);
    }
}

} // namespace

void RibbonResourceLoader::ApplyCommonAttributes(CMFCRibbonBaseElement& element, const RibbonXmlNode& node) {
    element.SetID(node.UIntAttribute(L"id", element.GetID()));
    if (node.HasAttribute(L"text")) element.SetText(node.Attribute(L"text").c_str());
    element.SetKeys(node.Attribute(L"keys").c_str(), node.Attribute(L"menu_keys").c_str());
    if (node.HasAttribute(L"tooltip")) element.SetToolTipText(node.Attribute(L"tooltip").c_str());
    if (node.HasAttribute(L"description")) element.SetDescription(node.Attribute(L"description").c_str());
}

void RibbonResourceLoader::RegisterElementKind(const std::wstring& name, ElementFactory factory) {
    std::lock_guard<std::mutex> guard(FactoryLock());
    Factories()[name] = std::move(factory);
}

BOOL RibbonResourceLoader::LoadFromResource(CMFCRibbonBar& bar, UINT uiXMLResID, LPCWSTR lpszResType,
                                            HINSTANCE hInstance) {
    HMODULE module = hInstance ? hInstance : AfxGetResourceHandle();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(uiXMLResID), lpszResType ? lpszResType : RT_RIBBON);
    if (!found) return FALSE;
    HGLOBAL data = LoadResource(module, found);
    const auto* bytes = static_cast<const char*>(LockResource(data));
    const DWORD size = SizeofResource(module, found);
    if (!bytes || size == 0) return FALSE;
    return LoadFromBuffer(bar, std::string(bytes, size));
}

BOOL RibbonResourceLoader::LoadFromBuffer(CMFCRibbonBar& bar, const std::string& xml) {
    bool complete = false;
    std::unique_ptr<RibbonXmlNode> root = RibbonXmlNode::Parse(xml, &complete);
    if (!root || root->Name() != L"ribbon") return FALSE;

    // What was there before goes: the definition describes the whole bar.
    while (bar.GetCategoryCount() > 1) bar.RemoveCategory(bar.GetCategoryCount() - 1);
    bar.RemoveAllFromTabs();
    bar.SetQuickAccessCommands({}, FALSE);
    bar.AddMainCategory(L"", 0, 0);

    const RibbonXmlNode* quickAccess = nullptr;
    for (const auto& child : root->Children()) {
        const std::wstring& name = child->Name();
        if (name == L"application_button") {
            auto button = std::make_unique<CMFCRibbonApplicationButton>();
            button->SetImage(child->UIntAttribute(L"image", 0));
            button->SetKeys(child->Attribute(L"keys").c_str());
            bar.SetApplicationButton(std::move(button));
        } else if (name == L"main_category") {
            BuildMainCategory(bar, *child);
        } else if (name == L"category") {
            BuildCategory(bar, *child);
        } else if (name == L"tabs") {
            BuildTabs(bar, *child);
        } else if (name == L"quick_access") {
            quickAccess = child.get();
        }
    }
    // The quick-access buttons copy elements, so they come when every element exists.
    if (quickAccess) {
        std::vector<UINT> ids;
        for (const auto& item : quickAccess->Children())
            if (item->Name() == L"item" && item->UIntAttribute(L"id", 0) != 0) ids.push_back(item->UIntAttribute(L"id", 0));
        bar.SetQuickAccessCommands(ids, FALSE);
    }
    if (bar.GetCategoryCount() > 1) bar.SetActiveCategory(bar.GetCategory(1));
    if (bar.GetSafeHwnd()) bar.RecalcLayout();
    return complete ? TRUE : FALSE;
}
