/*
 * Lists the project's wall templates and writes the given bar rows to a file under the typed name.
 * Picking a listed name copies it to the text box; saving reduces the typed text to a base name,
 * asks before replacing a listed one, and then writes. Only a successful write records the path
 * and closes the dialog.
 */
#include "plugins/durvane/forms/form_cun_mo_ban.h"

#include <cwctype>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/secondarywall/erci_template_file.h"
#include "plugins/durvane/wall/secondary_wall_templates.h"

namespace durvane {

namespace {

constexpr int kNameCapacity = 255;
constexpr const wchar_t* kExtension = L".zqmb";

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // Equal lengths are required first, which also keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

} // namespace

std::wstring TemplateBaseName(const std::wstring& typed) {
    std::wstring base = typed;
    const std::size_t n = std::wstring(kExtension).size();
    // One final extension is dropped: "A.ZQMB" has 6 characters, its last 5 match, and "A"
    // remains. A bare ".zqmb" becomes empty and is refused by the next test.
    if (base.size() >= n && SameIgnoringCase(base.substr(base.size() - n), kExtension)) base.resize(base.size() - n);
    if (base.empty() || base.find_first_of(L"/\\") != std::wstring::npos || base.find(L"..") != std::wstring::npos)
        return {};
    return base;
}

// The result points into `names`, so it holds only until that vector changes.
const std::wstring* ReplacedTemplate(const std::wstring& base, const std::vector<std::wstring>& names) {
    for (const std::wstring& name : names)
        if (SameIgnoringCase(name, base)) return &name;
    return nullptr;
}

Form_CunMoBan::MessageFunction& Form_CunMoBan::Messages() {
    static MessageFunction function = &MessageBoxW;
    return function;
}

// The dialog keeps the row pointers without owning the rows, so the caller must keep them alive
// until the dialog is done.
Form_CunMoBan::Form_CunMoBan(std::vector<const ErCiXYJ*> rows, const std::wstring& wallName)
    : rows_(std::move(rows)) {
    SetText(L"保存模板");
    SetBounds(0, 0, Scaled(400), Scaled(300));
    SetStartPosition(2);
    SetBorderStyle(6);
    nameList.SetBounds(Scaled(10), Scaled(10), Scaled(360), Scaled(200));
    nameLabel.SetText(L"文件名");
    nameLabel.SetBounds(Scaled(20), Scaled(222), Scaled(60), Scaled(20));
    nameText.SetText(wallName.c_str());
    nameText.SetBounds(Scaled(80), Scaled(220), Scaled(200), Scaled(20));
    saveButton.SetText(L"保存");
    saveButton.SetBounds(Scaled(290), Scaled(217), Scaled(80), Scaled(25));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&nameList, &nameLabel, &nameText, &saveButton}) {
        c->SetFont(L"Arial", 10);
        AddChild(c);
    }
    nameList.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_CunMoBan::OnNameSelected);
    saveButton.Click = ui::MakeEventHandler(this, &Form_CunMoBan::OnSaveClick);
    FillList();
}

Form_CunMoBan::~Form_CunMoBan() = default;

void Form_CunMoBan::OnLoad() {
    ui::Form::OnLoad();
}

// Names and list lines are added in the same order, so that a selected index finds its name in
// `names`.
void Form_CunMoBan::FillList() {
    names.clear();
    nameList.Clear();
    std::vector<std::wstring> paths;
    ListWallTemplates(paths);
    for (const std::wstring& path : paths) {
        names.push_back(SecondaryWallTemplateName(path));
        nameList.AddLines(names.back().c_str());
    }
}

void Form_CunMoBan::OnNameSelected(ui::Control*, void*) {
    const int index = nameList.GetSelectedIndex();
    // An index outside the names leaves the text box as it is.
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    // A line longer than the buffer is taken from the list of names instead of being cut.
    wchar_t line[kNameCapacity + 1] = {};
    const std::wstring& name = names[static_cast<std::size_t>(index)];
    if (name.size() <= kNameCapacity && nameList.GetItemText(index, line) >= 0) nameText.SetText(line);
    else nameText.SetText(name.c_str());
}

void Form_CunMoBan::OnSaveClick(ui::Control*, void*) {
    wchar_t typed[kNameCapacity + 1] = {};
    nameText.GetText(typed, kNameCapacity + 1);
    // A typed name becomes a file name: nothing that leaves the template folder, and not empty.
    const std::wstring base = TemplateBaseName(typed);
    if (base.empty()) {
        Messages()(Hwnd(), L"模板名不能为空，也不能含有“/”“\\”或“..”", L"保存", MB_OK);
        return;
    }
    // The listed names are base names: a name with the extension, or in other letters, would
    // replace a listed file just the same.
    if (const std::wstring* existing = ReplacedTemplate(base, names)) {
        const std::wstring question = L"已存在名为“" + *existing + L"”的文件。\n是否保存？";
        if (Messages()(Hwnd(), question.c_str(), L"保存", MB_YESNO) != IDYES) return;
    }
    std::wstring folder;
    if (!ProjectFolder(&folder)) {
        Messages()(Hwnd(), L"保存模板失败!", L"保存", MB_OK);
        return;
    }
    const std::wstring path = SecondaryWallTemplatePath(folder, base);
    if (!SaveSecondaryWallTemplate(rows_, path)) {
        Messages()(Hwnd(), L"保存模板失败!", L"保存", MB_OK);
        return;
    }
    // Set only after the file is written, so an empty savedPath tells the caller that nothing was
    // saved.
    savedPath = path;
    Close();
}

} // namespace durvane
