// ZrdGroupRing's description for the rebar list: per span, how many stirrups lie in each
// stirrup zone and at which spacings.
#include <algorithm>

#include "plugins/korvath/bars/stirrup_description.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// The zone lists of every span of the beam; true when the first span's zones carry given
// stirrup counts.
bool BeamStirrupZones(const ZrdFoucs& beam, std::vector<std::vector<StirrupZone>>& out)
{
    // The list must be empty on entry, because out.front() below is taken to be the first span.
    for (int i = 0; i < beam.SpanCount(); ++i) out.push_back(beam.GetSpan(i)->stirrupZones);
    if (beam.SpanCount() == 0) return false;
    const std::vector<StirrupZone>& first = out.front();
    // One zone with a count is enough to choose the given counts for the whole beam.
    return std::any_of(first.begin(), first.end(), [](const StirrupZone& z) { return z.stirrupCount != 0; });
}

bool ValidSpan(int span, const std::vector<std::vector<StirrupZone>>& zoneLists)
{
    return span >= 0 && static_cast<std::size_t>(span) < zoneLists.size();
}

struct Run {
    std::int64_t start;
    std::int64_t end;
};

// A hoop's distance from the start of its span: the calculator's base already holds the 50
// that the first hoop stands off the support face, so no further 50 is added here; adding it
// counted the last hoop of a dense zone with the zone after it.
std::int64_t Station(const StirrupSet& set, std::size_t k) { return std::int64_t{set.base} + set.positions[k]; }

