// The rebar of one member as the rebar list pane takes it: the ids of its rebar entities,
// the bar objects it does not store as entities, and the member itself. The rebar view
// command fills one record per picked member (the member fills it through the collecting
// interface) and hands the list to the main frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace sys {
class Entity;
} // namespace sys

class RebarMember final : public sys::HandledTableOnlyAdd {
public:
    RebarMember() = default;
    virtual ~RebarMember() = default;

    void AddRebar(sys::ZrRebarBase* bar) override { AddObject(bar); }
    void AddRebarId(std::uint64_t id) override { AddId(id); }
    void AddObject(sys::ZrRebarBase* bar) { objects.push_back(bar); }
    void AddId(std::uint64_t id) { ids.push_back(id); }

    bool Empty() const { return ids.empty() && objects.empty(); }

    std::vector<std::uint64_t> ids;
    std::vector<sys::ZrRebarBase*> objects;
    sys::Entity* owner = nullptr;
};

using RebarMemberList = std::vector<std::unique_ptr<RebarMember>>;
