/*
 * Runs one dialog in two forms, adding a building or renaming one, with the mode choosing the
 * layout, the caption and the checks. OnLoad fills the controls, and OK passes the typed name and
 * the chosen source to Accept. Only when Accept agrees does the dialog close with its result;
 * Cancel closes with 0, the same result as a rename that changes nothing.
 */
#include "host/project/add_building_dialog.h"

#include <cstdint>

#include "host/project/floor_edit_rules.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace {

constexpr wchar_t kAddDescription[] =
    L"<Dialog size='215,129' fontSize='9' Text='添加楼栋'><Button id='1' Text='确定' size='146,98,50,14'/>"
    L"<Button id='2' Text='取消' size='84,98,50,14'/><TextBox id='3' size='65,30,112,12'/>"
    L"<ComboBox id='4' size='64,52,113,30'/><Label Text='楼栋名称' size='32,32,32,8'/>"
    L"<Label Text='复制楼栋' size='32,53,32,8'/></Dialog>";
constexpr wchar_t kRenameDescription[] =
    L"<Dialog size='215,129' fontSize='9' Text='楼栋重命名'><Button id='1' Text='确定' size='146,98,50,14'/>"
    L"<Button id='2' Text='取消' size='84,98,50,14'/><TextBox id='3' size='65,40,112,12'/>"
    L"<Label Text='楼栋名称' size='32,42,32,8'/></Dialog>";

constexpr std::size_t kNameCapacity = 256;

} // namespace

AddBuildingDialog::AddBuildingDialog(sys::InDatabase* database, Mode mode, const std::wstring& currentName)
    : database_(database), mode_(mode), currentName_(currentName) {
    template_ = mode == kAdd ? kAddDescription : kRenameDescription;
}

const wchar_t* AddBuildingDialog::Caption() const { return mode_ == kAdd ? L"添加楼栋" : L"楼栋重命名"; }

// Continues from the last added building only; without a database or an added building it starts
// at "1号楼".
std::wstring AddBuildingDialog::ProposedName(sys::InDatabase* database) {
    if (!database || database->AddedBuildings().empty()) return L"1号楼";
    return floor_rules::NextBuildingName(database->AddedBuildings().back()->Name());
}

void AddBuildingDialog::OnLoad() {
    ui::Form::OnLoad();
    for (int id : {1, 2}) {
        if (auto* button = dynamic_cast<ui::Button*>(GetControl(id)))
            button->Click = ui::MakeEventHandler(this, &AddBuildingDialog::OnButtonClick);
    }
    auto* text = dynamic_cast<ui::TextBox*>(GetControl(3));
    if (mode_ == kRename) {
        if (text) text->SetText(currentName_.c_str());
        return;
    }
    if (text) text->SetText(ProposedName(database_).c_str());
    HWND combo = ::GetDlgItem(Hwnd(), 4);
    if (!combo) return;
    const bool any = database_ && !database_->AddedBuildings().empty();
    if (any) {
        // The buildings must be added in list order with "无" last, because OnButtonClick uses the
        // selected position as an index into the same list.
        for (sys::InFloors* building : database_->AddedBuildings())
            ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(building->Name()));
    }
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"无"));
    ::EnableWindow(combo, any ? TRUE : FALSE);
}

bool AddBuildingDialog::Accept(const std::wstring& typedName, sys::InFloors* source, int* result) {
    const std::wstring name = floor_rules::NormaliseBuildingName(typedName);
    const wchar_t* fault = nullptr;
    if (name.empty()) {
        fault = L"未指定名称！";
    } else if (name == L"默认") {
        // This name is refused in both modes.
        fault = L"不能使用\"默认\"名称！";
    } else if (mode_ == kRename && name == floor_rules::UpperAscii(currentName_)) {
        *result = 0;
        return true;
    } else if (database_) {
        auto same = [&name](sys::InFloors& building) {
            // Existing names are put in upper case (ASCII letters) before the comparison, so names
            // that differ only in the case of such letters count as the same.
            return floor_rules::UpperAscii(building.Name()) == name;
        };
        // The default building is not in the list of added ones and is checked separately.
        bool used = same(database_->DefaultBuilding());
        for (sys::InFloors* building : database_->AddedBuildings()) used = used || same(*building);
        if (used) fault = L"已有相同名称！";
    }
    if (fault) {
        ::MessageBoxW(Hwnd(), fault, Caption(), MB_OK);
        // On a fault *result is left untouched, so the caller must look at the return value first.
        return false;
    }
    name_ = name;
    source_ = source;
    *result = 1;
    return true;
}

void AddBuildingDialog::OnButtonClick(ui::Control*, void* id) {
    const auto button = static_cast<int>(reinterpret_cast<std::intptr_t>(id));
    if (button == 2) {
        CloseWithResult(0);
        return;
    }
    if (button != 1) return;
    wchar_t text[kNameCapacity] = {};
    if (auto* box = dynamic_cast<ui::TextBox*>(GetControl(3))) box->GetText(text, static_cast<int>(kNameCapacity));
    sys::InFloors* source = nullptr;
    // The rename layout has no control 4, so the source stays null there.
    if (HWND combo = ::GetDlgItem(Hwnd(), 4); combo && database_) {
        const LRESULT chosen = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
        const auto& added = database_->AddedBuildings();
        // With two added buildings, positions 0 and 1 give a source. Position 2 is "无", and -1
        // means no selection; both leave it null.
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < added.size()) source = added[static_cast<std::size_t>(chosen)];
    }
    int result = 0;
    if (Accept(text, source, &result)) CloseWithResult(result);
}
