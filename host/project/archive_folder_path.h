// EnsureFolderPath: the folders an extracted item goes into.
#pragma once

// Creates root (when given and missing) and every missing folder of path below it; path is
// relative to root, or absolute when root is null. Separators "\" or "/". False when a
// folder could not be made or the path is longer than 260 units.
bool EnsureFolderPath(const wchar_t* root, const wchar_t* path);
