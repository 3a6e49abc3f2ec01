// The layout of a module's compiled resource table: written by quarnel-rc's generated
// source (compiled into the module), read by the layer.
//
// The generated source holds one PlatformResourceTable and registers it from a static
// constructor (PlatformRegisterResources); the layer files it under the module that holds
// the table's address, so a table can only be found through its own module's handle. The
// static destructor withdraws it when the module is unloaded.
//
// PlatformResourceEntry, one per resource:
//   typeName  upper-case name of a custom type ("PNG", "DATA"), or null: typeId is the type
//   name      upper-case name of the resource, or null: id is its number
//   data      the bytes (read-only, aligned to 16), size bytes long
//   typeId, id, language: numbers (0 where a name is given; language 0 is neutral)
//
// A string-table block (type RT_STRING, id = string id / 16 + 1) holds the block's 16
// strings in order, each as one count unit followed by that many text units, where a unit
// is one wchar_t (a code point; 4 bytes here):
//   offset  field
//   0       count of string 0 (0 when that id has no string)
//   4       its count units of text, no NUL
//   ...     the same for strings 1 to 15
#pragma once

#include <cstddef>

#include "platform/types.h"

struct PlatformResourceEntry {
    const wchar_t* typeName;
    const wchar_t* name;
    const void* data;
    DWORD size;
    WORD typeId;
    WORD id;
    WORD language;
};

struct PlatformResourceTable {
    const PlatformResourceEntry* entries;
    std::size_t count;
};

extern "C" {
PLATFORM_API void WINAPI PlatformRegisterResources(const PlatformResourceTable* table);
PLATFORM_API void WINAPI PlatformUnregisterResources(const PlatformResourceTable* table);
}
