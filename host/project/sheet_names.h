// Names and places of drawing sheets: the sheet folder of the open project, unique new sheet
// paths and the characters a sheet's file name may not hold.
#pragma once

#include <string>
#include <vector>

// The open project's folder followed by "\图纸\"; empty without an open project.
std::wstring OpenProjectSheetFolder();

// New sheets are DXF files, the format the exchange library writes; sheets of either kind
// are listed and read.
inline constexpr wchar_t kSheetExtension[] = L".dxf";

// Cleans the name in the buffer (kSheetNameBuffer characters with its NUL) and
// replaces it by the full path of a sheet of that name that does not exist yet in the open
// project's sheet folder. True (the buffer only cleaned) when the cleaned name is empty, the
// path would not fit the buffer, or the network store did not list the folder's sheets
// (said in a box naming the store and why).
inline constexpr int kSheetNameBuffer = 256;
bool MakeUniqueSheetPath(wchar_t* buffer);
// The same for a given sheet folder.
bool MakeUniqueSheetPathIn(const std::wstring& sheetFolder, wchar_t* buffer);

// Whether the list holds the name, compared without case.
bool ContainsFileName(const std::vector<std::wstring>& list, const std::wstring& name);

// The first character that may not stand in a file name, or 0.
wchar_t IllegalFileNameCharacter(const std::wstring& name);

// White space trimmed from both ends.
std::wstring TrimSheetName(const std::wstring& text);
