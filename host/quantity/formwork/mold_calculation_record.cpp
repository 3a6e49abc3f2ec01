#include "host/quantity/formwork/mold_calculation_record.h"

#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/file_stream.h"

std::uint64_t MemberFingerprint(const sys::HandledObject& object) {
    sys::FileStream stream;
    object.Write(&stream);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const std::uint8_t* bytes = stream.Data();
    for (std::uint32_t i = 0; i < stream.Size(); ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}
