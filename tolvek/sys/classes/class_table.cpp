#include "tolvek/sys/classes/class_table.h"

#include <limits>
#include <string>
#include <string_view>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// Index (2 bytes) and the count byte of an empty text.
constexpr std::uint32_t kMinEntryBytes = 3;

} // namespace

std::uint16_t ClassTableWriter::IndexOf(const ClassDescriptor* descriptor, WriteStream& table) {
    if (!descriptor)
        return 0;
    if (descriptor == lastDescriptor_)
        return lastIndex_;
    if (const auto it = indexes_.find(descriptor); it != indexes_.end()) {
        lastDescriptor_ = descriptor;
        lastIndex_ = it->second;
        return it->second;
    }

    const auto& map = GetClassModuleMap();
    if (map.find(descriptor) == map.end())
        return 0;
    const std::string text = ClassText(descriptor);
    if (text.empty() || text.size() >= kClassTextBuffer)
        throw "err";
    if (indexes_.size() >= std::numeric_limits<std::uint16_t>::max())
        throw "err";

    const auto index = static_cast<std::uint16_t>(indexes_.size() + 1);
    table.WriteUInt16(index);
    table.WriteBytes(text.data(), static_cast<int>(text.size()));
    indexes_.emplace(descriptor, index);
    lastDescriptor_ = descriptor;
    lastIndex_ = index;
    return index;
}

void ReadClassTableEntry(MemoryStream& stream, ClassIndexTable& table) {
    const std::uint16_t index = stream.ReadUInt16();
    char text[kClassTextBuffer];
    const int length = stream.ReadString(text, kClassTextBuffer);
    table[index] = MatchClassText(std::string_view(text, static_cast<std::size_t>(length)));
}

void ReadClassTable(MemoryStream& stream, std::int32_t count, ClassIndexTable& table) {
    if (count < 0 || static_cast<std::uint32_t>(count) > (stream.Size() - stream.Tell()) / kMinEntryBytes)
        throw "err";
    for (std::int32_t i = 0; i < count; ++i)
        ReadClassTableEntry(stream, table);
}

std::unique_ptr<HandledObject> CreateObjectOfClass(const ClassIndexTable& table, std::uint16_t index) {
    const auto it = table.find(index);
    if (it == table.end() || !it->second || !it->second->factory)
        return nullptr;
    return std::unique_ptr<HandledObject>(it->second->factory());
}

} // namespace sys
