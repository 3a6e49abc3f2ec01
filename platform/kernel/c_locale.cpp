// _wsetlocale: the Windows locale names the host uses, mapped to the glibc locale that serves them.
#include "platform/kernel/c_locale.h"

#include <string>

#include "platform/kernel/codepage.h"
#include "platform/kernel/unicode_text.h"

namespace {

// Compares whole names, so a longer name that merely starts with one of these is not matched.
bool namesChinese(const wchar_t* name) {
    static const wchar_t* const names[] = {L"chs",   L"chinese", L"chinese-simplified", L"chinese_china.936",
                                           L"zh-cn", L".936"};
    for (const wchar_t* n : names)
        if (lstrcmpiW(name, n) == 0) return true;
    return false;
}

} // namespace

extern "C" PLATFORM_API wchar_t* _wsetlocale(int category, const wchar_t* locale) {
    thread_local std::wstring answer;
    const char* result = nullptr;
    // Null must be handled first: it asks for the current locale, and the branches below would
    // treat it as a name.
    if (locale == nullptr) {
        result = std::setlocale(category, nullptr);
    } else if (namesChinese(locale)) {
        result = std::setlocale(category, "C.UTF-8");
    } else {
        result = std::setlocale(category, platform::ToUtf8(locale).c_str());
    }
    if (result == nullptr) return nullptr;
    // A copy is kept because a later setlocale call may overwrite the C library's own string.
    answer = platform::FromUtf8(result);
    return answer.data();
}
