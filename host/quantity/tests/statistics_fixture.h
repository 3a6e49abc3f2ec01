// Test members and bars for the rebar statistics: members that hand over loose or stored
// bars, bars that describe a straight piece or a piece with couplers, and a database whose
// default building's floors hold them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/quantity/sketch_length_rules.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace stattest {

// A bar that describes itself as a straight piece, or with couplers at both ends.
struct BarSpec {
    sys::GradeDiameter spec;
    int count = 1;
    std::uint32_t length = 1000;
    std::uint16_t multiplier = 0;
    bool couplers = false;
};

inline void Describe(const BarSpec& b, sys::ZrRebarBase::Perform* visitor) {
    if (!b.couplers) {
        visitor->StraightBar(b.length, 0, 0, 90);
        return;
    }
    sys::RebarShapeVertex items[2] = {};
    items[0].flags = 4 << 3;
    items[0].length = b.length;
    items[1].flags = 4 << 3;
    visitor->FreeShape(items, 2, 0, 2);
}

class LooseBar final : public sys::ZrRebarBase {
public:
    explicit LooseBar(BarSpec b) : bar(b) {}
    ~LooseBar() = default;
    std::uint64_t OwnerId() const override { return 0; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override {
        *out = bar.spec;
        return out;
    }
    int GetCount(std::uint16_t* multiplier, int) const override {
        if (bar.multiplier) *multiplier = bar.multiplier;
        return bar.count;
    }
    void DescribeShape(Perform* visitor, int, int) const override { Describe(bar, visitor); }

    BarSpec bar;
};

class StoredBar final : public sys::ZrRebar {
public:
    explicit StoredBar(BarSpec b) : bar(b) {}
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override {
        *out = bar.spec;
        return out;
    }
    int GetCount(std::uint16_t*, int) const override { return bar.count; }
    void DescribeShape(Perform* visitor, int, int) const override { Describe(bar, visitor); }

    BarSpec bar;
};

class Member final : public sys::ZrRebarOwner {
public:
    const wchar_t* DisplayName() const override { return name.c_str(); }
    int CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) override {
        for (std::uint64_t id : storedIds)
            list->AddRebarId(id);
        for (auto& bar : loose)
            list->AddRebar(bar.get());
        return static_cast<int>(storedIds.size() + loose.size());
    }

    std::wstring name;
    std::vector<std::uint64_t> storedIds;
    std::vector<std::unique_ptr<LooseBar>> loose;
};

inline SketchLengthRules OpenRules() {
    SketchLengthRules rules;
    rules.documentOpen = true;
    return rules;
}

inline sys::GradeDiameter Spec(char grade, int diameter) {
    return sys::GradeDiameter(grade, diameter);
}

// The database with members on its default building's floors.
class StatisticsModel {
public:
    StatisticsModel() : db(nullptr) {}

    sys::InBlockTable* Floor(int n) {
        return dynamic_cast<sys::InBlockTable*>(db.Lookup(db.CurrentBuilding().FloorIdAt(n)));
    }

    // A member on floor n with loose bars (stored ones when asked).
    std::uint64_t AddMember(int floor, const wchar_t* name, std::vector<BarSpec> bars, bool stored = false) {
        auto member = std::make_unique<Member>();
        member->name = name;
        for (const BarSpec& b : bars) {
            if (stored)
                member->storedIds.push_back(db.AllocHandle(std::make_unique<StoredBar>(b)));
            else
                member->loose.push_back(std::make_unique<LooseBar>(b));
        }
        Member* raw = member.get();
        const std::uint64_t id = db.AllocHandle(std::move(member));
        Floor(floor)->AppendEntity(raw);
        return id;
    }

    sys::InDatabase db;
};

} // namespace stattest
