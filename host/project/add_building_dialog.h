// "添加楼栋" / "楼栋重命名": the name of a new building (with the added building whose floors
// it copies) or the new name of the current building. One modal run per object.
#pragma once

#include <string>

#include "tolvek/ui/control/form.h"

namespace sys {
class InDatabase;
class InFloors;
} // namespace sys

class AddBuildingDialog : public ui::Form {
public:
    enum Mode : int { kAdd = 0, kRename = 1 };

    // database: the open project's; in rename mode currentName is put in the text box.
    AddBuildingDialog(sys::InDatabase* database, Mode mode, const std::wstring& currentName = {});

    // Add: proposes a name after the last added building and lists the added buildings as
    // copy sources (followed by "无"). Rename: the current name.
    void OnLoad() override;

    // What OK does with the typed name and the chosen source: a message box naming the fault
    // (the dialog stays open, false), or the accepted values stored and the result decided
    // (1, or 0 for a rename to the same name). Tests call it without a window.
    bool Accept(const std::wstring& typedName, sys::InFloors* source, int* result);

    Mode GetMode() const { return mode_; }
    const std::wstring& Name() const { return name_; }
    sys::InFloors* CopySource() const { return source_; }
    // The name the add mode proposes for the database.
    static std::wstring ProposedName(sys::InDatabase* database);

    // For tests and for the owner's own dialog runs.
    void SetAccepted(const std::wstring& name, sys::InFloors* source) {
        name_ = name;
        source_ = source;
    }

private:
    void OnButtonClick(ui::Control* sender, void* id);
    const wchar_t* Caption() const;

    sys::InDatabase* database_;
    Mode mode_;
    std::wstring currentName_;
    std::wstring name_;
    sys::InFloors* source_ = nullptr;
};
