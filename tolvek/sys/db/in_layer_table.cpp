// The layer table placeholder: its descriptor and factory.
#include "tolvek/sys/db/in_layer_table.h"

#include <new>

namespace sys {

const ClassDescriptor InLayerTable::ClassDesc = {"InLayerTable", &HandledObject::ClassDesc, &InLayerTable::Create};

InLayerTable::~InLayerTable() = default;

HandledObject* InLayerTable::Create() {
    return new (std::nothrow) InLayerTable();
}

const ClassDescriptor* InLayerTable::GetClassDesc() const {
    return &ClassDesc;
}

} // namespace sys
