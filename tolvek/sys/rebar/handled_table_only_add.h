// The collecting interface that a member fills with its rebar
// (sys::ZrRebarOwner::CollectRebar); the host's rebar list implements it. Its three operations are called
// through the table in this order, so the order is binding.
#pragma once

#include <cstdint>

namespace sys {

class ZrRebarBase;

class HandledTableOnlyAdd {
public:
    // 0: what the bars are collected for: 0 for the rebar list pane, 1 for printing.
    virtual int Purpose() { return 0; }
    // 1: a bar object of the member that is not stored as an entity.
    virtual void AddRebar(ZrRebarBase* bar) = 0;
    // 2: the id of one of the member's rebar entities.
    virtual void AddRebarId(std::uint64_t id) = 0;

protected:
    ~HandledTableOnlyAdd() = default;
};

} // namespace sys
