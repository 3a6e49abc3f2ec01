// The tables that the project settings page shows beside its rule rows, one at a time: the
// standard anchorage factors of the selected member family, the custom anchorage rows, the
// stock lengths, the joint types and the concrete grades of every floor. They keep no data
// of their own: they read and write the page's rows, and the floor concrete table writes
// the floor records at once. Each column reads a typed or chosen text its own way; a text it
// rejects changes nothing, without a word, and the grid shows the stored value again.
#pragma once

#include <cstdint>

#include "host/frame/p_setting.h"
#include "tolvek/ui/grid/data_grid_document.h"

// Shared by the five tables: rows 30 high, row headers numbered from 1, texts centred.
class SettingsTableBase : public ui::DataGridView::Document {
public:
    int GetRowHeight(int row) override;
    int GetCellTextFormat(int column, int row) override;

protected:
    // Writes the row header's number; false for a row that is no row header.
    static bool RowHeaderText(int column, int row, wchar_t* buffer, int* length);
    static int Put(wchar_t* buffer, const wchar_t* text);
    ~SettingsTableBase() = default;
};

class PSetting::SettingForm::MaoGu_Document final : public SettingsTableBase {
public:
    explicit MaoGu_Document(SettingForm* form) : form_(form) {}
    int GetColumnCount() override { return 3; }
    int GetRowCount() override { return 6; }
    int GetColumnWidth(int column) override;
    int GetCellKind(int, int) override { return -1; }
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;

    // The factor shown for a steel grade (1 to 4) and the d > 25 flag: what the document's
    // anchorage query answers for the selected family's concrete grade and the page's
    // seismic grade; 0 without a document.
    int Factor(int steel, bool large);

private:
    SettingForm* form_;
};

class PSetting::SettingForm::UseLae_Document final : public SettingsTableBase {
public:
    explicit UseLae_Document(SettingForm* form) : form_(form) {}
    int GetColumnCount() override { return 5; }
    int GetRowCount() override;
    int GetColumnWidth(int column) override { return column < 0 ? 40 : 80; }
    int GetCellKind(int column, int row) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;

private:
    SettingForm* form_;
};

class PSetting::SettingForm::YuanCai_Document final : public SettingsTableBase {
public:
    explicit YuanCai_Document(SettingForm* form) : form_(form) {}
    int GetColumnCount() override { return 2; }
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetCellKind(int, int) override { return 1; }
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellFont(int column, int row) override { return column == 0 && row >= 0 ? 1 : 0; }

private:
    SettingForm* form_;
};

class PSetting::SettingForm::JoinType_Document final : public SettingsTableBase {
public:
    explicit JoinType_Document(SettingForm* form) : form_(form) {}
    int GetColumnCount() override { return 5; }
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetCellKind(int column, int) override { return column == 0 ? 1 : -4; }
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;
    int GetCellFont(int column, int row) override { return column == 0 && row >= 0 ? 1 : 0; }

private:
    SettingForm* form_;
};

class PSetting::SettingForm::Tong_Document final : public SettingsTableBase {
public:
    explicit Tong_Document(SettingForm* form) : form_(form) {}
    int GetColumnCount() override { return 6; }
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetCellKind(int column, int) override { return column == 0 ? -1 : -4; }
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;

    // The floor shown in a row (top floor first), or null.
    sys::InBlockTable* FloorAt(int row);

private:
    SettingForm* form_;
};

// The text of a joint code: 0 搭接, 1 套筒, 2 正反套, 3 对焊, 4 单面焊, 5 双面焊, others 搭接.
const wchar_t* JoinTypeText(int code);
// The joint code of a chosen text; any other text 0 (搭接).
int SetJoinTypeByte(const wchar_t* text);