// The counts of one span taken from the zone table's given counts, matched against the
// computed runs of hoops. False when a set names a span the beam does not have.
bool GivenCounts(const std::vector<const StirrupSet*>& group, std::size_t groupSetCount,
                 const std::vector<std::vector<StirrupZone>>& zoneLists, std::vector<StirrupCount>& entries,
                 const StirrupSet*& described)
{
    // Checked before the span index is used as a subscript below. The caller groups sets by span,
    // so the zones of the first set serve them all.
    for (const StirrupSet* set : group)
        if (!ValidSpan(set->spanIndex, zoneLists)) return false;
    const std::vector<StirrupZone>& zones = zoneLists[static_cast<std::size_t>(group.front()->spanIndex)];
    std::int64_t maxSpacing = 0;
    std::vector<std::int64_t> zoneStart;
    std::vector<std::int64_t> zoneEnd;
    // Zones are laid end to end from 0: lengths 1500, 3000 and 1500 give 0 to 1500, 1500 to 4500
    // and 4500 to 6000.
    std::int64_t at = 0;
    for (const StirrupZone& z : zones) {
        maxSpacing = std::max<std::int64_t>(maxSpacing, z.spacing);
        zoneStart.push_back(at);
        at += z.length;
        zoneEnd.push_back(at);
    }

    // Sets without hoops are left out, since the first and last stations are read from each set
    // below.
    std::vector<const StirrupSet*> sets;
    for (const StirrupSet* set : group)
        if (!set->positions.empty()) sets.push_back(set);
    std::stable_sort(sets.begin(), sets.end(), [](const StirrupSet* a, const StirrupSet* b) {
        return static_cast<std::uint32_t>(a->base) < static_cast<std::uint32_t>(b->base);
    });
    // Sets whose hoops follow on within one spacing make one run.
    std::vector<Run> runs;
    for (const StirrupSet* set : sets) {
        const std::int64_t a = Station(*set, 0);
        const std::int64_t b = Station(*set, set->positions.size() - 1);
        // With a largest spacing of 200, a run ending at 1450 takes in a set that starts at 1650,
        // while one that starts at 1651 opens a new run.
        if (!runs.empty() && runs.back().end + maxSpacing >= a)
            runs.back().end = b;
        else
            runs.push_back({a, b});
    }

    // Hoops that fill the span from end to end need no matching, and the table is copied as it
    // stands. In a span of 6000 a last hoop at 5950 fits exactly, and one at 5846 still passes
    // because it is 104 off. The test for empty zones must stay ahead of zoneEnd.back().
    if (runs.size() == 1 && zones.size() == groupSetCount && runs.front().start == 50 && !zones.empty() &&
        std::llabs(runs.front().end + 50 - zoneEnd.back()) < 105) {
        for (const StirrupZone& z : zones) entries.push_back({z.stirrupCount, z.spacing});
        described = group.front();
        return true;
    }

    // Leading end zones.
    std::int64_t expected = 50;
    std::int64_t forwardTotal = 0;
    std::size_t forwardStop = 0;
    for (; forwardStop < zones.size() && zones[forwardStop].kind != 0; ++forwardStop) {
        const std::size_t i = forwardStop;
        const StirrupZone& z = zones[i];
        expected += (std::int64_t{z.stirrupCount} - 1) * z.spacing;
        for (Run& run : runs) {
            const std::int64_t overlap = std::min(run.end, zoneEnd[i]) - std::max(run.start, zoneStart[i]);
            if (overlap < 0) continue;
            // The run covers the zone from border to border, so the given count holds without any
            // measuring.
            if (overlap == std::int64_t{z.length}) {
                entries.push_back({z.stirrupCount, z.spacing});
                forwardTotal += z.stirrupCount;
                run.start = zoneEnd[i];
                continue;
            }
            const std::int64_t limit = std::min(expected, run.end);
            std::int64_t n = 0;
            // Counts the hoops up to the expected end or the end of the run, whichever comes
            // first. A zone of 15 at 100 with a run cut off at 850 gives (850 - 50) / 100 + 1 = 9.
            // A spacing of zero counts as one hoop, which avoids the division.
            if (limit >= run.start) n = z.spacing > 0 ? (limit - run.start) / z.spacing + 1 : 1;
            if (n > 0) {
                // Moves the start of the run on, so the next leading zone measures only what is
                // left.
                run.start = limit;
                entries.push_back({static_cast<int>(n), z.spacing});
                forwardTotal += n;
            }
        }
    }

    // Trailing end zones, collected from the right.
    std::vector<StirrupCount> backward;
    std::int64_t backwardTotal = 0;
    // Stops short of the zone at forwardStop, the first one of kind 0. With three zones and
    // forwardStop 1, only zone 2 is visited; if every zone was a leading one, the loop does not
    // run.
    for (std::size_t i = zones.size(); i-- > forwardStop + 1;) {
        const StirrupZone& z = zones[i];
        if (z.kind == 0) break;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const std::int64_t overlap = std::min(run->end, zoneEnd[i]) - std::max(run->start, zoneStart[i]);
            if (overlap < 0) continue;
            backward.push_back({z.stirrupCount, z.spacing});
            backwardTotal += z.stirrupCount;
            run->end = zoneStart[i];
        }
    }

    // Sets wholly covered by the end zones are done with.
    std::size_t firstSet = 0;
    std::size_t endSet = sets.size();
    // The end zone totals use up whole sets from both sides. Totals of 15 and 15 against sets of
    // 15, 20 and 15 hoops leave the middle set. Against one set of 50 nothing is dropped, and the
    // totals remain as hoops to skip at either end of it.
    while (forwardTotal > 0 && firstSet < endSet &&
           forwardTotal >= static_cast<std::int64_t>(sets[firstSet]->positions.size())) {
        forwardTotal -= static_cast<std::int64_t>(sets[firstSet]->positions.size());
        ++firstSet;
    }
    // The test firstSet < endSet comes first so that endSet - 1 cannot wrap below zero.
    while (backwardTotal > 0 && firstSet < endSet &&
           backwardTotal >= static_cast<std::int64_t>(sets[endSet - 1]->positions.size())) {
        backwardTotal -= static_cast<std::int64_t>(sets[endSet - 1]->positions.size());
        --endSet;
    }

    if (firstSet < endSet) {
        for (std::size_t i = 0; i < zones.size(); ++i) {
            if (zones[i].kind != 0) continue;
            int count = 0;
            for (std::size_t k = firstSet; k < endSet; ++k) {
                const StirrupSet& set = *sets[k];
                const std::int64_t n = static_cast<std::int64_t>(set.positions.size());
                for (std::int64_t p = 0; p < n; ++p) {
                    // Hoops already counted in an end zone are passed over, at the front of the
                    // first set left and at the back of the last.
                    if (k == firstSet && p < forwardTotal) continue;
                    if (k + 1 == endSet && p >= n - backwardTotal) continue;
                    const std::int64_t s = Station(set, static_cast<std::size_t>(p));
                    // Open at the start and closed at the end, so a hoop right on a border at 4500
                    // counts once, in the zone that ends there.
                    if (zoneStart[i] < s && s <= zoneEnd[i]) ++count;
                }
            }
            if (count != 0) entries.push_back({count, zones[i].spacing});
        }
        // Label and number of locations come from the first set that still has hoops of its own to
        // show, or from the front of the group if the end zones took them all.
        described = sets[firstSet];
    } else {
        described = group.front();
    }
    // Trailing zones were gathered from right to left; reversing them puts the whole list in order
    // along the span.
    entries.insert(entries.end(), backward.rbegin(), backward.rend());
    return true;
}

} // namespace

