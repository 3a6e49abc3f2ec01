// NewDialog2: the new-project form "新建工程": the project's name and location, a link to
// browse for the location, OK and Cancel. OK checks the two texts and closes with result 1
// only when a project can be made there.
#pragma once

#include <string>

#include "tolvek/ui/hyper/hyper_form.h"

class NewDialog2 : public ui::HyperForm {
public:
    enum ElementId { kNameEdit = 1, kLocationEdit = 2, kBrowseLink = 3, kOkButton = 4, kCancelButton = 5 };

    NewDialog2();

    // The base load, then the name "新工程".
    void OnLoad() override;
    // The clicks of the link and the two buttons.
    void OnCommand(int id, int code) override;

    // The two texts without leading and trailing spaces.
    std::wstring ProjectName() const;
    std::wstring Location() const;
};
