/*
 * Chooses evenly spaced bars to move out of a row and builds the texts that ask for them.
 */
#include "plugins/korvath/editor/explode_rules.h"

#include "plugins/korvath/common/leading_number.h"

namespace korvath {

// Five bars with count 0 give k = 2 and step 2, so bars 0 and 2 move. Count 9 is held to 4 with
// step 1, so bars 0 to 3 move and one stays.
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

int ExplodeCountFromText(const std::wstring& text) { return LeadingWholeNumber(text); }

} // namespace korvath
