/*
 * Parse walks a chain of "+" groups by handing each remainder to RebarCountSpec::ParsePrefix, and
 * Add merges equal groups as they arrive, so items keep the order of first appearance.
 */
#include "tolvek/sys/plugin/rebar_count_spec_list.h"

namespace sys {

void RebarCountSpecList::Add(const RebarCountSpec& spec) {
    for (RebarCountSpec& item : items_) {
        // The grade byte includes the parentheses bit, so "2C16+(2C16)" stays two items.
        if (item.gradeByte == spec.gradeByte && item.diameterByte == spec.diameterByte) {
            item.count = static_cast<std::uint16_t>(item.count + spec.count);
            return;
        }
    }
    items_.push_back(spec);
}

const wchar_t* RebarCountSpecList::Parse(const wchar_t* text, RebarCountSpecList& list) {
    list.items_.clear();
    RebarCountSpec spec;
    const wchar_t* p = spec.ParsePrefix(text, nullptr);
    if (p == nullptr) return nullptr;
    list.items_.push_back(spec);
    while (*p == L'+') {
        const wchar_t* next = spec.ParsePrefix(p + 1, nullptr);
        // p still points at the "+", which is therefore left unread.
        if (next == nullptr) break;
        list.Add(spec);
        p = next;
    }
    return p;
}

RebarCountSpecList RebarCountSpecList::FromText(const wchar_t* text) {
    RebarCountSpecList list;
    Parse(text, list);
    return list;
}

int RebarCountSpecList::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr || items_.empty()) return 0;
    int n = 0;
    for (const RebarCountSpec& item : items_) {
        // Takes the place of the previous item's terminator.
        if (n > 0) buffer[n++] = L'+';
        n += item.Format(buffer + n, letters);
    }
    buffer[n] = 0;
    return n;
}

} // namespace sys
