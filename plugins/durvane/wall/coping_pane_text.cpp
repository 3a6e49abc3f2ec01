/*
 * Wraps a coping's notation in a label for its kind and strips that label again.
 */
#include "plugins/durvane/wall/coping_pane_text.h"

namespace durvane {

std::wstring CopingPaneText(int kind, const QiangCopingSpec& coping) {
    if (kind == QiangCopingSpec::kCopingBars) return L"压顶筋(" + QiangCopingSpec::Format(coping) + L")";
    if (kind == QiangCopingSpec::kCopingBeam) return L"压顶梁(" + QiangCopingSpec::Format(coping) + L")";
    return L"无";
}

std::wstring CopingTextOfPane(const wchar_t* shown) {
    std::wstring text = shown != nullptr ? shown : L"";
    for (const wchar_t* prefix : {L"压顶筋(", L"压顶梁("}) {
        // Both prefixes are 4 characters long, and 5 also counts the closing parenthesis:
        // "压顶筋(2C18)" has 9 characters and yields the 4 of "2C18".
        if (text.rfind(prefix, 0) == 0 && text.size() > 4 && text.back() == L')') return text.substr(4, text.size() - 5);
    }
    return text;
}

} // namespace durvane
