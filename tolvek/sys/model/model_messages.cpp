#include "tolvek/sys/model/model_messages.h"

#include <cstring>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/app/host_hooks.h"

namespace sys {

namespace {

// Class names are 8-bit texts of the code page.
std::wstring Widen(const char* text) {
    if (!text || !*text) return {};
    const int n = static_cast<int>(std::strlen(text));
    const int units = MultiByteToWideChar(CP_ACP, 0, text, n, nullptr, 0);
    if (units <= 0) return {};
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, n, out.data(), units);
    return out;
}

} // namespace

bool ModelMessages::Show(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind) const {
    if (hook) return hook(text, caption, kind);
    if (kind != ModelMessageKind::kQuestion) ShowHostWarning(text, caption);
    return false;
}

std::wstring ObjectWriteErrorText(const char* className) {
    return L"写入对象 " + Widen(className) + L" 时出错！";
}

std::wstring ObjectReadErrorText(const char* className) {
    return L"读取对象 " + Widen(className) + L" 时出错！";
}

} // namespace sys
