// The commands of the numbering form "梁编号": the find command that lists the current floor's
// beams, and the two that give beams their number texts, one pick at a time ("单条梁") or by
// window selections numbered from the pattern ("多条梁"). They run on the command thread and
// talk to the form only through its messages; each does nothing while the form is not shown.
#pragma once

namespace korvath {

void FindBeams();
void NumberSingleBeams();
void NumberBeams();

} // namespace korvath
