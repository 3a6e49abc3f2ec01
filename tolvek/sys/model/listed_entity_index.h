// sys::ListedEntityIndex: the entity lists of the floors of a model being read, by handle
// slot, so that each object is linked to the floor that lists it as soon as its record is
// read, while it is still in the cache, instead of being looked up again after the file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/db/handle.h"

namespace sys {

class HandledObject;
class InBlockTable;
class InDatabase;
struct ClassDescriptor;

// The kinds of object the model reader tells apart, found once per class (by the names of
// its chain, so that the classes of the plug-ins have them too) and then read as flags.
class ClassKinds {
public:
    static constexpr std::uint8_t kEntity = 1;
    static constexpr std::uint8_t kBar = 2;

    // The kinds of the object's class.
    std::uint8_t Of(const HandledObject& object);

private:
    std::vector<std::pair<const ClassDescriptor*, std::uint8_t>> known_;
};

class ListedEntityIndex {
public:
    // The entries of the floors, in the order they were read (a handle listed by several
    // floors belongs to the last of them, as it does when the lists are walked in order).
    explicit ListedEntityIndex(const std::vector<InBlockTable*>& floors);
    ~ListedEntityIndex();
    ListedEntityIndex(const ListedEntityIndex&) = delete;
    ListedEntityIndex& operator=(const ListedEntityIndex&) = delete;

    // An entity list holds entities only: a floor, building or the layer table listed there
    // would be deleted with the floor while it is still in use.
    //
    // An object just stored under its handle, of the given kinds: a listed entity gets its
    // floor as block id. False for a listed object that is no entity (a damaged file).
    bool Link(HandledObject& object, std::uint8_t kinds);
    // After the last record: bar entries get the bar entry flags, and the entries of
    // objects that no record linked (objects of the database itself, or a slot that the
    // lists name under more than one handle) are linked by looking them up. False when a
    // listed object is no entity.
    bool Finish(InDatabase& database);

private:
    enum State : std::uint8_t { kUnlisted = 0, kListed, kAmbiguous, kLinked, kLinkedBar };
    struct Slot {
        std::uint64_t handle;
        std::uint32_t floor; // index into floors_ of the last floor listing the handle
        State state;
    };
    // The slot of a handle that can name an object of the database, or null; made when
    // `make`.
    Slot* SlotOf(std::uint64_t handle, bool make);

    const std::vector<InBlockTable*>& floors_;
    std::vector<std::unique_ptr<Slot[]>> pages_;
};

} // namespace sys
