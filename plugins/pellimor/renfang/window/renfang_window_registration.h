// Hands the door members what of the windows they use: the detail editor their double click
// opens and the painter of their layout details, neither of which they reach until then; the
// module does it when it loads, and so does every test program that uses them through the
// member.
#pragma once

namespace pellimor {

void RegisterRenFangWindows();

} // namespace pellimor
