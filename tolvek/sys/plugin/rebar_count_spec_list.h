// sys::RebarCountSpecList: the layers or groups of a bar count joined by "+" in text
// ("2C16+2C14"); groups of the same grade and diameter are added up.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace sys {

class RebarCountSpecList {
public:
    // Empties the list and reads the first count notation of text, then one more after
    // every "+" that follows a match directly (scanning on from the character after the
    // "+", so "2C16+ 2C14" reads both, while "2C16 +2C14" stops after the first). A record
    // whose grade byte and diameter byte are already listed adds its count to that item
    // (a 16-bit sum). The position after the last match, or null (list empty).
    static const wchar_t* Parse(const wchar_t* text, RebarCountSpecList& list);

    // The list read from text by Parse.
    static RebarCountSpecList FromText(const wchar_t* text);
    // The items' texts (RebarCountSpec::Format) joined by "+", terminated, into buffer, which
    // needs room for Size() * RebarCountSpec::kFormatCapacity characters. The length; an
    // empty list writes nothing and answers 0.
    int Format(wchar_t* buffer, bool letters) const;

    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    // Appends the item as it stands (no adding up of equal groups).
    void Append(const RebarCountSpec& spec) { items_.push_back(spec); }
    const std::vector<RebarCountSpec>& Items() const { return items_; }
    // A copy of item i; std::out_of_range outside the list.
    RebarCountSpec At(std::size_t i) const { return items_.at(i); }

private:
    void Add(const RebarCountSpec& spec);

    std::vector<RebarCountSpec> items_;
};

} // namespace sys
