// Class descriptors and kind tests by name (also against another module's copy of a
// descriptor), the id word's handle and erased bits, and the binding slot order of the
// object and entity tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/handled_object.h"

namespace {

using sys::ClassDescriptor;
using sys::Entity;
using sys::HandledObject;

// Two classes of a later part of the library, reduced to their descriptors.
class TextProbe : public Entity {
public:
    static const ClassDescriptor ClassDesc;
    static HandledObject* Create() { return new TextProbe(); }
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor TextProbe::ClassDesc = {"ZrText", &Entity::ClassDesc, &TextProbe::Create};

class MTextProbe : public TextProbe {
public:
    static const ClassDescriptor ClassDesc;
    static HandledObject* Create() { return new MTextProbe(); }
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor MTextProbe::ClassDesc = {"ZrMText", &TextProbe::ClassDesc, &MTextProbe::Create};

// What a plug-in's own build of the library holds: descriptors with the same names at
// other addresses, chained to its own root.
HandledObject* NoFactory() {
    return nullptr;
}
const ClassDescriptor kOtherRoot = {"HandledObject", &kOtherRoot, &NoFactory};
const ClassDescriptor kOtherEntity = {"Entity", &kOtherRoot, &NoFactory};
const ClassDescriptor kOtherText = {"ZrText", &kOtherEntity, &NoFactory};
const ClassDescriptor kOtherMText = {"ZrMText", &kOtherText, &NoFactory};

// An object of a plug-in class: its descriptor is the plug-in's copy.
class ForeignMText : public Entity {
public:
    const ClassDescriptor* GetClassDesc() const override { return &kOtherMText; }
};

enum class Obj { Plain, Entity, Text, MText, ForeignMText };

std::unique_ptr<HandledObject> Make(Obj o) {
    switch (o) {
    case Obj::Plain:
        return std::make_unique<HandledObject>();
    case Obj::Entity:
        return std::make_unique<Entity>();
    case Obj::Text:
        return std::make_unique<TextProbe>();
    case Obj::MText:
        return std::make_unique<MTextProbe>();
    case Obj::ForeignMText:
        return std::make_unique<ForeignMText>();
    }
    return nullptr;
}

struct KindCase {
    Obj object;
    const ClassDescriptor* desc;
    bool expected;
};

TEST(IsKindOf, FollowsTheChainByName) {
    const KindCase cases[] = {
        {Obj::Plain, nullptr, false},
        {Obj::Plain, &HandledObject::ClassDesc, true},
        {Obj::Plain, &Entity::ClassDesc, false},
        {Obj::Entity, &HandledObject::ClassDesc, true},
        {Obj::Entity, &Entity::ClassDesc, true},
        {Obj::Entity, &TextProbe::ClassDesc, false},
        {Obj::MText, &MTextProbe::ClassDesc, true},
        {Obj::MText, &TextProbe::ClassDesc, true},
        {Obj::MText, &Entity::ClassDesc, true},
        {Obj::MText, &HandledObject::ClassDesc, true},
        {Obj::Text, &MTextProbe::ClassDesc, false},
        {Obj::Text, nullptr, false},
        // Another module's descriptors against this module's objects, and the reverse.
        {Obj::MText, &kOtherText, true},
        {Obj::MText, &kOtherRoot, true},
        {Obj::Text, &kOtherMText, false},
        {Obj::ForeignMText, &TextProbe::ClassDesc, true},
        {Obj::ForeignMText, &Entity::ClassDesc, true},
        {Obj::ForeignMText, &HandledObject::ClassDesc, true},
        {Obj::ForeignMText, &kOtherMText, true},
    };
    for (const auto& c : cases) {
        const auto object = Make(c.object);
        EXPECT_EQ(object->IsKindOf(c.desc), c.expected)
            << object->ClassName() << " kind of " << (c.desc ? c.desc->name : "(null)");
    }
}

TEST(IsKindOf, ByNameNeverMatchesTheRoot) {
    const struct {
        Obj object;
        const char* name;
        bool expected;
    } cases[] = {
        {Obj::Plain, "HandledObject", false},
        {Obj::MText, "HandledObject", false},
        {Obj::MText, nullptr, false},
        {Obj::MText, "ZrText", true},
        {Obj::MText, "Entity", true},
        {Obj::Text, "ZrMText", false},
        {Obj::Entity, "", false},
        {Obj::ForeignMText, "ZrText", true},
    };
    for (const auto& c : cases) {
        const auto object = Make(c.object);
        EXPECT_EQ(object->IsKindOfName(c.name), c.expected)
            << object->ClassName() << " / " << (c.name ? c.name : "(null)");
    }
}

TEST(ClassDescriptor, LibraryDescriptorsAndFactories) {
    EXPECT_STREQ(HandledObject::ClassDesc.name, "HandledObject");
    EXPECT_TRUE(HandledObject::ClassDesc.IsRoot());
    EXPECT_STREQ(Entity::ClassDesc.name, "Entity");
    EXPECT_EQ(Entity::ClassDesc.parent, &HandledObject::ClassDesc);

    std::unique_ptr<HandledObject> root(HandledObject::ClassDesc.factory());
    ASSERT_TRUE(root);
    EXPECT_STREQ(root->ClassName(), "HandledObject");
    EXPECT_EQ(root->IdWord(), 0u);
    EXPECT_EQ(root->Clone(nullptr), nullptr);
    EXPECT_FALSE(root->IsEqual(root.get()));
    EXPECT_FALSE(root->GetProperty(8, nullptr));

    std::unique_ptr<HandledObject> entity(Entity::ClassDesc.factory());
    ASSERT_TRUE(entity);
    EXPECT_STREQ(entity->ClassName(), "Entity");
    EXPECT_EQ(entity->GetClassDesc(), &Entity::ClassDesc);
}

TEST(IdWord, HandleAndErasedBits) {
    HandledObject o;
    EXPECT_EQ(o.Handle(), 0u);
    EXPECT_FALSE(o.IsErased());

    const struct {
        std::uint64_t stored;
        std::uint64_t handle;
    } cases[] = {
        {0x1, 0x1},
        {0x00FFFFFFFFFFFFFFull, 0x00FFFFFFFFFFFFFFull},
        // Bits 56-63 never reach the id word: a stored handle is not erased.
        {0x0100000000000001ull, 0x1},
        {0xFF00000000ABCDEFull, 0xABCDEF},
    };
    for (const auto& c : cases) {
        o.SetHandle(c.stored);
        EXPECT_EQ(o.Handle(), c.handle);
        EXPECT_FALSE(o.IsErased());
        o.SetErased();
        EXPECT_TRUE(o.IsErased());
        EXPECT_EQ(o.Handle(), c.handle) << "SetErased keeps the handle";
        EXPECT_EQ(o.IdWord(), c.handle | (std::uint64_t{1} << 56)) << "bits 57-63 stay 0";
        o.SetHandle(o.Handle());
        EXPECT_FALSE(o.IsErased()) << "storing the handle clears the erased flag";
    }
}

// The slot a virtual member occupies. Under the Itanium C++ ABI (GCC on x86-64) a pointer to
// a virtual member function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    return (word - 1) / sizeof(void*);
}

// The binding order counts the destructor as one operation (slot 3); this ABI gives it two
// table entries, so every later operation sits one entry further on.
std::size_t Entry(std::size_t slot) {
    return slot > 3 ? slot + 1 : slot;
}

TEST(SlotOrder, HandledObjectAndEntityTablesAreInTheirBindingOrder) {
    const std::vector<std::size_t> actual{
        SlotOf(&Entity::ClassName),      SlotOf(&Entity::GetProperty),   SlotOf(&Entity::GetClassDesc),
        SlotOf(&Entity::Clone),          SlotOf(&Entity::IsEqual),       SlotOf(&Entity::Write),
        SlotOf(&Entity::Read),           SlotOf(&Entity::DisplayName),   SlotOf(&Entity::WorldDraw),
        SlotOf(&Entity::DrawInPenColor), SlotOf(&Entity::SetTextField),  SlotOf(&Entity::GetGrips),
        SlotOf(&Entity::Reserved13),     SlotOf(&Entity::MoveGrip),      SlotOf(&Entity::Reserved15),
        SlotOf(&Entity::OpenEditor),     SlotOf(&Entity::GetProperties), SlotOf(&Entity::SetProperty),
        SlotOf(&Entity::TransformBy),    SlotOf(&Entity::Layer),         SlotOf(&Entity::SetLayer),
        SlotOf(&Entity::OnEditEvent),
    };
    // Every operation but the destructor (slot 3), in binding order: 0-2, 4-23.
    std::vector<std::size_t> expected;
    for (std::size_t slot = 0; slot < 23; ++slot) {
        if (slot != 3) expected.push_back(Entry(slot));
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(SlotOf(&HandledObject::Read), Entry(7));
}

} // namespace
