// The project's requests to the network project store over TCP: create a project folder,
// list, rename and delete files. Single files are read and written by the library's file
// functions (sys::MemoryStream::LoadFile and SaveFile). After each, sys::LastNetworkFailure
// says why it failed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/net/network_limits.h"

// Request operations.
inline constexpr std::uint32_t kNetStoreCreateFolder = 1;
inline constexpr std::uint32_t kNetStoreListFiles = 4;
inline constexpr std::uint32_t kNetStoreRenameFile = 5;
inline constexpr std::uint32_t kNetStoreDeleteFile = 6;

// Results of NetStoreCreateProject.
inline constexpr int kNetStoreFailed = 0;
inline constexpr int kNetStoreCreated = 1;
inline constexpr int kNetStoreExists = 2;
inline constexpr int kNetStoreRefused = 3;

// The request bytes of an operation; empty when a path is empty or longer than its limit
// (224 UTF-8 bytes for operations 1 and 4, 255 for 5 and 6) or the host has no user id.
std::vector<std::uint8_t> BuildNetStoreRequest(std::uint32_t operation, const std::wstring& first,
                                               const std::wstring& second = std::wstring());

// Sends the request (address in network byte order, port in host order) and appends one
// short reply (at most 100 bytes) to reply. False only when no connection was made. Every
// request is held to the limits (network_limits.h).
bool NetStoreRequest(std::uint32_t address, std::uint16_t port, const std::vector<std::uint8_t>& request,
                     std::string& reply, const sys::NetworkLimits& limits = sys::kNetworkLimits);

// 1 created, 2 exists already, 3 refused, 0 any failure.
int NetStoreCreateProject(const wchar_t* folder);
// Appends the names of the remote files matching the pattern; true when a reply arrived.
// A listing that stops short (the store closed, or the limits' deadline or least rate cut
// it) gives the names received whole so far; one announced beyond the limits' largest listing is
// read only up to that size. A reply that is no text of file names (not UTF-8, a name of
// more than 255 bytes or one no file in a folder can bear, more than 65 534 names) is
// refused: false, and no name is appended.
bool NetStoreListFiles(std::uint32_t address, std::uint16_t port, const wchar_t* remotePattern,
                       std::vector<std::wstring>& names, const sys::NetworkLimits& limits = sys::kNetworkLimits);
bool NetStoreRenameFile(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath,
                        const wchar_t* newName);
bool NetStoreDeleteFile(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath);
