// Filter lists and wildcard matching of the open and save dialogs.
#include "platform/dialogs/file_filter.h"

#include "platform/kernel/unicode_text.h"

namespace platform::dialogs {

namespace {

// Turns filter texts into pattern lists and tests file names against them. ReadFilterList walks
// the caller's block of 0-terminated texts and hands each pattern text to SplitPatterns, which
// cuts at ';', trims the pieces and drops blank ones. MatchesAny tries the patterns through
// MatchesPattern until one fits, and Match does the wildcard work there. No state is kept between
// calls.
std::wstring Trim(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// Matching with one remembered star: linear in practice and never recursive.
bool Match(const std::wstring& name, const std::wstring& pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starP = std::wstring::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring::npos) {
            // The last star takes one more character and matching resumes behind it: for "ab.txt"
            // against "*.txt" the star grows from nothing to "ab".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

} // namespace

std::vector<std::wstring> SplitPatterns(const std::wstring& text) {
    std::vector<std::wstring> out;
    std::size_t start = 0;
    // After a trailing ';' start equals the size; substr still accepts that and gives an empty
    // piece, which is dropped.
    while (start <= text.size()) {
        const std::size_t end = text.find(L';', start);
        const std::wstring one =
            Trim(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (!one.empty()) out.push_back(one);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return out;
}

std::vector<FileFilter> ReadFilterList(LPCWSTR list) {
    std::vector<FileFilter> filters;
    if (!list) return filters;
    std::size_t i = 0;
    auto next = [&](std::wstring& out) {
        out.clear();
        while (i < kMaxFilterChars && list[i] != 0)
            out += list[i++];
        // i runs on over the whole list, so a text cut off by the limit drops its pair.
        if (i >= kMaxFilterChars) return false;
        ++i; // the terminating 0
        return true;
    };
    for (;;) {
        std::wstring description, patterns;
        if (!next(description) || description.empty()) break;
        if (!next(patterns) || patterns.empty()) break;
        filters.push_back(FileFilter{description, SplitPatterns(patterns)});
    }
    return filters;
}

bool MatchesPattern(const std::wstring& name, const std::wstring& pattern) {
    // Match would demand a dot for "*.*" and so turn down "README".
    if (pattern == L"*.*" || pattern == L"*") return true;
    return Match(name, pattern);
}

bool MatchesAny(const std::wstring& name, const std::vector<std::wstring>& patterns) {
    for (const std::wstring& p : patterns)
        if (MatchesPattern(name, p)) return true;
    return false;
}

} // namespace platform::dialogs
