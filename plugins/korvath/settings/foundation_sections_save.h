// The side-panel forms each own a few sections of the project's 基础设置 and write them back
// when they close. The rest of the file must survive that write, so the whole model is read
// first; what went wrong is told to the user under the title 基础设置, and without an open
// project there is no file and nothing is said.
#pragma once

#include <functional>

#include "plugins/korvath/settings/foundation_settings_file.h"

namespace korvath {

class FoundationSettings;

// Reads the open project's settings, lets `edit` put the form's sections into them and saves
// the whole model. The answer is the save's, or kUnreadable when the stored file could not be
// read (then `edit` is not called and nothing is written).
FoundationFileSave SaveFoundationSections(const std::function<void(FoundationSettings&)>& edit);

} // namespace korvath
