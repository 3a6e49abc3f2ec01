// Adding, erasing and collecting the entities of a floor. A transaction argument may be
// null: the operation then begins its own on the document's database and commits it before
// returning. Ids that do not resolve are skipped.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sys {
struct Bound2d;
class Entity;
class Transaction;
struct ClassDescriptor;
} // namespace sys

namespace korvath {

// Adds the entity to the database (which writes the new id into it) and appends it to the
// current floor; the new id, 0 when the database took nothing.
std::uint64_t AppendEntityToFloor(sys::Entity* entity, sys::Transaction* transaction);

// Marks each id that exists erased.
void EraseEntities(const std::uint64_t* ids, int count, sys::Transaction* transaction);
void EraseEntity(std::uint64_t id, sys::Transaction& transaction);

// The current floor's entities that are a kind of one of the classes, in floor order, each
// once; with a box, only those whose 2D extents meet it (touching counts). Writing copies
// are taken only with forWrite and a given transaction.
void CollectEntitiesInBox(std::span<const sys::ClassDescriptor* const> classes, sys::Transaction* transaction,
                          const sys::Bound2d* box, std::vector<sys::Entity*>* out, bool forWrite);

// As CollectEntitiesInBox without a box and without the duplicate test: an entity that is a
// kind of several listed classes is listed once for each of them.
void CollectEntitiesOfKinds(std::span<const sys::ClassDescriptor* const> classes, sys::Transaction* transaction,
                            std::vector<sys::Entity*>* out, bool forWrite);

// The entity's 2D extents as the editor measures what it draws; an empty box without an
// editor.
sys::Bound2d MeasureEntityExtents(sys::Entity* entity);

} // namespace korvath
