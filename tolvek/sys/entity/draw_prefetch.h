// sys::DrawPrefetch: a class's own way of asking the processor for what its drawing will read,
// filed beside its descriptor, and sys::DrawLookAhead, the floor loops' use of it.
//
// A floor's loop asks for each member's first lines a few entries before it draws it, but a
// member's drawing then reads blocks the member points at (an outline array, its vertices),
// whose addresses only the member knows. On a floor of 10 000 members those blocks come from
// memory one after the other. A class that registers a DrawPrefetch is asked, while the loop
// draws another member, to name them: once when its member's own lines are in the cache, and
// once more on the next entry, when what it asked for then has had a drawing's time to arrive.
// A class without one is drawn as before.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sys {

struct ClassDescriptor;
class HandledObject;

// The step a member is asked at: its own lines are in the cache, ask for the blocks its fields
// point at (no further: those are still on their way).
inline constexpr int kPrefetchOwnBlocks = 0;
// One entry later: the blocks asked for at the first step are in the cache or nearly, ask for
// what they point at in turn.
inline constexpr int kPrefetchTheirBlocks = 1;

// Called with a member of exactly the class it was registered for, the render mode of the
// loop and the step; it only asks (__builtin_prefetch) and never changes the member. It reads
// the member's own fields and, at the second step, the blocks it asked for at the first; a field
// past the lines the loop asked for is read too, but waits for memory where it stands.
using DrawPrefetch = void (*)(const HandledObject& member, int renderMode, int step);

// Asks for the cache lines of the block [begin, begin + bytes), at most `lines` of them (a
// long block is read from its start, and the lines after those asked for follow it in order).
// Always inlined: a call of a function that only prefetches is dropped by the compiler when it
// is not inlined.
[[gnu::always_inline]] inline void PrefetchLines(const void* begin, std::size_t bytes, unsigned lines = 4) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(kLine - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(begin) + bytes;
    for (std::uintptr_t line = first; line < end && lines > 0; line += kLine, --lines)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Files the class's function; a class already filed keeps its first one. Nothing when either
// is null.
void RegisterDrawPrefetch(const ClassDescriptor* descriptor, DrawPrefetch prefetch);
// Takes the class's function back (its module is about to go); nothing for a class not filed.
void ForgetDrawPrefetch(const ClassDescriptor* descriptor);
// The class's function, null when none is filed (compared by descriptor address: a class's
// own, not an ancestor's).
DrawPrefetch FindDrawPrefetch(const ClassDescriptor* descriptor);

// One loop over a floor's members. At each entry the loop hands over the member two entries
// on (null past the floor's end or for an entry without one): that member is asked for the
// first step, and the one handed over at the entry before for the second. The function of a
// class is looked up once per loop while a few classes alternate.
class DrawLookAhead {
public:
    // How many entries on the loop hands over.
    static constexpr unsigned kDistance = 2;

    explicit DrawLookAhead(int renderMode) : renderMode_(renderMode) {}

    void Next(const HandledObject* member);

private:
    DrawPrefetch Lookup(const ClassDescriptor* descriptor);

    static constexpr unsigned kKnownClasses = 8;
    struct Known {
        const ClassDescriptor* descriptor = nullptr;
        DrawPrefetch prefetch = nullptr;
    };
    int renderMode_;
    Known known_[kKnownClasses];
    unsigned nextKnown_ = 0;
    const HandledObject* waiting_ = nullptr;
    DrawPrefetch waitingPrefetch_ = nullptr;
};

} // namespace sys
