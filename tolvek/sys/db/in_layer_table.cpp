// The layer table: its descriptor, its list of handles, copying and comparing.
#include "tolvek/sys/db/in_layer_table.h"

#include <memory>
#include <new>

#include "tolvek/sys/db/handle.h"

namespace sys {

// Keeps an ordered list of object handles and never owns the objects: adding takes an object's
// handle, and reading gives back a handle for the caller to look up.
const ClassDescriptor InLayerTable::ClassDesc = {"InLayerTable", &HandledObject::ClassDesc,
                                                 &InLayerTable::Create};

InLayerTable::~InLayerTable() = default;

HandledObject* InLayerTable::Create() {
    return new (std::nothrow) InLayerTable();
}

const ClassDescriptor* InLayerTable::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* InLayerTable::Clone(HandledObject* target) const {
    if (target == this) return target;
    if (target && !target->IsKindOf(&ClassDesc)) throw "err";
    std::unique_ptr<InLayerTable> made;
    // Owns the new table until the list is copied, so a throwing copy does not leak it.
    if (!target) {
        made = std::make_unique<InLayerTable>();
        target = made.get();
    }
    static_cast<InLayerTable*>(target)->handles_ = handles_;
    (void)made.release(); // the caller owns a table made here
    return target;
}

bool InLayerTable::IsEqual(const HandledObject* other) const {
    if (!other || !other->IsKindOf(&ClassDesc)) return false;
    if (other == this) return true;
    // Order counts: the lists {1, 2} and {2, 1} differ.
    return handles_ == static_cast<const InLayerTable*>(other)->handles_;
}

std::int32_t InLayerTable::Count() const {
    return static_cast<std::int32_t>(handles_.size());
}

void InLayerTable::Add(HandledObject* object) {
    // Page number 0 marks an object without a usable handle; it is refused before the list
    // changes. A handle added twice is listed twice.
    if (!object || HandlePageNumber(object->Handle()) == 0) throw "err";
    handles_.push_back(object->Handle());
}

std::uint64_t InLayerTable::At(std::int32_t n) const {
    // The sign is tested first, because a negative n cast to size_t would become a huge index.
    if (n < 0 || static_cast<std::size_t>(n) >= handles_.size()) return 0;
    return handles_[static_cast<std::size_t>(n)];
}

} // namespace sys
