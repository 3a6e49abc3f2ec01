/*
 * Maps descriptor addresses to prefetch functions and runs the two-step look-ahead on top.
 * Registration fills one shared map, which Next reads through a small cache in its own object. A
 * member whose class has a function is held from one Next call to the following one.
 */
#include "tolvek/sys/entity/draw_prefetch.h"

#include <map>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

namespace {

// Built on first use, so that registrations from static initialisers of any file find it.
std::map<const ClassDescriptor*, DrawPrefetch>& Table() {
    static std::map<const ClassDescriptor*, DrawPrefetch> table;
    return table;
}

} // namespace

void RegisterDrawPrefetch(const ClassDescriptor* descriptor, DrawPrefetch prefetch) {
    if (!descriptor || !prefetch) return;
    Table().try_emplace(descriptor, prefetch);
}

void ForgetDrawPrefetch(const ClassDescriptor* descriptor) {
    Table().erase(descriptor);
}

DrawPrefetch FindDrawPrefetch(const ClassDescriptor* descriptor) {
    const auto& table = Table();
    const auto it = table.find(descriptor);
    return it == table.end() ? nullptr : it->second;
}

void DrawLookAhead::Next(const HandledObject* member) {
    if (waiting_) waitingPrefetch_(*waiting_, renderMode_, kPrefetchTheirBlocks);
    // Cleared before the early returns, so no member gets its second step twice: A, B, null gives
    // A0, then A1 and B0, then B1.
    waiting_ = nullptr;
    waitingPrefetch_ = nullptr;
    if (!member) return;
    const DrawPrefetch prefetch = Lookup(member->GetClassDesc());
    if (!prefetch) return;
    prefetch(*member, renderMode_, kPrefetchOwnBlocks);
    waiting_ = member;
    waitingPrefetch_ = prefetch;
}

DrawPrefetch DrawLookAhead::Lookup(const ClassDescriptor* descriptor) {
    if (!descriptor) return nullptr;
    for (const Known& known : known_) {
        if (known.descriptor == descriptor) return known.prefetch;
    }
    const DrawPrefetch prefetch = FindDrawPrefetch(descriptor);
    // Null results are kept too, sparing repeated map searches; a ninth class overwrites slot 0.
    // ForgetDrawPrefetch does not reach these copies, so no loop may outlive a class's removal.
    known_[nextKnown_] = {descriptor, prefetch};
    nextKnown_ = (nextKnown_ + 1) % kKnownClasses;
    return prefetch;
}

} // namespace sys
