// The class table of a stored set of objects (the model file and the entity clipboard
// record): the writer numbers each class as it first meets one of its objects and appends
// an entry; the reader turns the entries back into an index -> descriptor table through
// which object records create their objects, and can keep the texts of the entries, so that
// the records of a class that no loaded module knows are kept under their class text (the
// model file) and written back under it.
//
// One entry, as stored:
//
//   bytes  field        content
//   2      class index  uint16, little-endian: 1, 2, ... in the order in which the writer
//                       first meets an object of the class
//   1-5    text length  var-uint c, at most 255
//   c      class text   8-bit: the module name, a colon and the class name; the class name
//                       alone for a class of the library (empty module name); no terminator
//
// The surrounding words (section markers, the length word, the entry count) belong to the
// file that holds the table.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

struct ClassDescriptor;
class HandledObject;
class MemoryStream;
class WriteStream;

// A class text is read into a buffer of this many bytes, its terminator included.
constexpr std::uint32_t kClassTextBuffer = 256;

// The writer's side: one per stored set.
class ClassTableWriter {
public:
    // The index of the descriptor's class. The first time a class is met it takes the next
    // index and its entry is appended to table at once. 0 when the class is not in the
    // class module map: its objects are not stored. Throws "err" when the class text is
    // longer than 255 bytes or the indexes run out (the reader could not read it back).
    // A class text that was met first gives the descriptor its index (no second entry).
    std::uint16_t IndexOf(const ClassDescriptor* descriptor, WriteStream& table);
    // The index of a class named by its text alone (an object kept from a read whose class
    // no loaded module knows): one index per text, shared with a mapped descriptor of that
    // text met before or after it; the first time a text is met its entry is appended to
    // table. Throws "err" when the text is longer than 255 bytes or the indexes run out.
    std::uint16_t IndexOfText(std::string_view text, WriteStream& table);

    // Number of classes written so far.
    int Count() const { return static_cast<int>(byText_.size()); }

private:
    // Appends the entry of a text met for the first time and answers its index.
    std::uint16_t AddEntry(std::string text, WriteStream& table);

    std::map<const ClassDescriptor*, std::uint16_t> indexes_;
    // Every entry written, by its text.
    std::map<std::string, std::uint16_t, std::less<>> byText_;
    // The class of the last object asked about: objects of a floor come in runs of one class.
    const ClassDescriptor* lastDescriptor_ = nullptr;
    std::uint16_t lastIndex_ = 0;
};

// The reader's side: index -> descriptor, null for a class text that matches nothing (its
// module is absent or its class is not registered). The entity clipboard skips the records
// of such an index; the model file keeps them under the entry's text.
using ClassIndexTable = std::map<std::uint16_t, const ClassDescriptor*>;
// Index -> the entry's class text, as stored.
using ClassTextTable = std::map<std::uint16_t, std::string>;

// Reads one entry into table, and its text into texts when given (a later entry of the same
// index replaces an earlier one in both). Throws "err" when the data ends inside the entry or
// its text is longer than 255 bytes; nothing is read past the end of the stream.
void ReadClassTableEntry(MemoryStream& stream, ClassIndexTable& table, ClassTextTable* texts = nullptr);

// Reads count entries. Throws "err" for a negative count or one that the remaining bytes
// cannot hold (each entry takes at least 3 bytes), and as ReadClassTableEntry.
void ReadClassTable(MemoryStream& stream, std::int32_t count, ClassIndexTable& table);

// A new object of the class of that index, made by its descriptor's factory; null when
// the index is not in the table, maps to no class, or the factory gives nothing.
std::unique_ptr<HandledObject> CreateObjectOfClass(const ClassIndexTable& table, std::uint16_t index);

} // namespace sys
