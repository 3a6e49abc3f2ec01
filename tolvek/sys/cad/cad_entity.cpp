// The base CAD entity: colour, layer name and the export record's head.
#include "tolvek/sys/cad/cad_entity.h"

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

CadEntity::~CadEntity() = default;

const char* CadEntity::TypeTag() const {
    return "enty";
}

CadEntity* CadEntity::Clone(CadEntity*) const {
    return nullptr;
}

void CadEntity::Draw(WorldDraw*) const {}

void CadEntity::TransformBy(const Matrix44&) {}

void CadEntity::Write(MemoryStream*) const {}

void CadEntity::WriteHead(MemoryStream* stream, std::uint8_t version) const {
    stream->WriteByte(version);
    stream->WriteInt32(color_);
    WriteCadText(stream, layerName_);
}

} // namespace sys
