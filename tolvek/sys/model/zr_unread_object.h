// sys::ZrUnreadObject: an object of a model file whose class no loaded module knows, kept
// as it was read so that the next save writes it back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/entity.h"

namespace sys {

// Stands in its floor's entity list where the object was, under the object's handle, until
// the project is saved: the model writer gives its class text an entry of the class table and
// writes its record bytes as they were read. It is no member and no bar, has no display name
// (so no class filter lists it), draws nothing (so nothing picks it), and shows and takes no
// properties. It is not in the class module map: a set of objects that names classes by
// descriptor (the entity clipboard) leaves it out.
//
// Its own record (Write output), which the copies made through records carry (transactions,
// undo, copied floors); the model file does not hold it:
//
// | bytes | field                                                             |
// |-------|-------------------------------------------------------------------|
// | var   | the class text as the file's class table named it (counted 8-bit) |
// | 4     | uint32 n                                                          |
// | n     | the object's record as read: what follows its handle and index    |
class ZrUnreadObject : public Entity {
public:
    // Name "ZrUnreadObject", parent Entity.
    static const ClassDescriptor ClassDesc;

    ZrUnreadObject() = default;
    ZrUnreadObject(std::string classText, std::vector<std::uint8_t> record)
        : classText_(std::move(classText)), record_(std::move(record)) {}
    ~ZrUnreadObject() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    // The entity fields, the class text and the record bytes.
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    // Throws "err" for a class text longer than the class table allows or bytes that end early.
    void Read(ReadStream* stream) override;

    // No rows, and no edit applies.
    void GetProperties(EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, Variant* value) override;

    // "MODULE:Class", or "Class" for a class of the library.
    const std::string& ClassText() const { return classText_; }
    const std::vector<std::uint8_t>& Record() const { return record_; }

private:
    std::string classText_;
    std::vector<std::uint8_t> record_;
};

// By name, as every kind test: a module's copy of the library has its own descriptor.
inline bool IsUnreadObject(const HandledObject* object) {
    return object && object->IsKindOfName("ZrUnreadObject");
}

} // namespace sys
