// The daily copies of a model file in the folder "备份" beside it: one per day on which the
// model is opened, named after the day before, at most six kept.
#pragma once

#include <ctime>

namespace sys {

// The copy for the local day of now: "<folder>\备份\<name>(YYYYMMDD).raro" with the
// calendar date before today. Nothing for a network path, a model made (or last written)
// today, or when today's copy exists already. With more than five copies the one with the
// smallest name goes to the recycle bin; a model equal to the newest copy renames that
// copy instead of writing a new one.
void DailyBackupAt(const wchar_t* modelPath, std::time_t now);

} // namespace sys
