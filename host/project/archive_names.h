// Item names and target paths of the archive reader: a stored name is cut down until it
// cannot lead out of the folder it is extracted into.
#pragma once

#include <cstddef>
#include <string>

// The stored name (n bytes of UTF-8) made safe: drives, leading separators, leading "..\"
// and everything up to the last "\..\" (any mix of "\" and "/") are dropped, and a name
// that is only ".." becomes empty.
std::wstring SafeArchiveName(const char* utf8, std::size_t n);
// Begins with "\" or "/" or has ':' as its second character.
bool IsAbsoluteArchivePath(const std::wstring& path);
// A relative path none of whose ".." parts climbs above the folder it is taken in; an
// absolute path is the caller's choice and passes.
bool StaysBelowFolder(const std::wstring& path);
