// A plug-in for the calculation batch tests. It tells the host's prompt line of each
// calculation code it receives, "<name> <code>" (with the batch's member count at code 10),
// and, built with TEST_THROW_AT_BEGIN, throws at code 10 as plug-ins report failures.
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

sys::Application* g_app = nullptr;

// The batch record as the host lays it out: four pointers, the member list last.
struct BatchRecord {
    void* transaction;
    void* partitionEdges;
    void* partitions;
    std::vector<std::uint64_t>* members;
};

void Tell(const std::wstring& text) {
    if (g_app)
        g_app->ShowPrompt(text.c_str());
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    switch (code) {
    case 6:
        *static_cast<std::int32_t*>(argument) = 48;
        break;
    case 1:
        g_app = static_cast<sys::Application*>(argument);
        break;
    case 10: {
        const auto* record = static_cast<const BatchRecord*>(argument);
        Tell(std::wstring(TEST_NAME) + L" 10 n=" + std::to_wstring(record->members->size()));
#ifdef TEST_THROW_AT_BEGIN
        throw "err";
#endif
        break;
    }
    case 11:
        Tell(std::wstring(TEST_NAME) + L" 11");
        break;
    case 2:
        g_app = nullptr;
        break;
    default:
        break;
    }
    return 0;
}
