// sys::Entity: the descriptor, the base bodies of the entity table, and the layer and
// colour properties.
#include "tolvek/sys/entity/entity.h"

#include <cwchar>
#include <new>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace sys {

namespace {

const wchar_t kCategory[] = L"图元";
const wchar_t kLayerName[] = L"图层";
const wchar_t kColorName[] = L"颜色";
const wchar_t kLayerChoices[] = L"图层0\n图层1\n图层2\n图层3\n图层4\n图层5\n";

// "图层" followed by the layer number as an unsigned decimal.
void FormatLayer(int layer, wchar_t (&out)[32]) {
    std::swprintf(out, 32, L"图层%u", static_cast<unsigned>(layer));
}

} // namespace

const ClassDescriptor Entity::ClassDesc = {"Entity", &HandledObject::ClassDesc, &Entity::Create};

Entity::~Entity() = default;

HandledObject* Entity::Create() {
    return new (std::nothrow) Entity();
}

const ClassDescriptor* Entity::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* Entity::CloneTarget(const ClassDescriptor& desc, HandledObject* target) {
    if (!target) {
        target = desc.factory ? desc.factory() : nullptr;
        if (!target) throw "err";
        return target;
    }
    if (!target->IsKindOf(&desc)) throw "err";
    return target;
}

// The body every derived Clone ends in. Derived classes have already made or checked the
// target; here a target that is no entity at all would be written through a wrong type.
HandledObject* Entity::Clone(HandledObject* target) const {
    if (target == this) return target;
    if (!target || !target->IsKindOf(&Entity::ClassDesc)) throw "err";
    Entity* e = static_cast<Entity*>(target);
    e->color_ = color_;
    e->layer_ = layer_;
    e->blockId_ = blockId_;
    return target;
}

bool Entity::IsEqual(const HandledObject* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (!other->IsKindOf(GetClassDesc())) return false;
    // Every class of this kind derives from Entity, so the cast is sound.
    if (!other->IsKindOf(&Entity::ClassDesc)) return false;
    const Entity* e = static_cast<const Entity*>(other);
    return !color_.Differs(e->color_) && layer_ == e->layer_ && blockId_ == e->blockId_;
}

const wchar_t* Entity::DisplayName() const {
    return nullptr;
}

void Entity::WorldDraw(sys::WorldDraw*, int) {}

void Entity::DrawInPenColor(sys::WorldDraw*, void*) {}

void Entity::SetTextField(int, const wchar_t*, int) {}

void Entity::GetGrips(GripArray*) {}

void Entity::Reserved13(Grip*, const wchar_t*) {}

void Entity::MoveGrip(Grip*, const GripDragData&, bool, bool) {}

void Entity::Reserved15(void*, void*, int) {}

void Entity::OpenEditor() {}

void Entity::GetProperties(EntityPropertyList* list) {
    if (!list) return;
    wchar_t text[32];
    FormatLayer(Layer(), text);
    const Variant layer = Variant::FromString(text);
    list->Add(kCategory, kLayerName, &layer, nullptr, kLayerChoices);
    const Variant color = Variant::FromUInt(color_.Value());
    list->Add(kCategory, kColorName, &color, nullptr, nullptr);
}

bool Entity::SetProperty(const wchar_t* name, Variant* value) {
    if (!name || !value) return false;
    if (std::wcscmp(name, kLayerName) == 0) {
        const wchar_t* text = value->GetString();
        // "图层" and one digit 0-5; the terminator stops the comparison on short texts.
        if (!text || text[0] != kLayerName[0] || text[1] != kLayerName[1] || text[2] < L'0' || text[2] > L'5')
            return false;
        const int wanted = text[2] - L'0';
        SetLayer(wanted);
        const int actual = Layer();
        if (actual != wanted) {
            wchar_t shown[32];
            FormatLayer(actual, shown);
            value->AssignString(shown);
        }
        return true;
    }
    if (std::wcscmp(name, kColorName) == 0) {
        color_.Set(value->ToUInt());
        return true;
    }
    return false;
}

void Entity::TransformBy(const Matrix44&) {}

int Entity::Layer() const {
    return static_cast<int>(layer_);
}

void Entity::SetLayer(int layer) {
    layer_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(layer));
}

bool Entity::OnEditEvent(int, std::uint32_t) {
    return false;
}

std::uint32_t Entity::ColorLayerWord() const {
    return color_.Rgb() | static_cast<std::uint32_t>(layer_ & 0xFF) << 24;
}

void Entity::SetColorLayerWord(std::uint32_t word) {
    SetLayer(static_cast<int>(word >> 24));
    color_.Set(word & 0xFFFFFFu);
}

} // namespace sys
