/*
 * Turns each stirrup detail of a column's section into stirrup sets, each with one bar and its
 * list of heights. BuildColumnStirrups checks the details, lets BaseZoneSets lay the footing
 * stirrups and then MainSets those over the column's length, and finally splits, merges and labels
 * the collected sets. The two passes share a parity list, one entry per detail, by which an
 * alternation of two diameters begun in the footing runs on above it. Counting and labelling come
 * last, because the earlier steps still move heights between sets.
 */
#include "plugins/pellimor/columncalc/column_stirrups.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/stirrup_positions.h"
#include "plugins/pellimor/columncalc/water_stop_across.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/geometry/stirrup_path_measures.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {

namespace {

// Spacing in the footing when the section has no valid footing stirrup notation of its own.
constexpr std::int32_t kFoundationSpacing = 500;
// A spacing below this is read as a number of stirrups; 50 itself is still a spacing.
constexpr int kCountNotation = 50;

// Which densified end zone keeps the first diameter when a notation has two: B the lower, T the
// upper, E both. Heights outside the kept zones take the second diameter. Without a suffix the two
// diameters alternate from stirrup to stirrup.
enum Suffix : std::uint8_t { kNoSuffix = 0, kSuffixB = 1, kSuffixT = 2, kSuffixE = 3 };

using SetList = std::vector<std::unique_ptr<CGuJin_GangJin>>;

// A second diameter that is there and differs from the first.
bool HasOtherSecond(const sys::RebarAltDenseSpacingSpec& spec) {
    return spec.secondDiameterByte != 0 && spec.secondDiameterByte != spec.diameterByte;
}

// A copy of the set without heights, of the bar.
std::unique_ptr<CGuJin_GangJin> EmptyCopy(const CGuJin_GangJin& set, const sys::GradeDiameter& bar) {
    auto copy = std::make_unique<CGuJin_GangJin>();
    set.Clone(copy.get());
    for (auto& group : copy->heights)
        group.clear();
    // Callers assign to heights.front(), so the copy needs one group even when the source had
    // none.
    if (copy->heights.empty()) copy->heights.emplace_back();
    copy->adjustedCounts.clear();
    copy->gradeDiameter = bar;
    return copy;
}

bool HasHeights(const CGuJin_GangJin& set) {
    return !set.heights.empty() && !set.heights.front().empty();
}

// Even indices stay in the set (or, with keepOdd, the odd ones); the others move to the copy.
void SplitByIndex(CGuJin_GangJin& set, CGuJin_GangJin& copy, bool keepOdd) {
    // Positions count from 0 in list order: heights 50, 150, 250 leave 50 and 250 in the set and
    // 150 in the copy, or the reverse with keepOdd. A single height with keepOdd leaves the set
    // itself empty.
    std::vector<std::int32_t> even, odd;
    const std::vector<std::int32_t>& all = set.heights.front();
    for (std::size_t k = 0; k < all.size(); ++k)
        (k % 2 == 0 ? even : odd).push_back(all[k]);
    set.heights.front() = keepOdd ? odd : even;
    copy.heights.front() = keepOdd ? even : odd;
}

// Both ends count as inside, so a stirrup exactly on a zone's limit belongs to the zone.
bool Within(const ColumnZone& zone, std::int32_t h) {
    return zone.bottom <= h && h <= zone.top;
}

// The core notation derived from the column's notation by its suffix.
sys::RebarAltSpacingSpec DerivedCore(const sys::RebarAltDenseSpacingSpec& spec, std::uint8_t suffix) {
    sys::RebarAltSpacingSpec core;
    const sys::GradeDiameter first = spec.Spec();
    const sys::GradeDiameter second = spec.SecondSpec();
    const auto diameter = [](const sys::GradeDiameter& g) { return g.Diameter(); };
    // With diameters 10 and 8, no suffix gives a core of 10 and 8, B gives 8 alone, and T or E
    // gives 10 alone. The core joins the upper end, so it takes the diameter that end has under
    // the suffix. The grade is the first bar's in each case.
    switch (suffix) {
    case kNoSuffix:
        core.SetSpecs(first.grade, diameter(first), spec.secondDiameterByte != 0 ? diameter(second) : 0.0f);
        break;
    case kSuffixB:
        core.SetSpecs(first.grade, diameter(second), 0.0f);
        break;
    default:
        core.SetSpecs(first.grade, diameter(first), 0.0f);
        break;
    }
    core.SetSpacing(spec.Spacing());
    return core;
}

// Decides whether the section's own core notation is used in place of the derived one, and whether
// a column that is no frame column gets a core split at all.
bool CoreValid(const sys::RebarAltSpacingSpec& core) {
    const sys::GradeDiameter bar = core.Spec();
    return bar.grade >= 1 && bar.grade <= 10 && bar.DiameterInt() != 0 && core.Spacing() > 0;
}

// Adds the footing sets, one per detail plus a second when two diameters alternate. Each detail
// also adds one parity entry, set or no copy, so that the index in parity matches the index in
// sectionStirrups which MainSets uses.
void BaseZoneSets(const CZhuGouJian& column, const std::vector<sys::PolyVertex>& outline, int dowelCode,
                  SetList& out, std::vector<bool>& parity) {
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    const ZhuSection& section = column.section;
    const std::int32_t depth = section.FootingThicknessValue() - settings.foundationBottomCover;
    // Returning here leaves parity empty, which MainSets takes as no alternation to continue. A
    // positive dowelCode keeps the base zone even without usable depth.
    if (depth <= 0 && dowelCode <= 0) return;
    const bool construction = column.ColumnType() == 1 || column.ColumnType() == 2;
    for (const GuJin_Base& detail : column.sectionStirrups) {
        sys::RebarAltDenseSpacingSpec spec = detail.GetSpec();
        const int kind = StirrupTouchesOutlineCorners(detail.Path(), outline) ? 2 : 1;
        std::int32_t spacing = kFoundationSpacing;
        // The footing notation replaces both bars of the detail by a single one, so the split into
        // two diameters below does not happen then.
        if (section.footingStirrupSpec.IsValid()) {
            const sys::GradeDiameter bar = section.footingStirrupSpec.Spec();
            spec.SetSpecs(bar.grade, bar.Diameter(), 0.0f);
            spacing = section.footingStirrupSpec.Spacing();
        }
        auto set = std::make_unique<CGuJin_GangJin>(column);
        set->paths.push_back(detail.Path());
        set->SetSpecAndHooks(spec.Spec(), static_cast<std::uint8_t>(detail.StartHook()),
                             static_cast<std::uint8_t>(detail.EndHook()));
        set->GenerateFoundationHeights(kind, depth, section.bottomOffset, spacing, construction);
        set->ComputeLegLengths(outline, detail, column.EffectiveStirrupCover(), column.TieCover(), column);
        // Counted before the split, since parity needs the number of both diameters together.
        const std::size_t n = set->heights.front().size();
        std::unique_ptr<CGuJin_GangJin> copy;
        if (n > 1 && HasOtherSecond(spec)) {
            copy = EmptyCopy(*set, spec.SecondSpec());
            // Under T the lower end carries the second diameter, so the whole footing set changes
            // to it; under B and E it keeps the first. In these cases the copy stays empty and is
            // dropped below.
            if (section.stirrupSuffix == kNoSuffix)
                SplitByIndex(*set, *copy, false);
            else if (section.stirrupSuffix == kSuffixT)
                set->gradeDiameter = spec.SecondSpec();
        }
        out.push_back(std::move(set));
        if (copy != nullptr && HasHeights(*copy)) out.push_back(std::move(copy));
        parity.push_back(n % 2 == 0);
    }
}

// Makes up to four sets per detail: the main one, its second diameter, the core and the core's
// second diameter. The core is split off before the second diameter, so that each part divides its
// own heights.
void MainSets(const CZhuGouJian& column, const std::vector<sys::PolyVertex>& outline,
              const std::vector<ColumnZone>& zones, const std::vector<ColumnZone>& laps, std::int32_t length,
              const std::vector<bool>& parity, SetList& out) {
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    const ZhuSection& section = column.section;
    const bool construction = column.ColumnType() == 1 || column.ColumnType() == 2;
    for (std::size_t i = 0; i < column.sectionStirrups.size(); ++i) {
        const GuJin_Base& detail = column.sectionStirrups[i];
        sys::RebarAltDenseSpacingSpec spec = detail.GetSpec();
        const int s = spec.Spacing();
        // n stirrups leave n - 1 gaps: 11 over a length of 3000 give 3000 / 10 = 300. A single
        // stirrup gets twice the length, 6000, which also avoids dividing by zero. The 64-bit
        // arithmetic and the clamp keep the doubled length within int.
        if (s < kCountNotation) {
            // A number of stirrups over the length in place of a spacing.
            const std::int64_t spacing = s == 1 ? 2 * std::int64_t{length} : std::int64_t{length} / (s - 1);
            spec.SetSpacings(static_cast<int>(std::clamp<std::int64_t>(spacing, -2147483647, 2147483647)),
                             static_cast<int>(std::clamp<std::int64_t>(spacing, -2147483647, 2147483647)));
        }
        sys::RebarAltSpacingSpec core;
        // Construction columns (types 1 and 2) ignore the section's core notation and use one
        // spacing throughout, so their core is derived after the spacings are made equal.
        if (!construction && CoreValid(section.coreStirrupSpec)) {
            core = section.coreStirrupSpec;
        } else {
            if (construction) spec.SetSpacings(spec.Spacing(), spec.Spacing());
            core = DerivedCore(spec, section.stirrupSuffix);
        }
        auto set = std::make_unique<CGuJin_GangJin>(column);
        set->AppendSpacingText(spec);
        set->paths.push_back(detail.Path());
        set->SetSpecAndHooks(spec.Spec(), static_cast<std::uint8_t>(detail.StartHook()),
                             static_cast<std::uint8_t>(detail.EndHook()));
        // Filled by GenerateHeights with the joint zones; the tie removal and the core split below
        // both depend on it.
        std::vector<ColumnZone> joints;
        GenerateHeights(*set, length, zones, laps, spec.Spacing(), spec.NormalSpacing(), core.Spacing(), construction,
                        joints);
        // The code below reads heights.front() unconditionally, so a set without any height still
        // needs one empty group.
        if (set->heights.empty()) set->heights.emplace_back();
        // Done before the set is cloned or split; the sets made from it get no call of their own.
        set->ComputeLegLengths(outline, detail, column.EffectiveStirrupCover(), column.TieCover(), column);

        std::unique_ptr<CGuJin_GangJin> coreSet, coreCopy;
        if (column.IsFrameColumn() || CoreValid(section.coreStirrupSpec)) {
            // The column's notation in the core's form, so that the two can be compared bytewise.
            // A derived core without suffix has the same bars and spacing and thus causes no split
            // by itself.
            sys::RebarAltSpacingSpec main;
            main.SetSpecs(spec.Spec().grade, spec.Spec().Diameter(),
                          spec.secondDiameterByte != 0 ? spec.SecondSpec().Diameter() : 0.0f);
            main.SetSpacing(spec.Spacing());
            const bool separate = std::memcmp(&core, &main, sizeof core) != 0 || settings.separateCoreStirrups;
            const bool circularSplit = set->IsCircular() && column.CircularStirrupMode() == 2;
            // Straight ties leave the joints before the core split, otherwise they would still be
            // there to be moved into the core set.
            if (set->shapeKind == kStraightTie && !settings.coreZoneTies) {
                std::vector<std::int32_t>& group = set->heights.front();
                group.erase(std::remove_if(group.begin(), group.end(),
                                           [&joints](std::int32_t h) {
                                               return std::any_of(joints.begin(), joints.end(),
                                                                  [h](const ColumnZone& z) { return Within(z, h); });
                                           }),
                            group.end());
            }
            if (separate || circularSplit) {
                sys::RebarSpacingSpec coreBar;
                coreBar.Set(core.Spec(), static_cast<unsigned>(core.Spacing()));
                coreSet = set->SplitOffCoreStirrups(joints, coreBar);
                if (coreSet != nullptr && core.HasSecondDiameter() && core.secondDiameterByte != core.diameterByte) {
                    coreCopy = EmptyCopy(*coreSet, core.SecondSpec());
                    SplitByIndex(*coreSet, *coreCopy, false);
                    if (!HasHeights(*coreCopy)) coreCopy.reset();
                }
            }
        }
        std::unique_ptr<CGuJin_GangJin> second;
        if (set->heights.front().size() > 1 && HasOtherSecond(spec)) {
            second = EmptyCopy(*set, spec.SecondSpec());
            // The suffix applies only to a detail whose notation still equals the section's. One
            // that differs, for instance because a stirrup count was turned into a spacing above,
            // alternates by index instead.
            if (section.stirrupSuffix != kNoSuffix && std::memcmp(&spec, &section.stirrupSpec, sizeof spec) == 0) {
                const std::uint8_t suffix = section.stirrupSuffix;
                std::vector<std::int32_t> kept, moved;
                for (std::int32_t h : set->heights.front()) {
                    const bool inLower = zones.size() > 0 && Within(zones[0], h);
                    const bool inUpper = zones.size() > 1 && Within(zones[1], h);
                    const bool stays = ((suffix == kSuffixB || suffix == kSuffixE) && inLower) ||
                                       ((suffix == kSuffixT || suffix == kSuffixE) && inUpper);
                    (stays ? kept : moved).push_back(h);
                }
                set->heights.front() = std::move(kept);
                second->heights.front() = std::move(moved);
            } else {
                // Continues the footing's alternation. Three footing stirrups run first, second,
                // first, so parity is false and the main set's first height goes to the second
                // diameter; after four it stays with the first.
                const bool evenStays = parity.empty() || (i < parity.size() && parity[i]);
                SplitByIndex(*set, *second, !evenStays);
            }
            if (!HasHeights(*second)) second.reset();
        }
        out.push_back(std::move(set));
        if (second != nullptr) out.push_back(std::move(second));
        if (coreSet != nullptr) out.push_back(std::move(coreSet));
        if (coreCopy != nullptr) out.push_back(std::move(coreCopy));
    }
}

} // namespace

