// sys::CadEntity: the base of the lightweight entities of a drawing imported from or
// exported to DWG (record layouts in tolvek/sys/cad/cad_records.h).
//
// Host and plug-ins call each other's CAD entities through this table, so the order of the
// virtual operations is binding: the destructor, TypeTag, Clone, Draw, TransformBy, Write.
// Kinds are told apart by their tag, never by C++ type information, because every module
// carries its own copy of these classes.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

class MemoryStream;
class WorldDraw;

class CadEntity {
public:
    CadEntity() = default;

    // 0: freed through the base by whichever module holds it.
    virtual ~CadEntity();
    // 1: four 8-bit characters: "enty" here; "line", "poly", "text", "cile", "arc ",
    // "diml" in the kinds.
    virtual const char* TypeTag() const;
    // 2: copies every field into target, or into a new object of the class (owned by the
    // caller) when target is null, and returns it. Null in the base, and null for a target
    // of another kind.
    virtual CadEntity* Clone(CadEntity* target) const;
    // 3: draws the entity into the sink in the current pen; nothing in the base.
    virtual void Draw(WorldDraw* draw) const;
    // 4: moves the entity's points; sizes and angles stay. Nothing in the base.
    virtual void TransformBy(const Matrix44& matrix);
    // 5: appends the export record; nothing in the base.
    virtual void Write(MemoryStream* stream) const;

    // The colour as the DWG library gave it (0x00BBGGRR where it is a colour).
    std::int32_t Color() const { return color_; }
    void SetColor(std::int32_t color) { color_ = color; }
    const std::wstring& LayerName() const { return layerName_; }
    void SetLayerName(std::wstring name) { layerName_ = std::move(name); }

    // Whether this entity's tag is the given one.
    bool HasTag(const char* tag) const { return std::strncmp(TypeTag(), tag, 4) == 0; }

protected:
    // Only the kinds copy themselves (Clone), never a base part on its own.
    CadEntity(const CadEntity&) = default;
    CadEntity& operator=(const CadEntity&) = default;

    // Clone for a kind T: a copy of self into target (same tag) or into a new T.
    template <typename T> static CadEntity* CloneAs(const T& self, CadEntity* target) {
        if (!target) return std::make_unique<T>(self).release(); // the caller owns it
        if (!target->HasTag(self.TypeTag())) return nullptr;
        if (target != &self) *static_cast<T*>(target) = self;
        return target;
    }

    // The head of every export record: version, colour, layer name.
    void WriteHead(MemoryStream* stream, std::uint8_t version) const;

private:
    std::int32_t color_ = 0;
    std::wstring layerName_;
};

} // namespace sys
