// A plug-in for the loader tests. It appends one line per call of its entry function,
// "<name> <code>[ <note>]", to the file named by HOST_SHELL_TEST_PLUGIN_LOG, and registers
// a little of everything while it is attached. Built several times with other names, a
// wrong version (TEST_VERSION), a registration after loading (TEST_REGISTER_LATE), a ribbon
// button with a callback (TEST_CALLBACK) or without its entry function (TEST_NO_ENTRY).
// With TEST_HOOKS it keeps the host as the modules do and lets the test call its library's
// host hooks (codes 90 and 91).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/entity/class_descriptor.h"
#ifdef TEST_HOOKS
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/host_hooks.h"
#endif

#ifndef TEST_VERSION
#define TEST_VERSION 48
#endif

namespace {

sys::Application* g_app = nullptr;
std::uint8_t g_toggle = 0;
int g_data = 48;

void Log(int code, const char* note) {
    const char* path = std::getenv("HOST_SHELL_TEST_PLUGIN_LOG");
    if (path == nullptr) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %d%s%s\n", TEST_NAME, code, note[0] != '\0' ? " " : "", note);
        std::fclose(file);
    }
}

void Command() {
#ifdef TEST_CALLBACK
    Log(10, "command");
#endif
}

#ifdef TEST_CALLBACK
void Pressed() {
    Log(9, "pressed");
}

// A member class whose drawing names its blocks to the host's floor loops; its descriptor is
// published as the module's data "member class", so that the test can look it up.
const sys::ClassDescriptor g_memberClass = {"CallbackMember", nullptr, nullptr};
void PrefetchMember(const sys::HandledObject&, int, int) {}

// A button whose command text carries the callback's address after "->".
void AddCallbackButton() {
    void (*callback)() = Pressed;
    char text[2 + sizeof(callback)] = {'-', '>'};
    std::memcpy(text + 2, &callback, sizeof(callback));
    g_app->AddRibbonButton(L"回调", L"操作", L"按下", nullptr, text, 0);
}
#endif

#ifdef TEST_REGISTER_LATE
// Registers at a time the host has closed registration: the host must refuse.
void RegisterLate() {
    try {
        g_app->RegisterCommand("LATECOMMAND", Command);
        Log(8, "open");
    } catch (const char* text) {
        Log(8, std::strcmp(text, "已锁定") == 0 ? "locked" : "other");
    }
}
#endif

int Entry(int code, void* argument) {
    switch (code) {
    case 6:
        Log(6, "");
        *static_cast<std::int32_t*>(argument) = TEST_VERSION;
        break;
    case 1:
        g_app = static_cast<sys::Application*>(argument);
        Log(1, "");
#ifdef TEST_HOOKS
        if (sys::AppInstance() == nullptr) sys::SetAppInstance(g_app);
#endif
#ifdef TEST_THROW_ON_ATTACH
        throw "attach failed";
#endif
        g_app->RegisterModuleData("data", &g_data);
        g_app->RegisterCommand(TEST_NAME "COMMAND", Command);
        g_app->RegisterComponentCategory(L"测试/" TEST_NAME, nullptr, &g_toggle);
        g_app->AddRibbonButton(L"测试", L"操作", L"" TEST_NAME, nullptr, "TESTCOMMAND", 0);
#ifdef TEST_CALLBACK
        AddCallbackButton();
        g_app->RegisterModuleData("member class", const_cast<sys::ClassDescriptor*>(&g_memberClass));
        g_app->RegisterDrawPrefetch(&g_memberClass, &PrefetchMember);
#endif
#ifdef TEST_PICTURES
        // Ids 201 and 202 are PNG images of 16 x 32 and 17 x 17, 203 a bitmap of 20 x 20; 999
        // names nothing.
        g_app->AddRibbonButton(L":图片", L"图", L"小图", nullptr, "SMALL", 201);
        g_app->AddRibbonButton(L":图片", L"图", L"大图", nullptr, "LARGE", 202);
        g_app->AddRibbonButton(L":图片", L"图", L"位图", nullptr, "BITMAP", 203);
        g_app->AddRibbonButton(L":图片", L"图", L"无图", nullptr, "NONE", 999);
#endif
        break;
    case 3:
        Log(3, argument != nullptr ? "handle" : "null");
        break;
    case 8:
#ifdef TEST_REGISTER_LATE
        RegisterLate();
#else
        Log(8, "");
#endif
        break;
    case 2:
        Log(2, argument == g_app ? "app" : "other");
        g_app = nullptr;
        break;
#ifdef TEST_HOOKS
    case 90: {
        // The module library's user-id hook: its answer into *argument, 0 when the hook is unset.
        auto userId = sys::GetHostHooks().userId;
        if (userId == nullptr) return 0;
        *static_cast<const wchar_t**>(argument) = userId();
        break;
    }
    case 91: {
        // The module library's warning, as its file readers show it: argument holds the text
        // and the caption.
        const auto* texts = static_cast<const wchar_t* const*>(argument);
        if (sys::GetHostHooks().warning == nullptr) return 0;
        sys::ShowHostWarning(texts[0], texts[1]);
        break;
    }
#endif
    case 4:
    case 5:
    case 7: {
        // The folder, narrowed for the log (the tests pass ASCII folders).
        char folder[64] = {};
        const auto* wide = static_cast<const wchar_t*>(argument);
        for (int i = 0; wide != nullptr && wide[i] != L'\0' && i < 63; ++i)
            folder[i] = static_cast<char>(wide[i]);
        Log(code, folder);
        // A save into a folder named so stands for a module whose file could not be written.
        if (code == 5 && std::strcmp(folder, "/work/unwritable") == 0) return 0;
        break;
    }
    default:
        Log(code, "");
        break;
    }
    return 1;
}

} // namespace

#ifdef TEST_NO_ENTRY
QUARNEL_PLUGIN_ENTRY int EntryPointUnderAnotherName(int code, void* argument) {
    return Entry(code, argument);
}
#else
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return Entry(code, argument);
}
#endif
