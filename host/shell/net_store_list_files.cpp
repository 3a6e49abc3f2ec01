// Stand-in until the project/floor code lands with its network-store client.
#include "host/shell/net_store_list_files.h"

bool NetStoreListFiles(std::uint32_t, std::uint16_t, const wchar_t*, std::vector<std::wstring>&) {
    return false;
}
