// Rows of the module's settings pages. A row id alone fixes a row's label, its choices, how
// its text is parsed and shown, and which setting it is written back to, so one family of
// row classes serves the beam, foundation and roof-slab pages alike. A row keeps a copy of
// its setting's value and never points at the settings it edits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/ui/propgrid/property_grid.h"

namespace korvath {

class CommonNode : public ui::PropertyGrid::Property {
public:
    // Bits 0..2: what the grid offers (1 text box, 2 drop-down, 4 "..." button).
    static constexpr std::uint8_t kEditMask = 7;
    // Set on table rows only; the grid does not read it.
    static constexpr std::uint8_t kTableRow = 8;
    // The page edits the row with an editor of its own (sketch, picture or table view).
    static constexpr std::uint8_t kClickEdit = 0x10;

    explicit CommonNode(int id = 0);
    virtual ~CommonNode();
    CommonNode(const CommonNode&) = delete;
    CommonNode& operator=(const CommonNode&) = delete;

    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override;
    void FillList(ui::ListBox* list) override;
    int GetDisplayText(wchar_t* buffer) override;

    virtual int FormatValue(wchar_t* buffer);
    virtual void ShowDetail() {}
    // Write-back of the row into its setting; `target` is the setting the page hands the
    // row for its id, `kind` which settings it belongs to. No row class writes here: the
    // settings are written from the row by StoreRowToSettings (settings_row_store.h), which
    // binds ids to typed fields instead of untyped targets.
    virtual void StoreTo(void* target, int kind);
    virtual bool ParseValue(const wchar_t* text);
    virtual int GetEmptyText(wchar_t* buffer);
    virtual int GetCodeText(int value, wchar_t* buffer);

    int id() const { return id_; }
    std::uint8_t flags() const { return flags_; }
    // Table rows show their table in the page's table grid instead of a picture.
    bool IsTableRow() const { return (flags_ & kTableRow) != 0; }
    const std::vector<std::wstring>& choices() const { return choices_; }
    // The texts FillList offers, in order (the empty text first when there is one).
    std::vector<std::wstring> ListTexts();

    // The label of a row id; empty for ids without one.
    static const wchar_t* LabelOf(int id);
    // Rows that have no value of their own and show "点击编辑".
    static bool IsClickEditId(int id);

protected:
    int id_ = 0;
    std::uint8_t flags_ = 0;
    std::vector<std::wstring> choices_;
};

bool IsClickEditRow(const CommonNode& row);

// The row that a property grid's row event hands on (as void*) as the node it is: every row
// of these pages is one. GridEventEditorRow answers it only when the page edits it with an
// editor of its own, else null.
inline CommonNode* GridEventRow(void* row)
{
    return static_cast<CommonNode*>(static_cast<ui::PropertyGrid::Property*>(row));
}
inline CommonNode* GridEventEditorRow(void* row)
{
    CommonNode* node = GridEventRow(row);
    return node != nullptr && IsClickEditRow(*node) ? node : nullptr;
}

} // namespace korvath
