// Project files that are there but whose content their reader refuses: cut short, random
// bytes, another file's header, a count past its bytes, a newer version. Beside the rule of
// files that do not read at all (kept_file.h), one rule for every such file of a project
// folder, host and modules:
//
// - The reader refuses the file whole: nothing of it is taken in, and it is never read as an
//   older form or as an empty table. An empty file is no damage: it counts as missing.
// - The user is told once while the project is open, with the file and what was wrong.
// - The file's bytes are not lost. Each file kind takes one of two roads, decided where the
//   kind is read (say which there, in a comment):
//     kept        KeepDamagedFile: the file stays unwritten while the project is open, as an
//                 unreadable one does. A save that would change it asks first
//                 (MayReplaceKeptFile); for that the reader hands over what the program
//                 holds in the file's place (HoldKeptContent). For the user's own data.
//     copied      SetDamagedFileAside: the bytes go to "<name>.damaged" at once, and the
//                 program goes on with its defaults, which the saves write. For files whose
//                 defaults stand for them well enough: settings.
//
// A reader of a binary file throws FileDamage with one of the reasons below, or lets the
// stream's "err" out (the data ended, or a record refused itself) and asks CaughtDamageReason
// in its handler. A reader of a settings file asks ReadProjectSettingsFile (settings_tree.h).
#pragma once

#include <cstdint>
#include <string>

namespace sys {

class MemoryStream;

// The reasons told after the file's name.
inline constexpr wchar_t kDamageCutShort[] = L"文件不完整";              // the data ends inside a record
inline constexpr wchar_t kDamageWrongHeader[] = L"文件头不对";           // not this kind's magic or root
inline constexpr wchar_t kDamageNewerVersion[] = L"需要新版程序打开";     // a version above this program's
inline constexpr wchar_t kDamageCountPastEnd[] = L"记录数超出文件长度";   // more records than bytes to hold them
inline constexpr wchar_t kDamageUnknownRecord[] = L"其中有无法识别的记录"; // a record refused itself
inline constexpr wchar_t kDamageTrailingBytes[] = L"文件末尾有多余的数据"; // bytes after the last record
inline constexpr wchar_t kDamageBrokenMarkup[] = L"XML格式不对";         // markup that breaks off inside
inline constexpr wchar_t kDamageBrokenText[] = L"文件格式不对";          // another text that does not parse

// What a reader throws for a file it refuses.
struct FileDamage {
    const wchar_t* reason;
};

// Inside a handler of whatever a reader of `stream` threw: the FileDamage's reason; for
// anything else (the stream's "err", a record's own refusal) "文件不完整" when the stream
// stands at its end, since its reads run there before they throw, else "其中有无法识别的记录".
const wchar_t* CaughtDamageReason(const MemoryStream& stream);

// Throws FileDamage "记录数超出文件长度" when `count` records of at least `leastBytes` bytes
// each (a lower bound, at least 1) cannot fit in what is left of the stream.
void CheckCountFits(const MemoryStream& stream, std::uint64_t count, std::uint32_t leastBytes);
// Throws FileDamage "文件末尾有多余的数据" unless the stream stands at its end.
void CheckAtEnd(const MemoryStream& stream);

// The kept road: marks the file kept (kept_file.h) and tells the user once:
//   "<name>无法读取：<reason>。\n其中的内容未载入；保存工程时不改写该文件。\n<path>"
void KeepDamagedFile(const wchar_t* path, const wchar_t* reason);

// The copied road: the file's bytes go whole to "<path>.damaged" and the user is told once:
//   "<name>无法读取：<reason>。\n其中的内容未载入；原文件已另存为“<name>.damaged”。\n<path>"
// True then. Where the copy cannot be made the file takes the kept road instead (told so)
// and the answer is false.
bool SetDamagedFileAside(const wchar_t* path, const wchar_t* reason);

// The copy alone: "<path>.damaged" holds the file's bytes whole (written over an older
// copy); false when the file could not be read or the copy not written.
bool CopyDamagedFile(const wchar_t* path);
std::wstring DamagedCopyPath(const wchar_t* path);

} // namespace sys
