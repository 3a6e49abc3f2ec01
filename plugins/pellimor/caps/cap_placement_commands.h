// The cap placement window's three commands, run on the command thread: giving the picked
// columns caps of the window's parameters (放置), taking caps away (删除), and opening one
// column's cap editor (编辑).
#pragma once

#include "plugins/pellimor/caps/zhu_mao_data.h"

namespace pellimor {

// In plan, prompts "选择柱添加柱帽" for columns; each picked column loses its old cap and bars
// and gets a cap of the parameters with the thickness of the slab over it, no bars and no cut
// outline, all in one transaction. A cancelled or empty pick changes nothing. The caps get
// their bars when the columns are next calculated.
void PlaceCapCommand(const ZhuMao_Data& parameters);
// The window's set as it stands when the command starts.
void PlaceCapCommand();
// In plan, prompts "选择柱删除柱帽"; the picked columns lose their caps and the caps' bars.
void RemoveCapCommand();
// Prompts "选择柱帽" for one column and opens the cap editor of a capped one.
void EditCapCommand();

} // namespace pellimor
