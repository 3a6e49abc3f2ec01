// Stand-in until the project/floor code lands with its network-store client: the listing of
// remote files matching a pattern. It answers false (the store cannot be reached), so a
// project on the network store lists no drawing sheets yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Appends the names of the remote files matching the pattern; false when the request cannot
// be made.
bool NetStoreListFiles(std::uint32_t address, std::uint16_t port, const wchar_t* remotePattern,
                       std::vector<std::wstring>& names);
