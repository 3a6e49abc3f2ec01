/*
 * Works out the pattern that follows a slab number pattern and passes it on. NextSlabNumberPattern
 * only computes text; AdvanceSlabNumber also writes a changed pattern to the settings and then
 * reports it through the callback held in g_shown. With no callback set, the settings still move
 * on.
 */
#include "plugins/gravik/commands/slab_number.h"

#include <atomic>

#include "plugins/gravik/settings/slab_layout_settings.h"

namespace gravik {

namespace {

constexpr std::size_t kLongestPrefix = 100000;

std::atomic<SlabNumberShown> g_shown{nullptr};

// The decimal text of the digits plus one, carried by hand so that no count of digits
// overflows.
std::wstring PlusOne(const std::wstring& digits) {
    std::wstring text = digits;
    std::size_t i = text.size();
    // Carries from the right as long as it meets nines: "99" turns to "00" and gets a 1 in front.
    // Leading zeros are dropped at the end, so "007" gives "8", and no digits at all give "1".
    while (i > 0) {
        --i;
        if (text[i] != L'9') {
            ++text[i];
            break;
        }
        text[i] = L'0';
        if (i == 0) text.insert(text.begin(), L'1');
    }
    if (text.empty()) text = L"1";
    const std::size_t first = text.find_first_not_of(L'0');
    return first == std::wstring::npos ? L"0" : text.substr(first);
}

} // namespace

std::wstring NextSlabNumberPattern(const std::wstring& pattern) {
    const std::size_t p = pattern.find(L'+');
    if (p == std::wstring::npos || p == 0 || p >= kLongestPrefix) return pattern;
    std::size_t start = p;
    while (start > 0 && pattern[start - 1] >= L'0' && pattern[start - 1] <= L'9') --start;
    return pattern.substr(0, start) + PlusOne(pattern.substr(start, p - start)) + pattern.substr(p);
}

void AdvanceSlabNumber(const std::wstring& pattern) {
    std::wstring next = NextSlabNumberPattern(pattern);
    if (next == pattern) return;
    SlabLayoutSettings& settings = ModuleSlabLayoutSettings();
    settings.numberPattern = std::move(next);
    // Loaded once into a local, so that a callback cleared between the test and the call does not
    // leave a null pointer to call.
    if (SlabNumberShown shown = g_shown.load()) shown(settings.numberPattern);
}

void ShowSlabNumber(const std::wstring& pattern) {
    if (SlabNumberShown shown = g_shown.load()) shown(pattern);
}

void SetSlabNumberShown(SlabNumberShown shown) {
    g_shown.store(shown);
}

} // namespace gravik
