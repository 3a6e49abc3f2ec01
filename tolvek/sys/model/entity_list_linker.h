// sys::EntityListLinker: links the entities of a model being read to the floors that list
// them as their records are read, while each object is still in the cache, instead of
// looking every one up again after the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sys {

class ClassKinds;
class HandledObject;
class InBlockTable;
class InDatabase;
struct EntityTable;

// The writer stores the objects in the order the floors list them (each at its first
// listing), so the record read next is mostly the entry after the last one linked: the
// linker follows the lists with a cursor and looks a few entries ahead for the entries the
// writer left out. An entry the cursor does not meet (a second listing, an object of the
// database itself, a file written in another order) is linked by looking it up at the end.
// The result is that of walking the lists in order: an entity belongs to the last floor
// that lists it, a bar's entries get the bar entry flags.
//
// An entity list holds entities only: a floor, building or the layer table listed there
// would be deleted with the floor while it is still in use.
class EntityListLinker {
public:
    // The entries past the cursor that a record is looked for in.
    static constexpr std::size_t kLookAhead = 16;

    // The floors in the order they were read; their lists stay as they are until Finish.
    explicit EntityListLinker(const std::vector<InBlockTable*>& floors);

    // An object just stored under its handle, of the given kinds (ClassKinds). False for a
    // listed object that is no entity.
    bool Link(HandledObject& object, std::uint8_t kinds);
    // After the last record: the entries the cursor did not meet. False when one of them
    // lists an object that is no entity.
    bool Finish(InDatabase& database, ClassKinds& kinds);
    // The entities linked to a floor so far, each counted once however many entries list it:
    // after Finish, fewer than the objects read means that some object is on no floor.
    std::size_t Linked() const { return linkedObjects_; }

private:
    // A floor's handle, its entries and their flat positions [start, end). Kept for the
    // cursor's floor: the floor and its list are otherwise looked up anew for every record.
    struct FloorEntries {
        std::uint64_t floor = 0;
        EntityTable* entries = nullptr;
        std::size_t start = 0;
        std::size_t end = 0;
    };
    FloorEntries EntriesOf(std::size_t floor) const;
    // The cursor linked the handle to an entry of the floor.
    bool LinkedOn(std::size_t floor, std::uint64_t handle) const;

    const std::vector<InBlockTable*>& floors_;
    std::vector<std::size_t> starts_;  // flat position of each floor's first entry, and the end
    std::vector<std::uint8_t> linked_; // per flat position: linked while read
    std::size_t cursor_ = 0;           // the next entry expected
    std::size_t cursorFloor_ = 0;
    FloorEntries cursorEntries_;       // those of the cursor's floor
    std::size_t linkedObjects_ = 0;
};

} // namespace sys
