#include "plugins/nostrel/calc/raft_rebar_numbering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_number_pattern.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/module_state.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace nostrel {

namespace {

struct Entry {
    ZrdAddRebar* object;
    int along;
    int across;
};
using DirectionSet = std::vector<Entry>;

Entry MakeEntry(ZrdAddRebar* o) {
    const sys::Point3d& s = o->firstStart;
    const sys::Point3d& d = o->barDir;
    const int along = static_cast<int>(s.Dot(d));
    const int across = static_cast<int>(sys::Point2d(s.x, s.y).Dot(sys::Point2d(d.x, d.y).Perpendicular()));
    return {o, along, across};
}

bool Parallel(const ZrdAddRebar* a, const ZrdAddRebar* b) {
    return std::fabs(a->barDir.Dot(b->barDir)) >= 0.9997;
}

// An entry joins the first set it fits, so that each object is numbered once.
void Offer(std::vector<DirectionSet>& sets, const Entry& e, bool byKind) {
    for (DirectionSet& set : sets) {
        const ZrdAddRebar* f = set.front().object;
        if (Parallel(f, e.object) && (!byKind || f->RebarKind() == e.object->RebarKind())) {
            set.push_back(e);
            return;
        }
    }
    sets.push_back({e});
}

void SortMembers(DirectionSet& set) {
    std::sort(set.begin(), set.end(), [](const Entry& a, const Entry& b) {
        return a.along != b.along ? a.along < b.along : a.across > b.across;
    });
}

bool SameGroupForNumbering(const ZrdAddRebar::ChildRebar& a, const ZrdAddRebar::ChildRebar& b) {
    if (a.joints.size() != b.joints.size()) return false;
    for (std::size_t i = 0; i < a.joints.size(); ++i)
        if (!a.joints[i].Equals(b.joints[i])) return false;
    return a.startLegs.Equals(b.startLegs) && a.endLegs.Equals(b.endLegs);
}

sys::BlockTable* CurrentFloor(sys::Transaction& transaction) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) throw "err";
    // Objects added without a floor would be lost without a word: the batch is told instead.
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction.GetObject(database->CurrentFloorId(), true));
    if (floor == nullptr) throw "err";
    return floor;
}

void AddToFloor(std::unique_ptr<ZrdAddRebar> object, sys::Transaction& transaction, sys::BlockTable* floor) {
    // The transaction stores its own copy under a new id and writes the id into the object.
    transaction.AddObject(object.get());
    floor->AppendEntity(object.get());
}

std::wstring Numbered(int i) {
    return std::to_wstring(i) + L"#";
}

} // namespace

int& RaftNumberDirection() {
    static int direction = 0;
    return direction;
}

bool SameForNumbering(const ZrdAddRebar& a, const ZrdAddRebar& b) {
    if (a.groups.size() != b.groups.size()) return false;
    if (a.spec.diameterByte != b.spec.diameterByte ||
        a.spec.secondDiameterByte != b.spec.secondDiameterByte || a.spec.word != b.spec.word)
        return false;
    if (std::llabs(static_cast<long long>(a.firstLength) - b.firstLength) > 5 ||
        std::llabs(static_cast<long long>(a.lastLength) - b.lastLength) > 5)
        return false;
    if (std::llabs(static_cast<long long>(a.firstLength) - a.lastLength) > 10 && a.BarCount() != b.BarCount())
        return false;
    if (a.groups.empty()) return SameGroupForNumbering(a.defaultGroup, b.defaultGroup);
    if (a.groups.size() >= 3) return false;
    for (std::size_t i = 0; i < a.groups.size(); ++i)
        if (!SameGroupForNumbering(a.groups[i], b.groups[i])) return false;
    return true;
}

