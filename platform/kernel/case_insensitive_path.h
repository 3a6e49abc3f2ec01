// Windows compares file names without case; Linux file systems compare them byte for byte.
// Every call of the layer that takes a path from its caller (the file and folder functions,
// FindFirstFileW's folder, LoadLibraryW, the trash, the profile, font and sound files, the
// common dialogs' checks) names it through these two functions, so that "Project\楼层" finds
// the folder "project/楼层" wherever it is asked for. Internal to the layer.
//
// The rules, component by component from the first:
// - a name that exists as given is kept (so a path that exists as given costs one lstat);
// - else the one entry of the folder whose name equals it without case (simple Unicode case
//   folding, FoldCase; names without case, such as Chinese ones, must match exactly);
//   when several entries do (names that differ only in case), the first of them in
//   code-point order, so that the same path always names the same file;
// - else nothing matches: that component and all after it are kept as given, so a file or
//   folder about to be created gets the name its caller gave, inside the folders found.
// Only the letter case of a component ever changes: separators, "." and ".." and the number
// of components stay, so a resolution never leads out of the path the caller gave. Trailing
// dots and spaces are part of a name here (Windows would drop them).
#pragma once

#include <string>

namespace platform {

// The spelling on the disk of a native path (UTF-8, '/' between components).
std::string ResolvePathCase(const std::string& path);

// The same for every component but the last, which stays as given: for the new name of a
// rename that only changes the case of a name, and for FindFirstFileW's pattern.
std::string ResolveFolderCase(const std::string& path);

} // namespace platform