void ZrdGroupRing::AppendDescription(std::wstring* text) const
{
    if (text == nullptr || sets_.empty()) return;
    sys::Database* db = sys::OpenDatabase();
    sys::HandledObject* owner = db != nullptr ? db->GetObject(ownerId_) : nullptr;
    // Only a ZrdFoucs owner has the spans read below; for any other owner the text stays
    // untouched.
    if (owner == nullptr || !owner->IsKindOf(&ZrdFoucs::ClassDesc)) return;
    std::vector<std::vector<StirrupZone>> zoneLists;
    const bool givenCounts = BeamStirrupZones(*static_cast<const ZrdFoucs*>(owner), zoneLists);
    if (givenCounts && pending_ != nullptr) {
        ZrdGroupRing scratch;
        if (RestrictToPartition(pending_, scratch)) {
            // Used once: a later description covers the whole group unless CountIn sets a
            // partition again. The zone lists of the full beam still fit the scratch group,
            // because its bases keep the stations unchanged.
            pending_ = nullptr;
            scratch.AppendDescriptionFrom(zoneLists, true, *text);
            return;
        }
    }
    AppendDescriptionFrom(zoneLists, givenCounts, *text);
}

void ZrdGroupRing::AppendDescriptionFrom(const std::vector<std::vector<StirrupZone>>& zoneLists, bool givenCounts,
                                         std::wstring& text) const
{
    // Span groups in order of first appearance, sets in their order.
    std::vector<std::vector<const StirrupSet*>> groups;
    // The groups hold pointers into sets_, so the list must not change until the text is built.
    for (const StirrupSet& set : sets_) {
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const auto& g) { return g.front()->spanIndex == set.spanIndex; });
        if (same != groups.end())
            same->push_back(&set);
        else
            groups.push_back({&set});
    }

    std::vector<StirrupDescription> descriptions;
    for (const auto& group : groups) {
        std::vector<StirrupCount> entries;
        const StirrupSet* described = group.front();
        if (givenCounts) {
            // Leaving here writes nothing at all, since text is only appended once every group has
            // been worked out.
            if (!GivenCounts(group, sets_.size(), zoneLists, entries, described)) return;
        } else {
            for (const StirrupSet* set : group)
                if (ValidSpan(set->spanIndex, zoneLists))
                    set->AddZoneCounts(zoneLists[static_cast<std::size_t>(set->spanIndex)], entries);
            std::erase_if(entries, [](const StirrupCount& e) { return e.count == 0; });
        }
        StirrupDescription description;
        description.Build(described->label, entries, static_cast<int>(described->locations.size()));
        bool merged = false;
        // A tapered set keeps an entry of its own. Others are folded into the first earlier
        // description that accepts them, so spans with mergeable stirrups share one entry.
        if (!described->IsTapered()) {
            for (StirrupDescription& earlier : descriptions) {
                if (earlier.TryMerge(description)) {
                    merged = true;
                    break;
                }
            }
        }
        if (!merged) descriptions.push_back(std::move(description));
    }
    for (std::size_t i = 0; i < descriptions.size(); ++i) descriptions[i].AppendText(text, i == 0);
}

} // namespace korvath
