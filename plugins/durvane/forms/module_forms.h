// The wall module's three forms, each made when its command first shows it and kept for as long
// as the module is loaded.
#pragma once

#include <memory>

#include "tolvek/ui/control/form.h"

namespace durvane {

struct ModuleForms {
    std::unique_ptr<ui::Form> placementForm; // FZQiangForm
    std::unique_ptr<ui::Form> wallTableForm; // QiangBiao_Form
    std::unique_ptr<ui::Form> sectionForm;   // QiangPmt_Form
};

ModuleForms& ModuleWallForms();

} // namespace durvane
