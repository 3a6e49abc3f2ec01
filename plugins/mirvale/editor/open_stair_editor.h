// Hands the stair editing form's opener to the stairs, whose edit action (a double click)
// opens nothing until then; the module does it when it loads.
#pragma once

namespace mirvale {

void RegisterStairEditor();

} // namespace mirvale
