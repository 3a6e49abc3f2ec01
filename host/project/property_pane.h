// The docking pane "属性表": the properties of the members selected in the view on page
// "属性", merged over the selection (a row shows only when every member reports it alike,
// and "*多种*" when their values differ) and edited for all of them in one transaction; and
// on page "构件" the current floor's members by kind and label, where clicking a label
// selects its members (Ctrl adds or removes, Shift takes a range).
//
// The pane is the host's sys::EntityPropertyList: the entities report their rows into it
// while ShowEntities asks them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/project/color_tree_view.h"
#include "host/project/member_tree.h"
#include "platform/afx/afxwinappex.h"
#include "platform/afx/property_grid_ctrl.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace sys {
class Entity;
class InDatabase;
} // namespace sys

class PropertyPane : public CDockablePane, public sys::EntityPropertyList {
public:
    // Control ids of the pane's children.
    static constexpr UINT kTabId = 1;
    static constexpr UINT kGridId = 2;
    static constexpr UINT kTreeId = 3;

    // One distinct property of the first listed entity.
    struct PropertyRecord {
        std::wstring category; // empty: no category
        std::wstring name;
        sys::Variant value; // the first entity's
        std::wstring description;
        std::wstring choices;
        bool differs = false; // another entity reported a different value
        int count = 1;        // entities that reported it compatibly
    };

    PropertyPane() = default;
    ~PropertyPane() override;

    // n > 0: lists the n entities (null ones are left out); n = 0: clears the grid, deletes
    // the member tree's items and its highlight; n < 0: clears the grid and the highlight.
    void ShowEntities(sys::Entity* const* entities, int n);
    // Back to page "属性" with an empty member tree (a project was opened or created).
    void ResetToProperties();
    // The database's change bits: members added, erased or modified empty the member tree,
    // which is built again at once while it shows.
    void OnDatabaseChanged(std::uint32_t changeBits);

    // sys::EntityPropertyList
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value,
             const wchar_t* description, const wchar_t* choices) override;

    // The member tree: built from the current floor when it holds no items.
    void BuildMemberTree();
    void OnMemberClick(HTREEITEM item);
    void SelectMemberRange(HTREEITEM item);
    // Pure red for a highlighted group, else the tree's own colour.
    COLORREF MemberColour(ColorTreeView* tree, HTREEITEM item);

    CMFCPropertyGridCtrl& Grid() { return grid_; }
    ColorTreeView& Tree() { return tree_; }
    HWND TabControl() const { return tab_.GetSafeHwnd(); }
    const std::vector<PropertyRecord>& Records() const { return records_; }
    const MemberCategories& Categories() const { return categories_; }
    const std::vector<MemberGroup*>& MemberSelection() const { return selection_; }
    HTREEITEM Anchor() const { return anchor_; }

    void AdjustLayout() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The grid row of a record that every entity reported.
    std::unique_ptr<CMFCPropertyGridProperty> MakeRow(const PropertyRecord& record) const;
    CMFCPropertyGridProperty* FindOrAddCategory(const std::wstring& category);
    // Asks each entity for its rows, gathering them into records_.
    void ListEntities(sys::Entity* const* entities, int n);
    // Every row but `edited` shows again what the listed members hold; rows they no longer
    // report alike keep what they show.
    void ShowHeldValues(sys::InDatabase& database, const CMFCPropertyGridProperty* edited);
    void ShowHeldValue(CMFCPropertyGridProperty* row, const std::wstring& category,
                       const CMFCPropertyGridProperty* edited);
    // The row shows the value (a colour row its colour) and takes it as its reference.
    void ShowAndKeep(CMFCPropertyGridProperty& row, const sys::Variant& value);
    int CurrentTab() const;
    void ShowPage(int tab, bool show);
    void ClearHighlight();
    void ClearMemberData();
    void DeleteTreeItems();
    void ClearList();

    HFONT tabFont_ = nullptr;
    CWnd tab_;
    CMFCPropertyGridCtrl grid_;
    ColorTreeView tree_;
    HFONT gridFont_ = nullptr;
    std::vector<sys::Entity*> entities_;
    // The listed entities' handles: edits reach the entities through the database by these,
    // never through the pointers, which a later change may have freed.
    std::vector<std::uint64_t> handles_;
    std::vector<PropertyRecord> records_;
    MemberCategories categories_;
    std::vector<MemberGroup*> selection_;
    HTREEITEM anchor_ = nullptr;
};
