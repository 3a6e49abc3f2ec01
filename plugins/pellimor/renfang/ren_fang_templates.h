// The civil-air-defence library's four built-in templates: a rectangular and a hinged-door
// (悬活门) section for the sill and for the lintel, each a door detail with its defaults, an
// outline, C16 bar dots, a tie and a C12@150 stirrup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/renfang/ren_fang_da_yang.h"

namespace pellimor {

struct RenFangTemplate {
    std::wstring name;
    std::unique_ptr<RenFangDaYang> detail;
};

// In the order "矩形_门槛", "悬活门_门槛", "矩形_门梁", "悬活门_门梁".
std::vector<RenFangTemplate> BuildRenFangTemplates();

} // namespace pellimor
