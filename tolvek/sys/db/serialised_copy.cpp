// Copies and comparisons of objects through their stream records.
#include "tolvek/sys/db/serialised_copy.h"

#include <cstring>
#include <memory>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/file_stream.h"

namespace sys {

namespace {

// The capacity is handed to each stream as it is made; how much a record really takes is read back
// with Size().
constexpr std::uint32_t kCopyCapacity = 1024;

// Goes by class name, so a plug-in class passes too. The object must not be null; both callers
// check first.
bool IsEntity(const HandledObject* object) {
    return object->IsKindOfName("Entity");
}

} // namespace

HandledObject* CloneBySerialising(const HandledObject* source, HandledObject* target) {
    if (!source)
        return nullptr;
    FileStream stream(kCopyCapacity);
    source->Write(static_cast<WriteStream*>(&stream));
    // An empty record means the class cannot be copied, so this ends before any target is made or
    // changed.
    if (stream.Size() == 0)
        return nullptr;
    stream.Seek(0);

    // Owns only an object made here, so a throw from Read frees it. A caller's target stays the
    // caller's, possibly half read.
    std::unique_ptr<HandledObject> made;
    if (!target) {
        const ClassDescriptor* desc = source->GetClassDesc();
        if (!desc || !desc->factory)
            return nullptr;
        made.reset(desc->factory());
        if (!made)
            return nullptr;
        target = made.get();
    }
    // Runs before Read, so where the record also holds colour and layer, the record's values are
    // set last.
    if (IsEntity(source))
        static_cast<const Entity*>(source)->Entity::Clone(target);
    target->Read(static_cast<ReadStream*>(&stream));
    target->SetHandle(source->Handle());
    made.release(); // the caller owns what was made here
    return target;
}

bool SameSerialisation(const HandledObject* a, const HandledObject* b) {
    if (!a || !b)
        return false;
    FileStream first(kCopyCapacity);
    FileStream second(kCopyCapacity);
    a->Write(static_cast<WriteStream*>(&first));
    b->Write(static_cast<WriteStream*>(&second));
    // Sizes must agree before memcmp, which reads first.Size() bytes from both buffers.
    if (first.Size() == 0 || second.Size() == 0 || first.Size() != second.Size())
        return false;
    if (std::memcmp(first.Data(), second.Data(), first.Size()) != 0)
        return false;
    if (!IsEntity(a))
        return true;
    return static_cast<const Entity*>(a)->Entity::IsEqual(b);
}

} // namespace sys
