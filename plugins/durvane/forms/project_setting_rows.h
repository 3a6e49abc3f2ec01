// The rows of the project's wall-settings page: 立筋, 水平筋, 其他 and 颜色, each value row
// editing the page's working record; and the display-options table (排布图显示) beside them.
#pragma once

#include <cstdint>

#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace durvane {

enum ProjectSettingGroup : int { kGroupLiJin = 0, kGroupSpJin = 1, kGroupQiTa = 2, kGroupColor = 3 };

class ProjectSettingValue final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override;
    void FillList(ui::ListBox* list) override;
    int GetChildCount() override { return 0; }
    ui::PropertyGrid::Property* GetChild(int) override { return nullptr; }
    // Colour rows: the value cell filled with the colour.
    void PaintValue(HDC dc, const RECT* rect) override;
    // The colour a colour row edits (null for the other rows).
    std::uint32_t* Colour() const;

    int group = kGroupLiJin;
    int index = 0;
    QiangSetting* working = nullptr;
};

// A category of value rows, expanded at first.
class ProjectSettingCategory final : public ui::PropertyGrid::Property {
public:
    static constexpr int kMaxRows = 9;
    ProjectSettingCategory(const wchar_t* caption, int group, int count);
    int GetName(wchar_t* buffer) override { return PutText(buffer, caption_); }
    int GetChildCount() override { return count_; }
    ui::PropertyGrid::Property* GetChild(int i) override {
        return i >= 0 && i < count_ ? &rows_[i] : nullptr;
    }
    bool IsCollapsed() override { return false; }
    void Bind(QiangSetting* record);
    ProjectSettingValue& Row(int i) { return rows_[i]; }

private:
    const wchar_t* caption_;
    int count_;
    ProjectSettingValue rows_[kMaxRows];
};

// The six display options: 显示, 仅选中时显示 (rows 0-4) or 不显示 (row 5).
class Document_XSBiao final : public ui::DataGridView::Document {
public:
    int GetColumnCount() override { return 2; }
    int GetRowCount() override { return 6; }
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    int GetCellKind(int column, int row) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellTextFormat(int column, int row) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;

    std::int32_t* options = nullptr; // the working record's six values
    int widths[2] = {100, 200};
};

// The schematic values of the page (kinds 1 to 4, resources 105, 106, 112 and 139), read and
// set by item id; a set text that does not evaluate (d, LaE, true and h all 1) or is longer than
// 19 bytes in the 8-bit form changes nothing. The three whole numbers (接头间距, 基础底保护层,
// 墙顶保护层) are read as the page's integer rows are, a refusal said in a message box.
int ProjectSchematicValue(const QiangSetting& record, int kind, std::uint16_t id, wchar_t* buffer);
bool SetProjectSchematicValue(QiangSetting& record, int kind, std::uint16_t id, const wchar_t* text);

} // namespace durvane
