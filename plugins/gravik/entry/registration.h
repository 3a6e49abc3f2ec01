// What the slab module registers with the host while it is loaded (code 1): its two settings
// pages, its ten entity classes, its eight display categories and the button 绘制板; in any
// edition but the formwork one also the rebar panel's button, the group 钢筋编辑 with its two
// commands.
#pragma once

#include "tolvek/sys/plugin/host_edition.h"

namespace gravik {

using sys::IsFormworkEdition;
void RegisterSlabCommands(sys::Application& host);

} // namespace gravik
