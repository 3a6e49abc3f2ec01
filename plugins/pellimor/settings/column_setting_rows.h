// The rows of the project column settings page ("柱"): per group ("柱筋", "箍筋", "其他",
// "颜色") the name, the edit mode, the choices, the value text shown and how a typed or chosen
// text is applied to a working ColumnProjectSettings. The page's property rows answer through
// these; they hold no state of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellimor {

struct ColumnProjectSettings;
struct RenFangSettings;

enum ColumnSettingGroup : int { kBarGroup = 0, kStirrupGroup = 1, kOtherGroup = 2, kColourGroup = 3 };

// Edit modes of the property grid: 0 read-only, 1 text, 2 list, 3 list and text, 4 "..." button.
struct ColumnSettingRow {
    const wchar_t* name = L"";
    int editMode = 0;
    std::vector<const wchar_t*> choices;
};

const wchar_t* ColumnSettingGroupName(int group);
// 9, 15, 4 and 5; 0 for another group.
int ColumnSettingRowCount(int group);
ColumnSettingRow ColumnSettingRowOf(int group, int row);

// The value text, cut to the row's length (19 characters, 29 for "内箍取整模数" and
// "圆形箍筋电焊长度", 39 for "圆形箍筋" and "圆形箍筋接头"); the colour rows show none.
std::wstring ColumnSettingValue(const ColumnProjectSettings& settings, int group, int row);
// Applies the text; a text that matches no choice leaves a choice field unchanged. A number
// row reads its text by the rule for typed numbers: a text refused is named in a message box
// titled with the row, the field kept, and gives false. True for every other edit of an
// editable row, false for the read-only ones (and rows that do not exist).
bool ApplyColumnSettingValue(ColumnProjectSettings& settings, int group, int row, const std::wstring& text);

// The stored colour of colour rows 0 to 3 (a colour reference, red in the lowest byte), for
// the row's painted cell and its colour dialog; null for other rows.
std::uint32_t* ColumnSettingColour(ColumnProjectSettings& settings, int row);

// The schematics of the page's rows: the drawing's resource and its value kind, by the
// selected row's name; "插筋弯钩伸至" and "柱帽水平筋" follow their stored choice. Resource 0:
// no drawing (the canvas is emptied); a negative resource: the stirrup-count grid instead.
struct ColumnSchematic {
    int resource = 0;
    int kind = 0;
};
ColumnSchematic ColumnSchematicOfRow(const ColumnProjectSettings& settings, const std::wstring& rowName);

// The text of a value of the drawing (magenta TEXT with the ID); empty for an unknown one.
std::wstring ColumnSchematicValue(const ColumnProjectSettings& settings, const RenFangSettings& covers, int kind,
                                  int id);
// A typed value: a text field takes it as typed, refused (false) when it is longer than 19
// bytes in code page 936 or does not evaluate as a length with H, d and LaE at 1; a number
// field reads it by the rule for typed numbers, a text refused named in a message box.
bool SetColumnSchematicValue(ColumnProjectSettings& settings, RenFangSettings& covers, int kind, int id,
                             const std::wstring& text);

} // namespace pellimor
