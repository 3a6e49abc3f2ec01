// The template pop-up of Form_DaYang: the template tree beside a preview drawing, filled from
// the template files of the window's folder, and the saving of a template.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/forms/clicked_tool_item.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

namespace {

constexpr int kPopupWidth = 400;
constexpr int kPopupHeight = 300;
constexpr int kTemplateImage = 1;

// The folder of the running program, with its last separator.
std::wstring ProgramFolder() {
    std::vector<wchar_t> path(4096, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring program(path.data(), length);
    const std::size_t cut = program.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : program.substr(0, cut + 1);
}

} // namespace

std::wstring Form_DaYang::TemplateFolderPath() const {
    return ProgramFolder() + L"Moulds\\" + TemplateFolder();
}

void Form_DaYang::AddBuiltInTemplates() {}

void Form_DaYang::AddTemplate(std::unique_ptr<DaYang> detail, const std::wstring& name) {
    if (detail == nullptr) return;
    if (templateTree.Hwnd() != nullptr)
        templateTree.InsertItem(nullptr, name.c_str(), kTemplateImage, kTemplateImage, detail.get());
    templateCache.push_back({std::move(detail), name});
}

void Form_DaYang::ListTemplateFiles(std::vector<std::wstring>& out) const {
    const std::vector<std::wstring> paths = DetailTemplateFolder(TemplateFolderPath()).ListTemplateFiles();
    out.insert(out.end(), paths.begin(), paths.end());
}

void Form_DaYang::LoadTemplates() {
    std::vector<std::wstring> messages;
    std::vector<DetailTemplateFolder::Template> read =
        DetailTemplateFolder(TemplateFolderPath()).LoadTemplates([this] { return NewDetail(); }, messages);
    for (DetailTemplateFolder::Template& t : read) AddTemplate(std::move(t.detail), t.name);
    for (const std::wstring& message : messages) Messages()(Hwnd(), message.c_str(), L"模板", MB_OK | MB_ICONWARNING);
}

bool Form_DaYang::SaveTemplate(const std::wstring& fileName) {
    auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(detailTree.GetSelectedItem()));
    if (entry == nullptr || entry->drawing == nullptr) return false;
    if (entry == currentEntry) SaveCurrentDetail();
    const bool saved = DetailTemplateFolder(TemplateFolderPath()).SaveTemplate(*entry->drawing, fileName);
    // The next pop-up reads the folder again.
    templateCache.clear();
    if (!saved) {
        const std::wstring text = L"模板“" + fileName + L"”保存失败";
        Messages()(Hwnd(), text.c_str(), L"保存", MB_OK | MB_ICONWARNING);
    }
    return saved;
}

void Form_DaYang::ShowTemplatePopup(ui::Control* sender, void* args) {
    templateTree.lastHovered = nullptr;
    if (templatePopup.Hwnd() != nullptr && IsWindowVisible(templatePopup.Hwnd())) return;
    if (templateTree.owner == nullptr) {
        templateTree.owner = this;
        templateTree.SetItemHeightScale(1.6f);
        templateTree.SelectionChanged = ui::MakeEventHandler(this, &Form_DaYang::OnTemplateChosen);
        templateSplit.SetBounds(0, 0, kPopupWidth, kPopupHeight);
        templateSplit.SetSplitPercent(25);
        templateSplit.SetOrientation(1);
        templateSplit.AddChild(&templateTree);
        templateSplit.AddChild(&previewPanel);
        templatePopup.Load = ui::MakeEventHandler(this, &Form_DaYang::OnTemplatePopupLoad);
        templatePopup.AddChild(&templateSplit);
    }
    const POINT at = BelowClickedToolItem(sender, args);
    templatePopup.ShowAt(sender, at.x, at.y, kPopupWidth, kPopupHeight);
}

void Form_DaYang::OnTemplatePopupLoad(ui::Control*, void*) {
    // The panel's window is new with every pop-up: the drawing follows it (the old one was
    // detached when its window went).
    if (previewCanvas.Window() == nullptr && previewPanel.Hwnd() != nullptr) previewCanvas.Attach(previewPanel.Hwnd(), 3);
    if (templateCache.empty()) {
        AddBuiltInTemplates();
        LoadTemplates();
        return;
    }
    for (const DetailTemplateFolder::Template& t : templateCache)
        templateTree.InsertItem(nullptr, t.name.c_str(), kTemplateImage, kTemplateImage, t.detail.get());
}

void Form_DaYang::PreviewTemplate(DaYang* detail) {
    if (detail == nullptr) return;
    LoadDaYangShapes(previewCanvas, detail);
    if (previewCanvas.Window() != nullptr) previewCanvas.ZoomExtents();
}

void Form_DaYang::OnTemplateChosen(ui::Control*, void*) {
    HTREEITEM item = templateTree.GetSelectedItem();
    if (item == nullptr) return;
    auto* detail = static_cast<DaYang*>(templateTree.GetItemData(item));
    if (detail == nullptr) return;
    std::unique_ptr<DaYang> copy = CopyOf(*detail);
    if (copy == nullptr) return;
    // A column detail added from a template applies to the current floor.
    if (detailTree.libraryKind == 0)
        if (auto* column = dynamic_cast<ZhuDaYang*>(copy.get())) {
            sys::Database* database = OpenDatabase();
            int storey = 0, bottom = 0;
            if (database != nullptr && GetFloorInfo(database->CurrentFloorId(), nullptr, &storey, &bottom)) {
                column->bottomElevation = bottom;
                column->topElevation = bottom + storey;
            }
        }
    auto entry = std::make_unique<DataBase_DaYang>(std::move(copy));
    AddEntry(entry.release(), true, true);
    if (templatePopup.Hwnd() != nullptr) templatePopup.CloseWithResult(1);
}

} // namespace pellimor
