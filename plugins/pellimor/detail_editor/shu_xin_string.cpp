#include "plugins/pellimor/detail_editor/shu_xin_string.h"

namespace pellimor {

int ShuXinString::GetName(wchar_t* buffer) {
    return PutText(buffer, name_.c_str());
}

int ShuXinString::GetValue(wchar_t* buffer) {
    return PutText(buffer, text_.c_str());
}

bool ShuXinString::SetValue(const wchar_t* text) {
    const std::wstring taken = text != nullptr ? text : L"";
    if (taken == text_) return false;
    text_ = taken;
    if (Changed) Changed();
    return true;
}

int ShuXinString::GetEditFlags() {
    switch (editor_) {
    case Editor::kText: return 1;
    case Editor::kTextAndButton: return 1 | 4;
    case Editor::kTextAndList: return 1 | 2;
    case Editor::kList: return 2;
    }
    return 1;
}

void ShuXinString::FillList(ui::ListBox* list) {
    if (list == nullptr) return;
    for (const std::wstring& choice : choices) list->AddLines(choice.c_str());
}

} // namespace pellimor
