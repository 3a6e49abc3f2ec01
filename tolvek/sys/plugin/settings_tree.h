// ReadSettingsTree, ReadSettingsFile, ReadProjectSettingsFile and BeginSettingsSave: what every
// module's settings-file reader does before it reads its own elements, and what its save does
// first with the file it is about to replace.
// The modules differ in what they tell the user and whether a save goes on, so each maps the
// answer to its own outcome; the files' forms stay each module's own.
#pragma once

#include <string>

namespace sys {

class XmlNode;

enum class SettingsTreeRead {
    kRead,      // the tree is in `root`, its root element named
    kMissing,   // no file there, an empty one, or no path
    kKept,      // there but unreadable (the user was told), or kept from an earlier read
    kBroken,    // the markup does not parse; `root` is left empty
    kNoElement, // a text that does not begin with an element (a declaration line, other text)
};

// Reads the project file at `path` into `root` under the rule of kept files, judged as every
// project XML file is (ReadProjectXml, whatever its root): a file that reads as an empty tree
// is looked at again as bytes, to tell an empty file from one whose text is not a tree (white
// space alone, a declaration line); when even the bytes cannot be read now, the file counts as
// not read (kKept with the user told, or kMissing where it has gone). For kBroken and
// kNoElement, `reason` (when given) gets what was wrong (damaged_file.h): a text that ends
// before its root element closes is cut short, other broken markup is broken, a text that is
// no tree has the wrong header.
SettingsTreeRead ReadSettingsTree(const std::wstring& path, XmlNode& root, const wchar_t** reason = nullptr);

// The four outcomes most readers act on.
enum class SettingsFileRead {
    kLoaded,     // the tree is in `root`
    kMissing,    // no file, or an empty one: defaults stand, and a save writes the file
    kDamaged,    // does not parse, is no tree, or (with a root name) is another file's tree
    kUnreadable, // there but unreadable: the user was told, and saves leave it alone
};

// ReadSettingsTree folded into those four; with `rootName`, a tree under another root is
// damaged (and `root` holds it still), its header wrong. `reason` as ReadSettingsTree's.
SettingsFileRead ReadSettingsFile(const std::wstring& path, XmlNode& root, const wchar_t* rootName = nullptr,
                                  const wchar_t** reason = nullptr);

// ReadSettingsFile for a settings file of the open project. Settings take the copied road of
// damaged files: their defaults stand for them. A damaged file is copied to "<name>.damaged"
// and the user told once with the reason (SetDamagedFileAside); kDamaged then, `root` empty,
// and the saves may write the file. Where the copy cannot be made the file is kept instead
// (told so), and the answer is kUnreadable.
SettingsFileRead ReadProjectSettingsFile(const std::wstring& path, XmlNode& root, const wchar_t* rootName = nullptr);

enum class SettingsSaveStart {
    kWrite,                 // nothing there that the save would lose
    kWriteDamagedKeptAside, // the damaged file is copied beside it: the save may replace it
    kUnreadable,            // the file cannot be read and may hold what nothing in memory has
    kFailed,                // damaged, and the copy beside it could not be made
};

// What a whole-file save of `path` must do first: the file there is read into `stored` (as
// ReadSettingsFile does, so `stored` holds its tree only where it loaded), and a damaged one
// is copied aside whole, since only a person can recover what no longer parses. The user is
// told of that copy once, with the reason (SetDamagedFileAside): a file told of when the
// project opened is not told again.
SettingsSaveStart BeginSettingsSave(const std::wstring& path, XmlNode& stored,
                                    const wchar_t* rootName = nullptr);

} // namespace sys
