// Form_CunMoBan: the dialog "保存模板" of a section-detail editor. It lists the template files
// of the window's template folder; "保存" gives the typed name the extension ".dat" unless it
// ends with it (a name merely holding ".dat", say "a.data", would be saved where the list of
// templates, which shows "*.dat" files, never finds it), asks before replacing a listed file,
// hands the name to the window's SaveTemplate (which refuses a name that would leave the folder
// and tells a failed save) and closes.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace pellimor {

class Form_DaYang;

// The file name a typed template name is saved under: ".dat" added when it does not end so.
std::wstring TemplateFileName(const std::wstring& typed);

class Form_CunMoBan final : public ui::Form {
public:
    // How the dialog is shown over its owner (modally unless a test says).
    using ShowFunction = void (*)(Form_CunMoBan& dialog, HWND owner);
    static ShowFunction& Show();

    explicit Form_CunMoBan(Form_DaYang& window);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnNameSelected(ui::Control* sender, void* args);
    void OnSaveClick(ui::Control* sender, void* args);

    std::vector<std::wstring> names; // the listed file names
    ui::ListBox nameList;
    ui::TextBox nameText;
    ui::Button saveButton;
    bool saved = false;

private:
    Form_DaYang& window_;
};

} // namespace pellimor
