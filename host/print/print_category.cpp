#include "host/print/print_category.h"

#include <cwctype>

namespace host::print {
namespace {

struct SplitName {
    std::wstring family;
    std::wstring subKind;
    bool split = false;
};

// A colon that is neither the first nor the last character divides family and sub-kind.
SplitName Split(const wchar_t* displayName) {
    SplitName s;
    const std::wstring name = displayName && *displayName ? displayName : L"未知";
    const auto p = name.find(L':');
    if (p != std::wstring::npos && p != 0 && p + 1 != name.size()) {
        s.family = name.substr(0, p);
        s.subKind = name.substr(p + 1);
        s.split = true;
    } else {
        s.family = name;
    }
    return s;
}

template <typename Categories>
auto* Find(Categories& categories, const std::wstring& name) {
    for (auto& c : categories)
        if (SameTextNoCase(c.name, name)) return &c;
    return static_cast<decltype(&categories[0])>(nullptr);
}

const PrintSubKind* FindSubKind(const PrintCategory& category, const std::wstring& text) {
    for (const auto& k : category.subKinds)
        if (SameTextNoCase(k.name, text)) return &k;
    return nullptr;
}

} // namespace

bool SameTextNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
    return true;
}

PrintCategory& PrintCategory::ForMember(std::vector<PrintCategory>& categories, const wchar_t* displayName) {
    const SplitName s = Split(displayName);
    PrintCategory* category = Find(categories, s.family);
    if (!category) {
        categories.push_back(PrintCategory{{}, s.family, true});
        category = &categories.back();
    }
    if (s.split) AddSubKind(*category, s.subKind);
    return *category;
}

void PrintCategory::AddSubKind(PrintCategory& category, const std::wstring& text) {
    if (text.empty() || FindSubKind(category, text)) return;
    category.subKinds.push_back(PrintSubKind{text, true});
}

const PrintCategory* PrintCategory::FindChecked(const std::vector<PrintCategory>& categories,
                                                const wchar_t* displayName) {
    const SplitName s = Split(displayName);
    const PrintCategory* category = Find(categories, s.family);
    if (!category || !category->checked) return nullptr;
    if (!s.split) return category;
    const PrintSubKind* kind = FindSubKind(*category, s.subKind);
    return kind && kind->checked ? category : nullptr;
}

bool PrintCategory::IsSubKindChecked(const PrintCategory& category, const std::wstring& text) {
    if (text.empty()) return true;
    const PrintSubKind* kind = FindSubKind(category, text);
    return !kind || kind->checked;
}

} // namespace host::print
