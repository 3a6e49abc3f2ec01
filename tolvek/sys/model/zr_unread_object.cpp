// sys::ZrUnreadObject: the record that carries a kept object's class text and bytes.
#include "tolvek/sys/model/zr_unread_object.h"

#include <algorithm>
#include <new>

#include "tolvek/sys/classes/class_table.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// The bytes are read in pieces: a count that its stream cannot back ends the read before it
// asks for that much memory.
constexpr std::uint32_t kReadPiece = 64 * 1024;

} // namespace

const ClassDescriptor ZrUnreadObject::ClassDesc = {"ZrUnreadObject", &Entity::ClassDesc, &ZrUnreadObject::Create};

ZrUnreadObject::~ZrUnreadObject() = default;

HandledObject* ZrUnreadObject::Create() {
    return new (std::nothrow) ZrUnreadObject;
}

const ClassDescriptor* ZrUnreadObject::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrUnreadObject::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* kept = static_cast<ZrUnreadObject*>(target);
    kept->classText_ = classText_;
    kept->record_ = record_;
    return target;
}

bool ZrUnreadObject::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* kept = static_cast<const ZrUnreadObject*>(other);
    return kept->classText_ == classText_ && kept->record_ == record_;
}

void ZrUnreadObject::Write(WriteStream* stream) const {
    stream->WriteBytes(classText_.data(), static_cast<int>(classText_.size()));
    stream->WriteUInt32(static_cast<std::uint32_t>(record_.size()));
    if (!record_.empty()) stream->Write(record_.data(), static_cast<int>(record_.size()));
}

void ZrUnreadObject::Read(ReadStream* stream) {
    const int length = stream->ReadString(nullptr);
    if (length < 0 || static_cast<std::uint32_t>(length) >= kClassTextBuffer) throw "err";
    char text[kClassTextBuffer];
    // An empty text's count is read by the measuring call already.
    if (length > 0) stream->ReadString(text);
    const std::uint32_t size = stream->ReadUInt32();
    std::vector<std::uint8_t> record;
    while (record.size() < size) {
        const std::size_t at = record.size();
        const std::uint32_t piece = std::min<std::uint32_t>(kReadPiece, size - static_cast<std::uint32_t>(at));
        record.resize(at + piece);
        if (stream->Read(record.data() + at, static_cast<int>(piece)) != static_cast<int>(piece)) throw "err";
    }
    classText_.assign(text, static_cast<std::size_t>(length));
    record_ = std::move(record);
}

void ZrUnreadObject::GetProperties(EntityPropertyList*) {}

bool ZrUnreadObject::SetProperty(const wchar_t*, Variant*) {
    return false;
}

} // namespace sys
