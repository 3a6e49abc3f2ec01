// Compacting a list of wall bar objects before it is stored: bars that one object can take are
// merged into it, and bars of one kind whose lengths fall by an even step (the bars under a
// sloping top) are joined into one graded object whose mark reads "△<step>,<former mark>".
//
// The list algorithm is shared by the bar classes through a traits type that supplies:
//   bool CanMerge(const Bar& into, const Bar& other);   void Absorb(Bar& into, Bar& other);
//   bool Candidate(const Bar&);  int GroupKey(const Bar&);  double Length(const Bar&);
//   bool Similar(const Bar& head, const Bar& other);
//   int FirstLength(const Bar&), LastLength(const Bar&), Records(const Bar&), PerLength(const Bar&);
//   std::wstring& Mark(Bar&);  void BeforeGradedMark(Bar&) (a horizontal bar's spacing mark).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace durvane {

// (list position, length) pairs of one similarity class, into the sequences that join: the
// longest first, each sequence the pairs that fall from its first by one step (within 2 mm).
std::vector<std::vector<int>> FindGradedSequences(std::vector<std::pair<int, double>> pairs);

// The graded mark for first and last lengths over `records` records of `perLength` records
// a length: none when they differ by 10 mm or less, or when there is no step between them.
std::optional<std::wstring> GradedMark(std::int32_t firstLength, std::int32_t lastLength, int records, int perLength,
                                       const std::wstring& mark);

template <class Bar, class Traits>
void MergeBarList(std::vector<std::unique_ptr<Bar>>& list, Traits& t, bool graded) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size();) {
            if (t.CanMerge(*list[i], *list[j])) {
                t.Absorb(*list[i], *list[j]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    if (!graded) return;

    std::map<int, std::vector<int>> groups;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (t.Candidate(*list[k])) groups[t.GroupKey(*list[k])].push_back(static_cast<int>(k));
    for (auto& [key, members] : groups) {
        if (members.size() <= 2) continue;
        std::vector<int> rest = members;
        while (!rest.empty()) {
            const int head = rest.front();
            std::vector<std::pair<int, double>> cls{{head, t.Length(*list[head])}};
            std::vector<int> others;
            for (std::size_t m = 1; m < rest.size(); ++m) {
                if (t.Similar(*list[head], *list[rest[m]]))
                    cls.emplace_back(rest[m], t.Length(*list[rest[m]]));
                else
                    others.push_back(rest[m]);
            }
            rest = std::move(others);
            if (cls.size() <= 2) continue;
            for (const std::vector<int>& seq : FindGradedSequences(cls)) {
                for (std::size_t s = 1; s < seq.size(); ++s) {
                    t.Absorb(*list[seq[0]], *list[seq[s]]);
                    list[seq[s]].reset();
                }
            }
        }
    }
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());

    for (auto& bar : list) {
        const std::int32_t l0 = t.FirstLength(*bar), ll = t.LastLength(*bar);
        if (std::abs(l0 - ll) <= 10) continue;
        t.BeforeGradedMark(*bar);
        if (auto mark = GradedMark(l0, ll, t.Records(*bar), t.PerLength(*bar), t.Mark(*bar))) t.Mark(*bar) = *mark;
    }
}

} // namespace durvane
