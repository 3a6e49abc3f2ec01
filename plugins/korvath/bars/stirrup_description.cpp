#include "plugins/korvath/bars/stirrup_description.h"

#include <algorithm>

namespace korvath {

void StirrupDescription::Build(const std::wstring& label, const std::vector<StirrupCount>& entries, int locationCount)
{
    labels_ = {label};
    CountText text;
    text.locations = locationCount;
    std::vector<int> spacings;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i != 0) text.counts += L'+';
        text.counts += std::to_wstring(entries[i].count);
        if (std::find(spacings.begin(), spacings.end(), entries[i].spacing) == spacings.end())
            spacings.push_back(entries[i].spacing);
    }
    counts_ = {text};
    spacing_ = L"@";
    for (std::size_t i = 0; i < spacings.size(); ++i) {
        if (i != 0) spacing_ += L'/';
        spacing_ += std::to_wstring(spacings[i]);
    }
}

bool StirrupDescription::TryMerge(const StirrupDescription& other)
{
    if (spacing_ != other.spacing_) return false;
    labels_.insert(labels_.end(), other.labels_.begin(), other.labels_.end());
    counts_.insert(counts_.end(), other.counts_.begin(), other.counts_.end());
    return true;
}

void StirrupDescription::AppendText(std::wstring& out, bool first) const
{
    if (!first) out += L',';
    out += spacing_;
    out += L' ';
    struct Item {
        std::wstring key;
        std::wstring labels;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        std::wstring key = counts_[i].counts;
        if (counts_[i].locations > 1) key = L"(" + key + L")*" + std::to_wstring(counts_[i].locations);
        const std::wstring label = i < labels_.size() ? labels_[i] : std::wstring();
        auto same = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.key == key; });
        if (same != items.end()) {
            same->labels += L',';
            same->labels += label;
        } else {
            items.push_back({key, label});
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) out += L' ';
        out += items[i].labels;
        out += items[i].key;
    }
}

} // namespace korvath
