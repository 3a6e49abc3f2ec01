// The rebar of one member as the rebar list pane takes it: the ids of its rebar entities,
// the bar objects it does not store as entities, and the member itself. The rebar view
// command fills one record per picked member and hands the list to the main frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class Entity;
class ZrRebarBase;
} // namespace sys

class RebarMember {
public:
    // The three collecting operations, in the order the member calls them: the first
    // answers 0, then a bar object, then a rebar id.
    virtual int Begin() { return 0; }
    virtual void AddObject(sys::ZrRebarBase* bar) { objects.push_back(bar); }
    virtual void AddId(std::uint64_t id) { ids.push_back(id); }
    virtual ~RebarMember() = default;

    bool Empty() const { return ids.empty() && objects.empty(); }

    std::vector<std::uint64_t> ids;
    std::vector<sys::ZrRebarBase*> objects;
    sys::Entity* owner = nullptr;
};

using RebarMemberList = std::vector<std::unique_ptr<RebarMember>>;
