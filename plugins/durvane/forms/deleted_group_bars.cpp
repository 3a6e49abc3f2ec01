/*
 * Moves bars between the form's per-segment lists and a private store as their groups are deleted,
 * restored and deleted again. Each entry remembers a bar by address and segment; its owning
 * pointer is filled only while the bar is out of the list, so a bar has one owner at a time. Take
 * and DeleteGroup create entries, and Settle then compares them with the groups on the canvas and
 * moves each bar to the side it belongs on.
 */
#include "plugins/durvane/forms/deleted_group_bars.h"

#include <algorithm>
#include <set>

#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "plugins/durvane/forms/form_qgang_jin.h"

namespace durvane {

namespace {

// Moves the bar out of the list into `out`; false when the list does not hold it.
template <class Bar>
bool Unlist(std::vector<std::unique_ptr<Bar>>& list, const WallBar* bar, std::unique_ptr<WallBar>& out) {
    auto found = std::find_if(list.begin(), list.end(), [bar](const auto& b) { return b.get() == bar; });
    if (found == list.end()) return false;
    // Ownership leaves the list before the erase, which then removes an empty pointer and does not
    // destroy the bar.
    out.reset(found->release());
    list.erase(found);
    return true;
}

template <class Bar>
void Relist(std::vector<std::unique_ptr<Bar>>& list, std::unique_ptr<WallBar>& held) {
    // The cast is tested before the holder lets go, so a bar of another type stays held and is not
    // lost.
    auto* bar = dynamic_cast<Bar*>(held.get());
    if (bar == nullptr) return;
    held.release();
    // A bar comes back at the end of the list, not at its former position, so nothing may rely on
    // an index across an undo.
    list.emplace_back(bar);
}

// Every bar that a vertical or strengthening group on the canvas names.
std::set<const WallBar*> NamedBars(CQiangGouJian_CS_Zu& canvas) {
    std::set<const WallBar*> named;
    auto add = [&named](const std::vector<LiJinGroupItem>& items) {
        for (const LiJinGroupItem& item : items)
            for (const LiJinGroupItem::Part* part : {&item.lower, &item.upper})
                if (part->bar != nullptr) named.insert(part->bar);
    };
    for (const auto& entry : canvas.shapes) {
        // Removed shapes remain in the canvas's list with this flag; counting their items would
        // make deleted bars look shown.
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(entry->shape)) add(vertical->items);
        else if (auto* strengthening = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(entry->shape)) add(strengthening->items);
    }
    return named;
}

} // namespace

void DeletedGroupBars::Take(Form_QGangJin& form, WallBar* bar, bool vertical) {
    const auto segment = static_cast<std::size_t>(form.currentSegment);
    if (bar == nullptr) return;
    if (vertical ? segment >= form.verticalBars.size() : segment >= form.strengtheningBars.size()) return;
    Entry entry;
    entry.segment = segment;
    entry.vertical = vertical;
    entry.bar = bar;
    const bool taken = vertical ? Unlist(form.verticalBars[segment], bar, entry.held)
                                : Unlist(form.strengtheningBars[segment], bar, entry.held);
    // Returning before the entries are touched keeps the older entry of a bar that is already
    // held, and with it the bar itself.
    if (!taken) return;
    // A bar deleted again after an undo listed it: one entry only.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [bar](const Entry& e) { return e.bar == bar; }),
                   entries_.end());
    entries_.push_back(std::move(entry));
}

void DeletedGroupBars::DeleteGroup(Form_QGangJin& form, Qiang_LiJin_Zu_Shape& group) {
    for (LiJinGroupItem& item : group.items) {
        Take(form, item.lower.bar, true);
        // A bar named by several parts is taken by the first call; the later ones no longer find
        // it in the list and do nothing.
        Take(form, item.upper.bar, true);
    }
    group.items.clear();
}

void DeletedGroupBars::DeleteGroup(Form_QGangJin& form, Qiang_ZQJin_Zu_Shape& group) {
    for (LiJinGroupItem& item : group.items) {
        Take(form, item.lower.bar, false);
        Take(form, item.upper.bar, false);
    }
    group.items.clear();
}

void DeletedGroupBars::Settle(Form_QGangJin& form) {
    // Collected once for the whole loop, which changes the form's lists but not the groups on the
    // canvas.
    const std::set<const WallBar*> named = NamedBars(form.elevationView);
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = *it;
        const bool listsExist =
            e.vertical ? e.segment < form.verticalBars.size() : e.segment < form.strengtheningBars.size();
        if (!listsExist) {
            ++it;
            continue;
        }
        const bool shown = named.count(e.bar) != 0;
        // Only a mismatch moves a bar. After a deletion the bar is held; an undo makes a group
        // name it, so it is listed; the redo hides it, so it is held again.
        if (e.held != nullptr && shown) {
            if (e.vertical) Relist(form.verticalBars[e.segment], e.held);
            else Relist(form.strengtheningBars[e.segment], e.held);
        } else if (e.held == nullptr && !shown) {
            const bool taken = e.vertical ? Unlist(form.verticalBars[e.segment], e.bar, e.held)
                                          : Unlist(form.strengtheningBars[e.segment], e.bar, e.held);
            // Gone from the list by another edit: nothing of it is left to follow.
            if (!taken) {
                // erase already returns the next entry, so the increment below must be skipped.
                it = entries_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

std::size_t DeletedGroupBars::HeldCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.held != nullptr; }));
}

} // namespace durvane
