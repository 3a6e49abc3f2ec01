// The entity clipboard record "QUARNEL.EntityData": what the copy key writes (the selection,
// or the entities of a running copy or move preview with its base point) and what a paste
// reads back. The record's layout is documented in entity_clipboard.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tolvek/sys/classes/class_table.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/stream/file_stream.h"

namespace sys {

class Entity;
class MemoryStream;

// The copy state: the class map (descriptor -> index, with the class-table stream that its
// entries are written to as each class is first met) and the object map (each recorded
// entity with its class index, in the order met, each entity once).
struct ClipboardCopyState {
    ClassTableWriter classes;
    FileStream classTable{2560};
    std::vector<std::pair<Entity*, std::uint16_t>> objects;
    std::unordered_set<const Entity*> recorded;
};

// Numbers the entity's class and records the entity. An entity whose class is not in the
// class module map (its plug-in cannot name it), or whose class cannot be numbered, is
// skipped; so is null and an entity recorded already.
void CollectClipboardEntity(ClipboardCopyState& state, Entity* entity);

// Writes the record of the collected entities into out, with the base point when one is
// given. An entity whose own record throws is left out and handed to `failed`. Answers the
// number of objects written; with none, out holds nothing of use.
int WriteEntityClipboardRecord(ClipboardCopyState& state, const Point3d* base, MemoryStream& out,
                               const std::function<void(const Entity&)>& failed);

// What a record holds: the base point when it has one and the entities it could make.
struct ClipboardContent {
    bool hasBase = false;
    Point3d base;
    std::vector<std::unique_ptr<Entity>> entities;
};

// Reads a record from the start of the stream. Records of classes that are not registered
// here, and objects that are not entities, are skipped. Clipboard data may come from any
// program: a record that is truncated, whose counts or lengths exceed the data, or whose
// class texts are too long throws "err", and out is then left as the caller gave it.
void ReadEntityClipboardRecord(MemoryStream& in, ClipboardContent& out);

} // namespace sys
