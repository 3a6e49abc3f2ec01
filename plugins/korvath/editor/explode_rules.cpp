#include "plugins/korvath/editor/explode_rules.h"

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace korvath {

std::vector<int> ExplodeBarIndexes(int n, int count) {
    std::vector<int> out;
    if (n < 2 || count < 0) return out;
    int k = count == 0 ? n / 2 : count;
    // Taking every bar would leave an empty row behind.
    if (k > n - 1) k = n - 1;
    const int step = k == 1 ? n / 2 : n / k;
    for (int i = 0; i < k; ++i) {
        const int index = i * step;
        if (index >= n) break;
        out.push_back(index);
    }
    return out;
}

std::wstring ExplodePickPrompt(bool reverseJoints) {
    return reverseJoints ? L"选择要炸开的钢筋[反向接头]" : L"选择要炸开的钢筋";
}

std::wstring ExplodePlacePrompt(bool reverseJoints, int count) {
    std::wstring p = L"指定位置";
    if (reverseJoints) p += L"[反向接头] ";
    p += count > 0 ? L"[" + std::to_wstring(count) + L"]" : L"[平分]";
    return p;
}

std::optional<int> ExplodeCountFromText(const std::wstring& text) {
    constexpr ui::NumberField kCount{L"根数", -1000000.0, 1000000.0, 0, nullptr};
    const std::optional<double> read = sys::ReadTypedNumberAloud(kCount, text);
    if (!read) return std::nullopt;
    return static_cast<int>(*read);
}

} // namespace korvath
