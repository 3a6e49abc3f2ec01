#include "tolvek/sys/document/command/command_table.h"

#include <algorithm>
#include <map>
#include <string>

#include "tolvek/sys/app/registration_lock.h"

namespace sys {

namespace {

// toupper of the C locale, byte by byte: the host sets a Chinese locale, and the table must
// not change its keys with it. Bytes of multi-byte characters pass unchanged.
std::string UpperName(const char* name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

std::map<std::string, CommandFunction>& Table() {
    static std::map<std::string, CommandFunction> table;
    return table;
}

std::vector<DrawHook>& HookList() {
    static std::vector<DrawHook> hooks;
    return hooks;
}

} // namespace

bool RegisterCommandFunction(const char* name, CommandFunction function) {
    if (IsRegistrationLocked() || !function || !name)
        return false;
    return Table().emplace(UpperName(name), function).second;
}

CommandFunction FindCommand(const char* name) {
    if (!name)
        return nullptr;
    const auto& table = Table();
    const auto it = table.find(UpperName(name));
    return it == table.end() ? nullptr : it->second;
}

void RemoveCommandFunction(const char* name, CommandFunction function) {
    if (!name)
        return;
    auto& table = Table();
    const auto it = table.find(UpperName(name));
    if (it != table.end() && it->second == function)
        table.erase(it);
}

void AddDrawHookFunction(DrawHook hook) {
    auto& hooks = HookList();
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

void RemoveDrawHookFunction(DrawHook hook) {
    std::erase(HookList(), hook);
}

const std::vector<DrawHook>& DrawHooks() { return HookList(); }

} // namespace sys

namespace sys {

bool RegisterNamedCommand(const char* name, CommandFunction function) {
    ThrowIfRegistrationLocked();
    return RegisterCommandFunction(name, function);
}

} // namespace sys
