// pellimor::CapColumnTops: the command "柱封顶": the capping window confirms the options, then the
// picked columns are capped on the UI thread. The options are the caller's (the module's), so
// what the window changes stays for the next run.
#pragma once

namespace pellimor {

struct BatchCapSettings;

void CapColumnTops(BatchCapSettings& settings);

} // namespace pellimor
