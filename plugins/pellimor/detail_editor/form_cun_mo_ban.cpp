/*
 * Shows the existing template names and saves the drawing under a chosen or typed one. The
 * constructor fills the list from the editor window, a selection copies its name into the text
 * box, and the save button completes the name, asks before replacing a listed file and hands it to
 * the window. The dialog keeps a reference to that window, which must outlive it.
 */
#include "plugins/pellimor/detail_editor/form_cun_mo_ban.h"

#include <algorithm>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"

namespace pellimor {

namespace {

constexpr int kNameCapacity = 255;
constexpr const wchar_t* kExtension = L".dat";

// The cast drops the fraction: 25 pixels at a scale of 1.25 become 31.
int Scaled(int pixels) {
    return static_cast<int>(static_cast<float>(pixels) * ui::UiScale());
}

void ShowModally(Form_CunMoBan& dialog, HWND owner) { dialog.ShowDialog(owner); }

// The name after the last separator of a path.
std::wstring FileNameOf(const std::wstring& path) {
    // Both separators count; a path with neither is returned whole.
    const std::size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

} // namespace

std::wstring TemplateFileName(const std::wstring& typed) {
    // The template list reads back only files that end in ".dat": a name holding ".dat"
    // elsewhere ("a.dat.x") still gets it appended, or its template would be saved and lost.
    const std::wstring extension = kExtension;
    // The size test must come first, as the unsigned subtraction would wrap for a shorter name.
    // The comparison is case-sensitive: "a.DAT" becomes "a.DAT.dat".
    if (typed.size() >= extension.size() && typed.compare(typed.size() - extension.size(), extension.size(), extension) == 0)
        return typed;
    return typed + extension;
}

// Returns a reference to the static pointer, so assigning through it replaces how the dialog is
// shown.
Form_CunMoBan::ShowFunction& Form_CunMoBan::Show() {
    static ShowFunction function = &ShowModally;
    return function;
}

Form_CunMoBan::Form_CunMoBan(Form_DaYang& window) : window_(window) {
    SetText(L"保存模板");
    SetBounds(0, 0, Scaled(400), Scaled(300));
    SetStartPosition(2);
    SetBorderStyle(6);
    nameList.SetBounds(Scaled(10), Scaled(10), Scaled(360), Scaled(200));
    nameText.SetBounds(Scaled(80), Scaled(220), Scaled(200), Scaled(20));
    saveButton.SetText(L"保存");
    saveButton.SetBounds(Scaled(290), Scaled(217), Scaled(80), Scaled(25));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&nameList, &nameText, &saveButton}) {
        c->SetFont(L"Arial", 10);
        AddChild(c);
    }
    nameList.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_CunMoBan::OnNameSelected);
    saveButton.Click = ui::MakeEventHandler(this, &Form_CunMoBan::OnSaveClick);

    std::vector<std::wstring> paths;
    window_.ListTemplateFiles(paths);
    // Names and list lines are appended in step, so a list index is also an index into names;
    // OnNameSelected depends on it. Sorting or filtering one alone would pick the wrong name.
    for (const std::wstring& path : paths) {
        names.push_back(FileNameOf(path));
        nameList.AddLines(names.back().c_str());
    }
}

LRESULT Form_CunMoBan::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The label is painted rather than being a child control, so it has to be drawn again at each
    // paint message, which then still goes to the base class.
    if (message == WM_PAINT && Hwnd() != nullptr) {
        const ui::PaintedLabel label{L"文件名", 20, 222, 60, 20};
        ui::PaintCentredLabels(Hwnd(), GetFont(), {&label, 1});
    }
    return Form::WndProc(message, wParam, lParam);
}

void Form_CunMoBan::OnNameSelected(ui::Control*, void*) {
    const int index = nameList.GetSelectedIndex();
    // Covers an index of -1 as well as one past the stored names.
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    nameText.SetText(names[static_cast<std::size_t>(index)].c_str());
}

void Form_CunMoBan::OnSaveClick(ui::Control*, void*) {
    wchar_t typed[kNameCapacity + 1] = {};
    nameText.GetText(typed, kNameCapacity + 1);
    const std::wstring name = TemplateFileName(typed);
    // Compared after the extension is added, so typing "a" finds a listed "a.dat". The list dates
    // from when the dialog was built.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        const std::wstring question = L"已存在名为“" + name + L"”的文件。\n是否保存？";
        // An answer other than yes leaves the dialog open and saved unchanged, so another name can
        // be entered.
        if (Form_DaYang::Messages()(nullptr, question.c_str(), L"保存", MB_YESNO) != IDYES) return;
    }
    // The result stays readable in saved after closing. The handle check lets the handler run
    // without a window.
    saved = window_.SaveTemplate(name);
    if (Hwnd() != nullptr) Close();
}

} // namespace pellimor