void NumberRaftRebars(const std::vector<ZrdAddRebar*>& objects) {
    const int filter = RaftNumberDirection();
    std::vector<DirectionSet> sets;
    for (ZrdAddRebar* o : objects) {
        if ((filter == 1 && !o->IsXDirection()) || (filter == 2 && o->IsXDirection())) continue;
        Offer(sets, MakeEntry(o), true);
    }
    if (sets.empty()) return;
    if (filter == 0 && sets.size() >= 2) {
        // Sets of one direction by their across keys, of different directions by their along
        // keys; a stable sort keeps mixed directions in a fixed order.
        std::stable_sort(sets.begin(), sets.end(), [](const DirectionSet& s, const DirectionSet& t) {
            const Entry& f = s.front();
            const Entry& g = t.front();
            if (f.object->IsXDirection() == g.object->IsXDirection()) return f.across > g.across;
            return f.along > g.along;
        });
    }
    std::wstring pattern = RaftNumberPattern();
    if (HasSameRebarMarker(pattern)) {
        for (DirectionSet& set : sets) {
            std::vector<std::vector<ZrdAddRebar*>> subsets;
            for (const Entry& e : set) {
                auto it =
                    std::find_if(subsets.begin(), subsets.end(), [&](const std::vector<ZrdAddRebar*>& s) {
                        return SameForNumbering(*s.front(), *e.object);
                    });
                if (it != subsets.end()) {
                    it->push_back(e.object);
                } else {
                    subsets.push_back({e.object});
                }
            }
            for (const auto& subset : subsets) {
                const std::wstring number = ExpandSameRebarNumber(pattern);
                for (ZrdAddRebar* o : subset)
                    o->label = number;
            }
        }
        RaftNumberPattern() = pattern;
        return;
    }
    std::wstring number;
    const bool fixed = ExpandDoublePlusNumber(pattern, &number);
    for (DirectionSet& set : sets) {
        SortMembers(set);
        for (const Entry& e : set) {
            if (!fixed) number = ExpandAutoNumber(pattern);
            e.object->label = number;
        }
        RaftNumberPattern() = pattern;
    }
}

void AddRaftRebarObjects(RaftRebarList& objects, sys::Transaction& transaction, bool number) {
    if (objects.empty()) return;
    if (number) {
        std::vector<DirectionSet> sets;
        for (auto& o : objects)
            Offer(sets, MakeEntry(o.get()), false);
        std::wstring pattern = L"1+#";
        for (DirectionSet& set : sets) {
            SortMembers(set);
            for (const Entry& e : set)
                e.object->label = ExpandAutoNumber(pattern);
        }
    }
    sys::BlockTable* floor = CurrentFloor(transaction);
    for (auto& o : objects)
        AddToFloor(std::move(o), transaction, floor);
    objects.clear();
}

void NumberAndAddRaftBars(RaftCalcContext& context, sys::Transaction& transaction, bool releaseSolids) {
    for (auto& [member, lists] : context.memberLists) {
        RaftRebarList& first = lists.first;
        std::stable_sort(first.begin(), first.end(), [](const auto& a, const auto& b) {
            if (a->RebarKind() != b->RebarKind()) return a->RebarKind() < b->RebarKind();
            return !a->IsXDirection() && b->IsXDirection();
        });
        for (std::size_t i = 0; i < first.size(); ++i)
            first[i]->label = Numbered(static_cast<int>(i) + 1);
        const int n = static_cast<int>(first.size());
        AddRaftRebarObjects(first, transaction, false);
        RaftRebarList& second = lists.second;
        std::stable_sort(second.begin(), second.end(), [](const auto& a, const auto& b) {
            return a->IsXDirection() && !b->IsXDirection();
        });
        for (std::size_t i = 0; i < second.size(); ++i)
            second[i]->label = Numbered(n + static_cast<int>(i) + 1);
        AddRaftRebarObjects(second, transaction, false);
    }
    sys::BlockTable* floor = CurrentFloor(transaction);
    for (std::size_t i = 0; i < context.uBarRebars.size(); ++i) {
        context.uBarRebars[i]->label = Numbered(static_cast<int>(i) + 1);
        AddToFloor(std::move(context.uBarRebars[i]), transaction, floor);
    }
    AddRaftRebarObjects(context.addRebars, transaction, true);
    context.addRebars.clear();
    context.uBarRebars.clear();
    context.memberLists.clear();
    if (releaseSolids) context.ReleaseSolids();
}

} // namespace nostrel
