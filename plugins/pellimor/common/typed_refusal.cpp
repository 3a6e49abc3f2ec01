#include "plugins/pellimor/common/typed_refusal.h"

#include <string>

#include "tolvek/sys/plugin/show_host_prompt.h"

namespace pellimor {

void SayTypedOutOfRange(const wchar_t* field, const wchar_t* typed, const wchar_t* range) {
    const std::wstring line = std::wstring(field != nullptr ? field : L"") + L" " +
                              (typed != nullptr ? typed : L"") + L" 不在 " +
                              (range != nullptr ? range : L"") + L" 之间，请重新输入";
    sys::ShowHostPrompt(line.c_str());
}

} // namespace pellimor
