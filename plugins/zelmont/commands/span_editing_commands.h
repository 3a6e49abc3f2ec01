// The commands that change existing members: edge alignment and end extension, connect,
// break, and the straight/arc switch of a span.
#pragma once

namespace zelmont {

void OnMBBDUI();
void OnMBBCONN();
void OnMBBBRK();
void OnMBBZH();

} // namespace zelmont
