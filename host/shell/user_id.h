// The host's user id: the one place that answers it, for the main frame's service message
// 0x414 with code 4 and for the library's user-id hook alike. It is kept as text in the
// profile (section "SYS", value "UserId") and asked of the user, once, when a network
// project is made or opened without one. The store's requests carry it in the clear: it
// names the user to the store and is no password.
#pragma once

#include <string>

#include "platform/windows.h"

inline constexpr std::size_t kUserIdLength = 11;

// A wide, NUL-terminated text that lives as long as the program; the caller reads it at
// once and does not free it. Empty while the host has no id. Any thread may ask.
const wchar_t* HostUserId();

// Whether text can be a user id: exactly 11 characters, each a printable ASCII character
// other than the space. A request carries the low byte of each character, so no other
// character would reach the store as it was typed.
bool IsUserId(const std::wstring& text);

// Takes the id the profile keeps, when it is one; else the host has none (a kept text that
// is no id is not sent). At start-up, once the profile is there.
void LoadHostUserId();
// Keeps a valid id in the profile and answers it from now on; false, and nothing changes,
// for a text that is no id.
bool KeepHostUserId(const std::wstring& id);

// Whether the library's requests carry an id; when they would carry none and it is the
// host's own id they ask for, the user is asked for one (UserIdDialog, owned by owner) and
// it is kept. False when there is still none (the user cancelled).
bool EnsureHostUserId(HWND owner);
