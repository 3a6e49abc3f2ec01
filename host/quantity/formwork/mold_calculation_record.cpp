#include "host/quantity/formwork/mold_calculation_record.h"

#include "host/quantity/formwork/floor_mold_data.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ull;

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value;
    hash *= 0x100000001b3ull;
}

void MixText(std::uint64_t& hash, const std::wstring& text) {
    for (wchar_t c : text) Mix(hash, static_cast<std::uint64_t>(c));
    // The end of a text, so that "1" "23" and "12" "3" differ.
    Mix(hash, 0x10000u);
}

} // namespace

std::uint64_t MemberFingerprint(const sys::HandledObject& object) {
    sys::FileStream stream;
    object.Write(&stream);
    std::uint64_t hash = kFnvStart;
    const std::uint8_t* bytes = stream.Data();
    for (std::uint32_t i = 0; i < stream.Size(); ++i) Mix(hash, bytes[i]);
    return hash;
}

std::uint64_t MemberFormulas(const FloorMoldData& data, std::uint64_t member) {
    std::uint64_t hash = kFnvStart;
    const auto it = data.members.find(member);
    if (it == data.members.end()) return hash;
    for (const MoldEntry& entry : it->second) {
        Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(entry.partition)));
        MixText(hash, entry.areaFormula);
        MixText(hash, entry.volumeFormula);
    }
    return hash;
}
