// Form_CunMoBan: the dialog "保存模板" of the secondary wall's editing form, which saves the
// bar rows the form shows as a named ".zqmb" template of the project (墙\ErCi). The list shows
// the templates there; a name taken from it, or one differing only in letter case or by the
// extension, asks before it replaces the file. An empty name or one with "/", "\" or ".." is
// refused, and a save that fails says so; in either case the dialog stays open.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {

class ErCiXYJ;

// The template's base name as typed, without a final ".zqmb" (in any case); empty when the
// name is refused: nothing left, or a path separator or ".." in it.
std::wstring TemplateBaseName(const std::wstring& typed);
// The listed name the base name would replace (compared regardless of case), or null.
const std::wstring* ReplacedTemplate(const std::wstring& base, const std::vector<std::wstring>& names);

class Form_CunMoBan final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

    // The rows in canvas order; the name box starts with the edited wall's name.
    Form_CunMoBan(std::vector<const ErCiXYJ*> rows, const std::wstring& wallName);
    ~Form_CunMoBan() override;

    void OnLoad() override;
    void OnNameSelected(ui::Control* sender, void* args);
    void OnSaveClick(ui::Control* sender, void* args);

    // Where the dialog's questions and messages go (the message box unless a test says).
    static MessageFunction& Messages();

    std::vector<std::wstring> names; // the listed templates' base names
    ui::Label nameLabel;
    ui::Button saveButton;
    ui::TextBox nameText;
    ui::ListBox nameList;
    std::wstring savedPath; // the file written, once saved

private:
    void FillList();

    std::vector<const ErCiXYJ*> rows_;
};

} // namespace durvane
