// The strip-footing form's record goes back into the project's 基础设置 (section 条形基础) when
// the form closes. A save that writes nothing, or that had to keep a damaged file aside
// first, is told to the user as the other foundation forms tell it; without an open project
// there is no file, and nothing is said.
#pragma once

#include "plugins/korvath/settings/foundation_settings_file.h"

namespace korvath {

class StripFootingParams;

// The save's answer; kUnreadable also when the stored file could not be read to take the
// other sections from it.
FoundationFileSave SaveStripFootingRecord(const StripFootingParams& record);

} // namespace korvath
