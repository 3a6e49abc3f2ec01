// The ribbon callback that shows the module's drawing panel, and the panel's end.
#pragma once

namespace zelmont {

void OnShowDrawBeamPanel();
// Code 2: the panel, when it was ever shown, is deleted.
void DeleteDrawBeamPanel();

} // namespace zelmont
