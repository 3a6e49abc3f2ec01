// NetworkDwgCachePath: where the local copy of a DWG file on the network store lies.
#pragma once

#include <cstdint>
#include <string>

// For a network path: the address (network byte order) and port of the store and the local
// copy's path in the per-user "Z3d\DWG" folder (the folders on the way are created), and
// the answer is the number of characters before the remote part. 0 for a local path, and
// when the application-data folder cannot be found.
int NetworkDwgCachePath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port, std::wstring& cachePath);
