// Copying and comparing stored objects through their own stream records: what transactions
// take for writing, what commits write back and what undo records keep.
//
// Every storable class is copyable this way because it reads what it writes; a class that
// writes nothing (a building, the layer table) cannot be copied.
#pragma once

namespace sys {

class HandledObject;

// Writes source (slot Write) into a file stream of 1024 bytes and reads it (slot Read) into
// target, or into a new object made by the factory of source's descriptor when target is
// null. An entity's colour, layer and block id travel through the entity base body of
// Clone, whatever the class overrides. The result carries source's handle (its erased flag
// cleared). Null when source is null, writes nothing, or no object can be made. A target's
// class is not compared with source's. Throws what the class's Write or Read throws; a
// target made here is then freed.
HandledObject* CloneBySerialising(const HandledObject* source, HandledObject* target);

// True when both objects write the same bytes and, for entities, the entity base body of
// IsEqual holds (same kind, colour, layer, block id). False when either is null or writes
// nothing.
bool SameSerialisation(const HandledObject* a, const HandledObject* b);

} // namespace sys
