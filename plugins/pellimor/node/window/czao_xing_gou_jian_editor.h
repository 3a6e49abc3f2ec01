// Hands the node detail editing form's opener to the nodes, whose edit action (a double click)
// opens nothing until then; the module does it when it loads, and so does every test program
// that opens the form through the node.
#pragma once

namespace pellimor {

void RegisterNodeEditor();

} // namespace pellimor
