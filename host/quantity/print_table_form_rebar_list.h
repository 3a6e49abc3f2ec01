// PrintTableForm_RebarList: the bar collector that a member fills with its rebar
// (sys::ZrRebarOwner::CollectRebar): the handles of its stored bars and the bar objects it
// hands over without storing them. The collector only borrows those objects; the member
// keeps them alive while its bars are read.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/rebar/handled_table_only_add.h"

class PrintTableForm_RebarList final : public sys::HandledTableOnlyAdd {
public:
    int Purpose() override { return 1; }
    void AddRebar(sys::ZrRebarBase* bar) override {
        if (bar) looseBars.push_back(bar);
    }
    void AddRebarId(std::uint64_t id) override { barIds.push_back(id); }
    void Clear() {
        barIds.clear();
        looseBars.clear();
    }

    std::vector<std::uint64_t> barIds;
    std::vector<sys::ZrRebarBase*> looseBars;
};
