// sys::Entity: the base of everything a floor lists and the views draw, with the table of
// virtual operations through which the document, the editor, the property pane and the
// plug-ins handle every entity without knowing its class.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

class EntityPropertyList;
class GripArray;
class Variant;
class WorldDraw;

// Fields after the id word: the colour word (default 0xC8000000), the layer number (a
// 64-bit field handled as int; records keep its low 8 bits), the handle of the block
// (floor) that lists the entity (0 until a block appends it; never written to a record).
//
// Layers 0 and 20 and above show on every view layer; 1-19 only on their own.
//
// The 23 virtual operations in their binding order: the eight of sys::HandledObject, then
// DisplayName, WorldDraw, DrawInPenColor, SetTextField, GetGrips, Reserved13, MoveGrip,
// Reserved15, OpenEditor, GetProperties, SetProperty, TransformBy, Layer, SetLayer,
// OnEditEvent.
//
// Records: where a class writes colour and layer they travel together in one uint32, the
// colour's components in bits 0-23 and the layer in bits 24-31 (ColorLayerWord). Reading
// it back gives the layer through SetLayer and the colour word the low 24 bits (tag 0).
// The Entity part itself writes nothing.
class Entity : public HandledObject {
public:
    // Edit events, sent with a tick-count stamp shared by everything one operation touches.
    static constexpr int kEventCreated = 1; // created, pasted, copied, restored by undo/redo
    static constexpr int kEventErased = 2;
    static constexpr int kEventBeforeMove = 3; // true: the entity moved itself
    static constexpr int kEventAfterMove = 4;
    static constexpr int kEventBeforeMirror = 5; // as 3
    static constexpr int kEventAfterMirror = 6;
    static constexpr int kEventBeforeRotate = 7; // as 3
    static constexpr int kEventAfterRotate = 8;
    static constexpr int kEventPropertyEdited = 9;
    // An undo or a redo puts back another version of the entity's data: 12 to each such
    // entity before any of the record is applied, 13 to each once all of it is, one stamp.
    static constexpr int kEventBeforeRestore = 12;
    static constexpr int kEventAfterRestore = 13;

    // Name "Entity", parent the root, factory Create.
    static const ClassDescriptor ClassDesc;

    Entity() = default;
    ~Entity() override;

    // A new plain entity, null when memory runs out.
    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    // Requires a target that is an entity ("err" otherwise, also for null on a plain
    // entity) and copies colour, layer and block id into it.
    HandledObject* Clone(HandledObject* target) const override;
    // True for the same object, or for another of this object's kind with equal colour
    // word, layer and block id.
    bool IsEqual(const HandledObject* other) const override;

    // Null in the base; the type name shown to the user ("辅助线").
    virtual const wchar_t* DisplayName() const;
    // Draws the entity; unless colorMode is 255 it first sets the pen to its own colour.
    virtual void WorldDraw(sys::WorldDraw* draw, int colorMode);
    // Draws in the colour the caller already set; the second argument is the caller's.
    virtual void DrawInPenColor(sys::WorldDraw* draw, void* argument);
    // Text typed in place in the view for a text key the entity published while drawing.
    virtual void SetTextField(int field, const wchar_t* text, int option);
    virtual void GetGrips(GripArray* grips);
    // Does nothing in every class (the grip list hands it the active grip and typed text).
    virtual void Reserved13(Grip* grip, const wchar_t* text);
    // Moves what the grip stands for; `snapped` comes from the view, `commit` is false for
    // a preview on a fresh copy.
    virtual void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit);
    // Does nothing in every class.
    virtual void Reserved15(void* first, void* second, int value);
    // Opens the member's own edit form (double click).
    virtual void OpenEditor();
    // Adds "图层" and "颜色" under "图元".
    virtual void GetProperties(EntityPropertyList* list);
    // Applies a "图层" or "颜色" edit; true when applied. Derived classes call this first
    // and handle their own names when it answers false. May rewrite value to what the
    // entity now shows.
    virtual bool SetProperty(const wchar_t* name, Variant* value);
    virtual void TransformBy(const Matrix44& matrix);
    virtual int Layer() const;
    virtual void SetLayer(int layer);
    // Notification of an edit (kEvent...); false in the base.
    virtual bool OnEditEvent(int event, std::uint32_t stamp);

    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    std::uint64_t BlockId() const { return blockId_; }
    // Stores the handle of the block that lists this entity (0 for null).
    void SetBlockId(const HandledObject* block) { blockId_ = block ? block->Handle() : 0; }
    void SetBlockHandle(std::uint64_t handle) { blockId_ = handle; }

    // The colour-and-layer value of a record, and taking one back.
    std::uint32_t ColorLayerWord() const;
    void SetColorLayerWord(std::uint32_t word);

protected:
    // The start of Clone in every derived class: a null target becomes a new object of the
    // class made by desc's factory; a target that is not of desc's kind throws "err".
    static HandledObject* CloneTarget(const ClassDescriptor& desc, HandledObject* target);

    Color color_;
    std::uint64_t layer_ = 0;
    std::uint64_t blockId_ = 0;
};

} // namespace sys
