// A small detail editor for the tests: a library of entries in a vector, the detail tree on
// the left and the editor canvas filling the rest.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/templates/library_drawings.h"

namespace pellimor::testing {

// Gives the tests a working detail editor whose state they can read and set directly. The library
// vector owns the entries, and each tree item carries its entry's pointer as data, which is how a
// removal finds the entry to free. The public flags and the template folder choose the variant to
// imitate, and the bar dots reported by the editor are logged in order.
class TestDaYangForm final : public Form_DaYang {
public:
    TestDaYangForm() {
        SetText(L"大样测试");
        SetStartPosition(0);
        SetBounds(40, 40, 760, 520);
        AddChild(&detailTree);
        AddChild(&drawingPanel);
    }

    void OnSize(int width, int height) override {
        // The base goes first, so the bounds set here are the ones that stay.
        Form_DaYang::OnSize(width, height);
        detailTree.SetBounds(0, 0, kTreeWidth, height);
        // A width of 500 leaves 360 for the canvas; a width of 100 gives 0 and not a negative
        // size.
        drawingPanel.SetBounds(kTreeWidth, 0, width > kTreeWidth ? width - kTreeWidth : 0, height);
    }

    void AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) override {
        // Only an entry added to the library is owned here; otherwise it stays with the caller.
        if (addToLibrary) library.emplace_back(entry);
        if (!names.contains(entry)) names[entry] = entry->drawing->name;
        HTREEITEM item = detailTree.InsertItem(nullptr, names[entry].c_str(), -1, -1, entry);
        if (select) detailTree.SelectItem(item);
    }
    void RemoveEntryItem(HTREEITEM item) override {
        auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(item));
        // Cleared before the entry it may point to is freed below.
        currentEntry = nullptr;
        std::erase_if(library, [entry](const auto& held) { return held.get() == entry; });
        detailTree.DeleteItem(item);
        if (library.empty()) editorCanvas.Clear();
    }
    void RemoveAllEntries() override {
        library.clear();
        editorCanvas.Clear();
    }
    std::unique_ptr<DaYang> NewDetail() override {
        if (columnDetails) return std::make_unique<ZhuDaYang>();
        return std::make_unique<DaYang>();
    }
    void ResetView(bool close) override {
        detailTree.Clear();
        currentEntry = nullptr;
        if (close) {
            rememberedWidth = rememberedHeight = -1;
            CloseWithResult(1);
        }
    }

    // Null is logged too, so a test can see the selection being dropped.
    void ShowSelectedBarDot(const DianJin_TuY* dot) override { shownDots.push_back(dot); }
    // A folder of the test's own in place of the one beside the program.
    std::wstring TemplateFolderPath() const override {
        return templateFolder.empty() ? Form_DaYang::TemplateFolderPath() : templateFolder;
    }
    bool IsSingleDetailEditor() const override { return singleDetail; }

    void Select(const DataBase_DaYang* entry) {
        detailTree.SelectItem(FindTreeItem(entry));
    }

    static constexpr int kTreeWidth = 140;
    std::vector<std::unique_ptr<DataBase_DaYang>> library;
    std::map<const DataBase_DaYang*, std::wstring> names;
    std::vector<const DianJin_TuY*> shownDots;
    bool singleDetail = false;
    bool columnDetails = false; // new details are column details
    std::wstring templateFolder; // with its last separator
};

} // namespace pellimor::testing
