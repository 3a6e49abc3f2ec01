// Small file-name and file helpers of the host. Paths may use '\' or '/' as separator.
#pragma once

#include <cstdint>
#include <string>

// The part after the last separator; without keepExtension it ends before that part's last '.'.
std::wstring GetFileTitleFromPath(const std::wstring& path, bool keepExtension);
// The path up to and including the last separator; the whole text when it has none.
std::wstring GetFolderOfPath(const std::wstring& path);
// The first character a file name may not hold (codes 0-31 and " * / : < > ? \ |), or 0.
wchar_t FindInvalidFileNameChar(const wchar_t* text);
// Equal character by character; two null texts are equal, one null text is not.
bool WideTextEquals(const wchar_t* a, const wchar_t* b);
// The low 32 bits of the file's size; 0 when it cannot be opened for reading.
std::int32_t GetFileSizeOf(const wchar_t* path);
// The program's folder (from its full path, at most 256 characters), without the separator.
void GetProgramFolder(std::wstring& out);
