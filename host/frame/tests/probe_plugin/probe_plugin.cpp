// A plug-in for the main frame's tests. It appends one line per call of its entry function,
// "<code> com=<on|off>", to the file named by HOST_FRAME_PROBE_LOG; "com" tells whether COM
// (started and ended with OLE by the host) was running on the host's thread at that call.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/com/objbase.h"
#include "platform/speech/sapi.h"
#include "tolvek/sys/app/entry_point.h"

namespace {

bool ComRunning() {
    void* voice = nullptr;
    const HRESULT result = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &voice);
    if (SUCCEEDED(result) && voice) static_cast<ISpVoice*>(voice)->Release();
    return result != CO_E_NOTINITIALIZED;
}

void Log(int code) {
    const char* path = std::getenv("HOST_FRAME_PROBE_LOG");
    if (!path) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%d com=%s\n", code, ComRunning() ? "on" : "off");
        std::fclose(file);
    }
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    if (code == 6) *static_cast<std::int32_t*>(argument) = 48;
    Log(code);
    return 0;
}
