// The steps of writing a local file whole beside its target and putting it in place, shared
// by the stream's whole-file saves and the file departure (file_departure.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/kernel/file.h"

namespace sys {

// The new file of a local save, beside its target until it is whole.
constexpr wchar_t kSaveSuffix[] = L".~save";

// Creates (or empties) the new file beside target, making the target's missing folders when
// it cannot be made at once; a file that another program holds mapped is said so. Invalid
// when it cannot be made, with the last error of the attempt.
HANDLE CreateSaveFile(const std::wstring& target);
// Writes size bytes, continuing short writes; false when a write fails or writes nothing.
bool WriteAll(HANDLE file, const std::uint8_t* data, std::uint32_t size);
// Flushes and closes the new file written so far (written: every write succeeded), and only
// when all went well renames it over target, written through unless the caller syncs the
// folder itself (syncFolder false: a rename in the folder that follows it and is written
// through puts this one on the disk with it); otherwise, or when the rename fails, the new
// file is removed. The handle is closed either way.
bool PutSaveInPlace(HANDLE file, bool written, const std::wstring& target, bool syncFolder = true);

} // namespace sys
