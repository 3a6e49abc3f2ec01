// The one question before a kept file is replaced: a kept file (kept_file.h, damaged_file.h)
// stays as it is through every edit of what the program holds for it, until the user, asked
// at a save that would change it, chooses to replace it.
#pragma once

#include <cstddef>

namespace sys {

class MemoryStream;

// For a save about to write `content` (`size` bytes; null when the save cannot say) to `path`:
// true when it may. A file that is not kept may be written. A kept file whose content is
// unedited (CompareKeptContent) is left, and nobody is asked. An edited one: the user is
// asked once, naming the file,
//   Yes  the file is copied whole to "<name>.damaged" first and its mark lifted: true (false,
//        told, where the copy cannot be made: the file is then left as it is);
//   No   the file is left; the content answered becomes what is held for it, so that a later
//        save asks again only after another edit.
bool MayReplaceKeptFile(const wchar_t* path, const void* content, std::size_t size);
bool MayReplaceKeptFile(const wchar_t* path, const MemoryStream& content);

} // namespace sys
