/*
 * Numbers classes while objects are written and turns the stored entries back into descriptors
 * when they are read. The writer looks a class up by descriptor first and by class text second,
 * and appends an entry only when both miss. The reader matches each text against the class module
 * map, and objects are then created through the resulting index table.
 */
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
    // This 0 is not remembered, so a class registered later still gets an index from the same
    // writer.
    if (map.find(descriptor) == map.end())
        return 0;
    std::string text = ClassText(descriptor);
    if (text.empty())
        throw "err";
    // Different descriptors can yield the same text, and the text may already have come through
    // IndexOfText; both cases reuse the existing index.
    const auto named = byText_.find(text);
    const std::uint16_t index = named != byText_.end() ? named->second : AddEntry(std::move(text), table);
    indexes_.emplace(descriptor, index);
    lastDescriptor_ = descriptor;
    lastIndex_ = index;
    return index;
}

std::uint16_t ClassTableWriter::IndexOfText(std::string_view text, WriteStream& table) {
    if (const auto named = byText_.find(text); named != byText_.end())
        return named->second;
    return AddEntry(std::string(text), table);
}

std::uint16_t ClassTableWriter::AddEntry(std::string text, WriteStream& table) {
    if (text.size() >= kClassTextBuffer)
        throw "err";
    // Index 65535 is the last one. One more would wrap to 0, which IndexOf uses for a class that
    // is not stored.
    if (byText_.size() >= std::numeric_limits<std::uint16_t>::max())
        throw "err";
    const auto index = static_cast<std::uint16_t>(byText_.size() + 1);
    // Both checks come before the first write, so a refused text leaves the stream and the count
    // unchanged.
    table.WriteUInt16(index);
    table.WriteBytes(text.data(), static_cast<int>(text.size()));
    byText_.emplace(std::move(text), index);
    return index;
}

void ReadClassTableEntry(MemoryStream& stream, ClassIndexTable& table, ClassTextTable* texts) {
    const std::uint16_t index = stream.ReadUInt16();
    char text[kClassTextBuffer];
    const int length = stream.ReadString(text, kClassTextBuffer);
    // Built from the length and not up to a terminator, so a text with a zero byte inside is kept
    // whole.
    const std::string_view read(text, static_cast<std::size_t>(length));
    table[index] = MatchClassText(read);
    if (texts)
        (*texts)[index] = read;
}

void ReadClassTable(MemoryStream& stream, std::int32_t count, ClassIndexTable& table) {
    // Only a lower bound: 13 bytes left allow a count of 4, and a table that ends too early still
    // throws while its entries are read.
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
