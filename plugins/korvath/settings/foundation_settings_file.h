// The foundation settings file 基础设置.xml of a project's folder 楼层, as far as this module
// reads and writes it at project open and save: the section 基础工程设置 (FoundationOptions)
// is taken from it and replaced in it; every other section stays as the file holds it.
//
// File layout: root 设置 (version="1"), its children the section elements; only the first
// 基础工程设置 belongs to the options, the others (集水坑, 筏板, …, and any element of another
// name) are carried over unread, in their order, attributes and children intact.
#pragma once

#include <string>

namespace korvath {

class FoundationOptions;
class FoundationSettings;

enum class FoundationFileLoad {
    kLoaded,
    // No file, an empty one, or no project: nothing read.
    kMissing,
    // The file holds no element tree (it does not parse, or stops part-way): nothing read.
    kDamaged,
    // The file is there but could not be read (a device or permission error): nothing read.
    kUnreadable,
};

// The whole settings model.
enum class FoundationSettingsLoad {
    kLoaded,
    // No file, an empty one, or no project: the model keeps its values.
    kMissing,
    // The file does not parse: nothing read; the next save keeps it aside first.
    kDamaged,
    // The file is there but cannot be read: nothing read, and no save replaces it.
    kUnreadable,
    // A section could not be read: those before keep what they read, that one and the
    // rest are kept in the model as the file held them, for the next save.
    kPartial,
};

enum class FoundationFileSave {
    kSaved,
    // The stored file did not parse: it was copied beside itself (".damaged") whole before
    // a new file was written.
    kSavedDamagedKeptAside,
    // Nothing was written: no path, the damaged file could not be kept aside, or the write
    // failed (the old file then stays as it was).
    kFailed,
    // Nothing was written: the stored file is there but could not be read, so its other
    // sections could not be carried over.
    kUnreadable,
};

// Reads the options section of the file into `options` (each occurrence in turn, as the
// settings model reads sections); other sections are not looked at.
FoundationFileLoad LoadFoundationOptionsFile(const std::wstring& path, FoundationOptions* options);

// Writes `options` as the section 基础工程设置 of the file: in place of its first occurrence
// (later ones are dropped), or first when the file has none; the other sections are written
// back as they were stored.
FoundationFileSave SaveFoundationOptionsFile(const std::wstring& path, const FoundationOptions& options);

// Reads the file of `projectFolder`'s project (the open project's without one) into the
// model: each section element, in file order, into its member; other elements are skipped.
FoundationSettingsLoad LoadFoundationSettings(FoundationSettings* model, const wchar_t* projectFolder);
FoundationSettingsLoad LoadFoundationSettingsFile(const std::wstring& path, FoundationSettings* model);

// Writes the whole model, every section in the file's order, to the open project's file.
// A stored file that does not parse is copied beside itself first; the result says whether
// that happened, and kFailed (nothing written) reaches the caller when the copy or the write
// fails, the library having shown its own message for a file held by another program.
FoundationFileSave SaveFoundationSettings(const FoundationSettings& model);
FoundationFileSave SaveFoundationSettingsFile(const std::wstring& path, const FoundationSettings& model);

} // namespace korvath
