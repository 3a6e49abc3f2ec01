// A module for the entry tests that reads the beam module's published "pilecolor" the way the
// pile-cap module does: it fetches the address once when the frame is ready and from then on
// reads the value there. At each project open it tells the host what it read, as a prompt
// "pilecolor=<value>".
#include <cstdint>
#include <cwchar>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/entity/variant.h"

namespace {

sys::Application* g_app = nullptr;
const sys::Variant* g_pileColor = nullptr;

int Entry(int code, void* argument)
{
    switch (code) {
    case 6:
        *static_cast<std::int32_t*>(argument) = 48;
        break;
    case 1:
        g_app = static_cast<sys::Application*>(argument);
        break;
    case 8:
        if (g_app != nullptr && g_pileColor == nullptr)
            g_pileColor = static_cast<const sys::Variant*>(g_app->FindModuleData("Korvath", "pilecolor"));
        break;
    case 4:
        if (g_app != nullptr) {
            wchar_t text[64];
            if (g_pileColor != nullptr)
                std::swprintf(text, 64, L"pilecolor=%d", g_pileColor->ToInt());
            else
                std::swprintf(text, 64, L"pilecolor=none");
            g_app->ShowPrompt(text);
        }
        break;
    case 2:
        g_app = nullptr;
        g_pileColor = nullptr;
        break;
    default:
        break;
    }
    return 1;
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    return Entry(code, argument);
}