// Appends to out without clearing it. One bad detail ends the call before anything is added, so
// the column gets either all its sets or none.
void BuildColumnStirrups(const CZhuGouJian& column, std::vector<std::unique_ptr<CGuJin_GangJin>>& out,
                         const std::vector<ColumnZone>& zones, const std::vector<ColumnZone>& laps, int dowelCode,
                         std::int32_t length) {
    const ZhuSection& section = column.section;
    for (const GuJin_Base& detail : column.sectionStirrups) {
        const sys::GradeDiameter bar = detail.GetSpec().Spec();
        const bool valid = bar.grade >= 1 && bar.grade <= 10 && bar.DiameterInt() != 0;
        // A detail without a valid bar stops the column only if it has a spacing; with spacing 0
        // it passes on.
        if (!valid && detail.GetSpec().Spacing() != 0) {
            if (sys::Application* host = GetHostApplication())
                host->ShowMessage(L"箍筋信息错误", section.name.c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    const std::vector<sys::PolyVertex> outline =
        column.sectionOutlines.empty() ? std::vector<sys::PolyVertex>() : column.sectionOutlines.front().GetPolyVertices();
    SetList sets;
    std::vector<bool> parity;
    BaseZoneSets(column, outline, dowelCode, sets, parity);
    MainSets(column, outline, zones, laps, length, parity, sets);

    // Below a water stop the stirrups belong to the base zone.
    std::int32_t level = 0, half = 0;
    if (FindWaterStopAcross(column, column.PlanOutline(), level, half)) {
        // The size is taken beforehand because the parts split off are appended to the same list
        // and must not be visited again.
        const std::size_t n = sets.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (sets[k]->baseZone != 0) continue;
            if (auto below = sets[k]->SplitOffBaseZone(section.bottomOffset, level)) sets.push_back(std::move(below));
        }
    }
    const int mode = column.CircularStirrupMode();
    if (mode > 1) {
        for (auto& set : sets) {
            if (set->baseZone != 0 || !set->IsCircular() || set->legLengths.empty()) continue;
            // In mode 2 MainSets splits the core off circular stirrups; sets whose text marks them
            // as core keep their computed leg length.
            if (mode == 2 && set->text.find(L"核心箍") != std::wstring::npos) continue;
            // The first leg length is overwritten by a count, the heights plus one: 30 heights
            // give 31. It is taken after the water stop split, so it covers only what remains
            // above, and before merging.
            set->legLengths[0] = static_cast<std::int32_t>(set->heights.front().size() + 1);
        }
    }
    // Splitting can leave a set without heights; dropping these here keeps them out of the merging
    // and labelling.
    sets.erase(std::remove_if(sets.begin(), sets.end(), [](const auto& set) { return !HasHeights(*set); }),
               sets.end());
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // After a merge j stays, because the erase has moved the next set into its place.
        for (std::size_t j = i + 1; j < sets.size();) {
            if (sets[i]->CanMerge(*sets[j])) {
                sets[i]->Merge(*sets[j]);
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
        CGuJin_GangJin& set = *sets[i];
        // Zone counts go only to main sets whose text has a slash, and not where laps are
        // densified too, since the two end zones passed here would not describe those. With
        // bottomOffset 0, length 3000 and topDeduction 500 the upper limit passed is 2500.
        if (set.baseZone == 0 && (laps.empty() || !settings.lapDensify) && set.text.find(L'/') != std::wstring::npos &&
            zones.size() >= 2)
            set.PrefixZoneCounts(zones[0].top, zones[1].bottom,
                                 static_cast<std::int32_t>(std::int64_t{section.bottomOffset} + length -
                                                           section.topDeduction));
        else if (set.baseZone == 1 && !set.heights.empty())
            set.AppendBaseZoneCounts(section.bottomOffset);
    }
    for (auto& set : sets)
        out.push_back(std::move(set));
}

} // namespace pellimor
