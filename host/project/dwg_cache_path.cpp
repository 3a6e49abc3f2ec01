// Placeholder body until the cache lands in this branch.
#include "host/project/dwg_cache_path.h"

int NetworkDwgCachePath(const wchar_t*, std::uint32_t&, std::uint16_t&, std::wstring&) { return 0; }
