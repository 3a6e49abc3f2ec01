// The reader of one record that the DWG exchange library delivers, chosen by its type code.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/cad/cad_entity.h"

namespace sys {

// The imported entity of the record (kCadCode... type codes); null for an unknown code or a
// record the entity's reader refuses.
std::unique_ptr<CadEntity> ImportCadEntity(std::int32_t code, const void* record, std::int32_t size);

} // namespace sys
