// The per-user list of recently opened network projects, "Z3d\History.txt".
#pragma once

#include <string>
#include <vector>

inline constexpr std::size_t kNetworkHistoryEntries = 10;

// The file's path (the "Z3d" folder is created when missing); false when the
// application-data folder is not available.
bool NetworkHistoryPath(std::wstring& path);
// The entries, oldest first; empty when the file cannot be read.
void ReadNetworkHistory(std::vector<std::wstring>& entries);
// Makes folder the most recent entry, keeping the last 10.
void AddNetworkHistory(const wchar_t* folder);
