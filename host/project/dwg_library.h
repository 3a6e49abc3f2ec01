// The exports of the DWG exchange library as the host calls them (C linkage, looked up by
// name). Paths are NUL-terminated UTF-16. Records are given with their size in bytes; the
// layouts are those of tolvek/sys/cad/cad_records.h.
#pragma once

#include <cstdint>

extern "C" {
// Receives one import record while OpenFile runs.
using DwgRecordCallback = void (*)(void* context, std::int32_t kind, const void* record, std::int32_t size);

// Makes the instance from the data block (the library copies what it keeps); null: none.
using DwgCreateHelper = void* (*)(const void* data, std::uint32_t size);
using DwgDeleteHelper = void (*)(void* instance);
using DwgOpenFile = void (*)(void* instance, const char16_t* path, void* context, DwgRecordCallback callback);
using DwgBeginWrite = void (*)(void* instance);
using DwgWrite = void (*)(void* instance, std::int32_t kind, const void* record, std::int32_t size);
// The file exists when it returns.
using DwgEndWrite = void (*)(void* instance, const char16_t* path);
// Looked up as "ReadReport" and "WriteReport", where a library has them: what the last
// OpenFile or EndWrite came to (0 whole, 1 read with kinds left out, 2 nothing read or
// written) and its text (the summary or the reason, NUL-terminated UTF-16 cut to capacity).
using DwgReport = std::int32_t (*)(void* instance, char16_t* text, std::int32_t capacity);
}
