/*
 * Orders names by splitting each into a text part and a number part. SortNodeNames first lets the
 * whole list vote on one pattern, then splits every name by that pattern and sorts indices on the
 * resulting keys, so the names themselves stay in place. A name that does not fit the pattern
 * still gets a key and therefore a place in the order.
 */
#include "plugins/pellimor/node/node_name_sort.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <map>
#include <numeric>
#include <utility>

namespace pellimor {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

const wchar_t* const kSeparators[] = {L"_", L"-", L" ", L":", L"|", L",", L";",
                                      L"/", L"]", L"[", L")", L"(", L"【", L"】"};

// The decimal value of a number text (brackets left out); the lowest double for none.
double NumberValue(const std::wstring& number) {
    // Brackets and other characters drop out: 【-3.600】 leaves -3.600 and gives -3.6.
    std::wstring digits;
    for (wchar_t c : number)
        if (IsDigit(c) || c == L'.' || c == L'+' || c == L'-') digits.push_back(c);
    // A key without a number thus ranks ahead of those that have one.
    if (digits.empty()) return -DBL_MAX;
    return std::wcstod(digits.c_str(), nullptr);
}

} // namespace

bool IsNumberText(const std::wstring& text) {
    // The index i passes the optional parts in turn, and the text counts as a number only if i
    // ends at n: 12a stops at 2 of 3 and fails. The brackets are not matched with each other, so
    // (3] passes.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == L'(' || text[i] == L'[' || text[i] == L'【')) ++i;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) ++i;
    std::size_t whole = 0;
    while (i < n && IsDigit(text[i])) ++i, ++whole;
    std::size_t fraction = 0;
    if (i < n && text[i] == L'.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++fraction;
        // A lone point has no digits on either side and is refused; 5. and .5 both pass.
        if (whole == 0 && fraction == 0) return false;
    } else if (whole == 0) {
        return false;
    }
    if (i < n && (text[i] == L')' || text[i] == L']' || text[i] == L'】')) ++i;
    return i == n;
}

NodeNamePattern FindNamePattern(const std::vector<std::wstring>& names) {
    // Ordered by separator text, then number last before number first.
    std::map<std::pair<std::wstring, bool>, int> scores;
    for (const std::wstring& name : names) {
        bool scored = false;
        for (const wchar_t* sep : kSeparators) {
            const std::wstring s(sep);
            for (std::size_t p = name.find(s); p != std::wstring::npos; p = name.find(s, p + 1)) {
                // A separator at either end of the name leaves one side empty and casts no vote;
                // the test relies on each separator being one character long.
                if (p == 0 || p + 1 >= name.size()) continue;
                // The front is tried first, so 1-2 votes for number first only, while A-3.6 votes
                // for number last.
                if (IsNumberText(name.substr(0, p))) {
                    ++scores[{s, true}];
                    scored = true;
                } else if (IsNumberText(name.substr(p + s.size()))) {
                    ++scores[{s, false}];
                    scored = true;
                }
            }
        }
        if (scored) continue;
        for (std::size_t len = 1; len < name.size(); ++len) {
            if (IsNumberText(name.substr(0, len))) {
                ++scores[{L"", true}];
                break;
            }
        }
    }
    NodeNamePattern best;
    int bestScore = 0;
    for (const auto& [pattern, score] : scores) {
        // Only a higher score replaces the best, so a tie goes to the pattern that comes first in
        // the map. With no votes at all the default stays: no separator, number first.
        if (score > bestScore) {
            bestScore = score;
            best.separator = pattern.first;
            best.numberFirst = pattern.second;
        }
    }
    return best;
}

NodeSortKey SplitNodeName(const std::wstring& name, const NodeNamePattern& pattern) {
    NodeSortKey key;
    if (pattern.separator.empty()) {
        for (std::size_t i = 1; i <= name.size(); ++i) {
            if (i < name.size() && name[i] == L'.') continue;
            if (IsNumberText(name.substr(0, i))) {
                key.number = name.substr(0, i);
                key.text = name.substr(i);
                return key;
            }
        }
        return key;
    }
    const std::size_t p = name.find(pattern.separator);
    if (p == std::wstring::npos) {
        key.text = L"A" + name;
        return key;
    }
    // The separator is itself the closing bracket here, so the opening one in front is dropped as
    // well: [3]B splits into 3 and B.
    const std::size_t from = (pattern.separator == L"]" || pattern.separator == L")") && p > 0 ? 1 : 0;
    const std::wstring before = name.substr(from, p - from);
    const std::wstring after = name.substr(p + pattern.separator.size());
    if (pattern.numberFirst) {
        if (!IsNumberText(before)) return key;
        key.number = before;
        key.text = after;
    } else {
        key.number = after;
        key.text = before;
    }
    return key;
}

// Numbers compare by value, so 9 comes before 12, where comparing them as text would reverse the
// two.
bool CompareNodeSortKeys(const NodeSortKey& a, const NodeSortKey& b, NodeSortMode mode) {
    if (mode == NodeSortMode::kByName) {
        if (a.text != b.text) return a.text < b.text;
        return NumberValue(a.number) < NumberValue(b.number);
    }
    if (a.number != b.number) return NumberValue(a.number) < NumberValue(b.number);
    return a.text < b.text;
}

std::vector<int> SortNodeNames(const std::vector<std::wstring>& names, NodeSortMode mode) {
    // The pattern comes from the whole list, so adding or removing one name can change how all the
    // others split.
    const NodeNamePattern pattern = FindNamePattern(names);
    std::vector<NodeSortKey> keys;
    keys.reserve(names.size());
    for (const std::wstring& name : names) keys.push_back(SplitNodeName(name, pattern));
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return CompareNodeSortKeys(keys[a], keys[b], mode); });
    return order;
}

} // namespace pellimor
