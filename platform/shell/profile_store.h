// The host's registry section, kept as a small file in the user's config folder: integer,
// string and binary values by section and name, for the application object's profile
// operations (GetProfileInt, WriteProfileInt, ... of the framework layer).
//
// Every call reads the file afresh and every write replaces it whole (written beside it and
// renamed over it), so two running programs see each other's settings as they would in the
// registry. Section and value names compare without regard to letter case, as registry names
// do. A file that cannot be read or parsed, wholly or in part, gives the defaults for what
// it could not provide.
#pragma once

#include <string>

#include "platform/kernel/error.h"
#include "platform/types.h"

#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif

extern "C" {
// The integer value, or defaultValue when it is missing or is no integer.
PLATFORM_API UINT WINAPI PlatformProfileGetInt(LPCWSTR section, LPCWSTR entry, INT defaultValue);
PLATFORM_API BOOL WINAPI PlatformProfileWriteInt(LPCWSTR section, LPCWSTR entry, INT value);

// Copies the string value (or defaultValue, or "" without one, when it is missing or is no
// string) into buffer, cut to size - 1 characters and NUL-terminated when size > 0, and
// answers the length of the whole text without the NUL: a result >= size means the buffer
// was too small. buffer may be null when size is 0.
PLATFORM_API DWORD WINAPI PlatformProfileGetString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue,
                                                   LPWSTR buffer, DWORD size);
// A null value removes the entry; a null entry removes the whole section.
PLATFORM_API BOOL WINAPI PlatformProfileWriteString(LPCWSTR section, LPCWSTR entry, LPCWSTR value);

// FALSE when the value is missing or is no binary value (*size then 0). Else *size is set to
// the value's length; the bytes are copied when data is not null and *size was at least
// that long on entry, and otherwise the answer is FALSE with ERROR_MORE_DATA.
PLATFORM_API BOOL WINAPI PlatformProfileGetBinary(LPCWSTR section, LPCWSTR entry, BYTE* data, DWORD* size);
PLATFORM_API BOOL WINAPI PlatformProfileWriteBinary(LPCWSTR section, LPCWSTR entry, const BYTE* data,
                                                    DWORD size);
}

namespace platform {
// The profile file: <config folder>/Quarnel3D/profile.ini; empty when there is no home.
PLATFORM_API std::string ProfilePath();
} // namespace platform
