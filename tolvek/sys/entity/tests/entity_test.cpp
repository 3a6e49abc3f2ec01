// The entity base: the Clone and IsEqual patterns (CloneWith among them), the layer and colour
// properties, the colour-and-layer value of records through a file stream, and readers of cut
// records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/grip_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

using sys::ClassDescriptor;
using sys::Color;
using sys::Entity;
using sys::HandledObject;
using sys::Point2d;
using sys::Variant;

// A built-in-style entity: record {version 0, colour and layer, a 2D point}. It counts its
// live objects, so that a copy left behind shows, and a probe marked to fail its own copy
// throws once the entity fields went over.
class PointProbe : public Entity {
public:
    static const ClassDescriptor ClassDesc;
    static HandledObject* Create() { return new PointProbe(); }
    // Shared with SubPointProbe, whose objects run this constructor and destructor too, so tests
    // compare it with a value taken beforehand and not with a fixed number.
    static int live;
    PointProbe() { ++live; }
    ~PointProbe() override { --live; }
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    // CloneWith deduces T as PointProbe here, so the lambda receives the target already cast. It
    // runs after the kind check and the entity fields, and a throw from it comes before CloneWith
    // releases a copy it made.
    HandledObject* Clone(HandledObject* target) const override {
        return sys::CloneWith(*this, target, "ZrPointProbe err !", [this](PointProbe& copy) {
            if (failCopy) throw "copy failed";
            copy.point = point;
        });
    }
    // The cast relies on Entity::IsEqual having turned away null and objects of another kind, so
    // the base test must stay first.
    bool IsEqual(const HandledObject* other) const override {
        if (!Entity::IsEqual(other)) return false;
        return other == this || static_cast<const PointProbe*>(other)->point.IsEqual(point);
    }
    // The record is 1 + 4 + 16 = 21 bytes. Read must take the same three values in the same order,
    // since nothing in the record marks where a value starts.
    void Write(sys::WriteStream* s) const override {
        s->WriteByte(0);
        s->WriteUInt32(ColorLayerWord());
        s->WritePoint2d(point);
    }
    void Read(sys::ReadStream* s) override {
        // The version is read to move past it; its value is not looked at.
        s->ReadByte();
        SetColorLayerWord(s->ReadUInt32());
        point = s->ReadPoint2d();
    }

    Point2d point;
    bool failCopy = false;
};
int PointProbe::live = 0;
const ClassDescriptor PointProbe::ClassDesc = {"ZrPointProbe", &Entity::ClassDesc, &PointProbe::Create};

// A class below PointProbe, as the multi-line text is below the text.
class SubPointProbe : public PointProbe {
public:
    // Clone is inherited, so its T stays PointProbe: a null target yields a PointProbe, while a
    // SubPointProbe given as target is accepted because its descriptor chain contains
    // PointProbe's.
    static const ClassDescriptor ClassDesc;
    static HandledObject* Create() { return new SubPointProbe(); }
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor SubPointProbe::ClassDesc = {"ZrSubPointProbe", &PointProbe::ClassDesc,
                                                  &SubPointProbe::Create};

// A class whose descriptor makes nothing, copied with the base's refusal.
class UnmadeProbe : public Entity {
public:
    static const ClassDescriptor ClassDesc;
    HandledObject* Clone(HandledObject* target) const override {
        // The overload without a refusal text supplies "err". The lambda is empty because the
        // class has no fields of its own.
        return sys::CloneWith(*this, target, [](UnmadeProbe&) {});
    }
};
const ClassDescriptor UnmadeProbe::ClassDesc = {"ZrUnmadeProbe", &Entity::ClassDesc, nullptr};

// A class that keeps a fixed layer, as the bars do.
class FixedLayerProbe : public Entity {
public:
    // Hides whatever SetLayer stored: callers that ask through this virtual get 0.
    int Layer() const override { return 0; }
};

// Catches const char* alone, the type the clone and stream code throws; another exception passes
// through and fails the test. The text is returned as a std::string, so the comparisons are by
// content and not by address.
std::string ThrownText(const std::function<void()>& f) {
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return "(nothing thrown)";
}

TEST(EntityClone, PlainEntityNeedsAnEntityTarget) {
    Entity e;
    e.SetColor(Color::FromRgb(1, 2, 3));
    e.SetLayer(4);
    e.SetBlockHandle(77);

    EXPECT_EQ(ThrownText([&] { e.Clone(nullptr); }), "err");
    HandledObject plain;
    EXPECT_EQ(ThrownText([&] { e.Clone(&plain); }), "err");

    PointProbe target;
    // Set before the copy, so that a Clone that also took the source's id word would turn 5 into
    // 0.
    target.SetHandle(5);
    EXPECT_EQ(e.Clone(&target), &target);
    // FromRgb puts the tag 0xC2 in the top byte, then blue 3, green 2 and red 1 in the lowest
    // byte.
    EXPECT_EQ(target.GetColor().Value(), 0xC2030201u);
    EXPECT_EQ(target.Layer(), 4);
    EXPECT_EQ(target.BlockId(), 77u);
    EXPECT_EQ(target.Handle(), 5u) << "the id word is not copied";
    EXPECT_EQ(e.Clone(&e), &e);
}

TEST(EntityClone, DerivedPattern) {
    PointProbe p;
    p.point = {1.5, -2.0};
    p.SetLayer(2);
    p.SetBlockHandle(41);

    // A copy made for a null target belongs to the caller, hence the unique_ptr.
    std::unique_ptr<HandledObject> copy(p.Clone(nullptr));
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->ClassName(), "ZrPointProbe");
    EXPECT_TRUE(p.IsEqual(copy.get()));
    EXPECT_EQ(static_cast<const Entity&>(*copy).BlockId(), 41u) << "the entity fields come along";
    EXPECT_EQ(p.Clone(&p), &p);

    Entity wrongClass;
    HandledObject plain;
    const UnmadeProbe unmade;
    struct Case {
        const char* what;
        std::function<void()> clone;
        const char* thrown;
    };
    const Case cases[] = {
        {"another entity kind", [&] { p.Clone(&wrongClass); }, "ZrPointProbe err !"},
        {"no entity at all", [&] { p.Clone(&plain); }, "ZrPointProbe err !"},
        {"the base's refusal", [&] { unmade.Clone(&wrongClass); }, "err"},
        // A descriptor without a factory gives nothing to copy into.
        {"nothing made", [&] { unmade.Clone(nullptr); }, "err"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThrownText(c.clone), c.thrown) << c.what;
    // The probe's layer is 2, so a 2 here would mean that the entity fields had been copied before
    // the kind check.
    EXPECT_EQ(wrongClass.Layer(), 0) << "a refused target is not written";

    SubPointProbe sub; // a target of a derived class is of the kind
    EXPECT_EQ(p.Clone(&sub), &sub);
    EXPECT_TRUE(sub.point.IsEqual(p.point));
    EXPECT_EQ(sub.Layer(), 2);
}

TEST(EntityClone, ACopyMadeByCloneGoesAgainWhenItsOwnPartThrows) {
    PointProbe p;
    p.failCopy = true;
    // Taken after p exists, so it includes p. The failing clone raises the count by one, and
    // CloneWith's unique_ptr brings it back while the throw unwinds.
    const int before = PointProbe::live;
    EXPECT_EQ(ThrownText([&] { p.Clone(nullptr); }), "copy failed");
    EXPECT_EQ(PointProbe::live, before);

    PointProbe target; // a target of the caller's stays the caller's
    EXPECT_EQ(ThrownText([&] { p.Clone(&target); }), "copy failed");
    // The one extra object is the target itself: CloneWith made nothing, so it has nothing to
    // delete.
    EXPECT_EQ(PointProbe::live, before + 1);
}

TEST(EntityIsEqual, Rules) {
    PointProbe a;
    a.SetColor(Color::FromRgb(9, 8, 7));
    a.SetLayer(3);
    a.SetBlockHandle(11);
    a.point = {1, 2};

    // Starts from a full copy and applies a single change, so a failing case points at the one
    // field that IsEqual missed or wrongly counted.
    const auto copyOf = [&](auto&& change) {
        auto b = std::make_unique<PointProbe>();
        a.Clone(b.get());
        change(*b);
        return b;
    };
    // The colour case keeps 0x070809 and drops the tag 0xC2, so it differs only if the whole word
    // is compared. The own-field case requires the point comparison to tell 1 from 1.0000001.
    const struct {
        const char* what;
        std::unique_ptr<PointProbe> other;
        bool expected;
    } cases[] = {
        {"identical data", copyOf([](PointProbe&) {}), true},
        {"block id", copyOf([](PointProbe& b) { b.SetBlockHandle(12); }), false},
        {"layer", copyOf([](PointProbe& b) { b.SetLayer(4); }), false},
        {"colour tag only", copyOf([&](PointProbe& b) { b.SetColor(Color(a.GetColor().Rgb())); }), false},
        {"own field", copyOf([](PointProbe& b) { b.point.x = 1.0000001; }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(a.IsEqual(c.other.get()), c.expected) << c.what;

    EXPECT_FALSE(a.IsEqual(nullptr));
    EXPECT_TRUE(a.IsEqual(&a));
    Entity plainEntity;
    // This must be settled by the kind test, because a plain Entity has no point to read after the
    // cast.
    EXPECT_FALSE(a.IsEqual(&plainEntity));
    HandledObject plain;
    EXPECT_FALSE(plainEntity.IsEqual(&plain));

    // The test asks whether the argument is of this object's kind, so it is one-sided.
    SubPointProbe sub;
    // The copy makes the data equal, so the two opposite answers below come from kind alone: sub's
    // chain contains a's class, but a's chain does not contain sub's.
    a.Clone(&sub);
    EXPECT_TRUE(a.IsEqual(&sub));
    EXPECT_FALSE(sub.IsEqual(&a));
}

// The property pane's sink, keeping the rows it is given.
class RecordingPropertyList : public sys::EntityPropertyList {
public:
    // Holds copies of the texts and the value, so the rows can be examined after GetProperties has
    // returned. The two flags keep a null pointer distinguishable from an empty text.
    struct Row {
        std::wstring category, name;
        Variant value;
        bool hasDescription;
        std::wstring choices;
        bool hasChoices;
    };
    void Add(const wchar_t* category, const wchar_t* name, const Variant* value, const wchar_t* description,
             const wchar_t* choices) override {
        rows.push_back(
            {category, name, *value, description != nullptr, choices ? choices : L"", choices != nullptr});
    }
    std::vector<Row> rows;
};

TEST(EntityProperties, LayerAndColourRows) {
    Entity e;
    e.SetLayer(3);
    e.SetColor(Color::FromRgb(1, 2, 3));
    RecordingPropertyList list;
    e.GetProperties(&list);

    // An ASSERT, because the indexing below would run past the vector if a row were absent.
    ASSERT_EQ(list.rows.size(), 2u);
    const auto& layer = list.rows[0];
    EXPECT_EQ(layer.category, L"图元");
    EXPECT_EQ(layer.name, L"图层");
    ASSERT_EQ(layer.value.Type(), Variant::kString);
    EXPECT_STREQ(layer.value.GetString(), L"图层3");
    EXPECT_FALSE(layer.hasDescription);
    EXPECT_TRUE(layer.hasChoices);
    // The last choice ends with a line feed as well, as the sink's contract asks.
    EXPECT_EQ(layer.choices, L"图层0\n图层1\n图层2\n图层3\n图层4\n图层5\n");

    const auto& color = list.rows[1];
    EXPECT_EQ(color.category, L"图元");
    EXPECT_EQ(color.name, L"颜色");
    EXPECT_EQ(color.value.Type(), Variant::kUInt32);
    // The row carries the whole colour word, tag included, and not just the RGB part.
    EXPECT_EQ(color.value.ToUInt(), 0xC2030201u);
    EXPECT_FALSE(color.hasDescription);
    EXPECT_FALSE(color.hasChoices);
}

// Each case starts from layer 1, which no accepted text names, so a 1 afterwards shows that
// nothing was written. The digit after the prefix decides: "图层5 extra" still gives 5, while 6 lies
// outside the offered layers 0 to 5. A number is refused even when it would be a valid layer.
TEST(EntityProperties, SetLayer) {
    const struct {
        Variant value;
        bool applied;
        int layer;
    } cases[] = {
        {Variant::FromString(L"图层3"), true, 3},  {Variant::FromString(L"图层0"), true, 0},
        {Variant::FromString(L"图层5"), true, 5},  {Variant::FromString(L"图层5 extra"), true, 5},
        {Variant::FromString(L"图层6"), false, 1}, {Variant::FromString(L"图层"), false, 1},
        {Variant::FromString(L"图"), false, 1},    {Variant::FromString(L""), false, 1},
        {Variant::FromString(L"层图3"), false, 1}, {Variant::FromString(L"layer3"), false, 1},
        {Variant::FromInt(3), false, 1},           {Variant(), false, 1},
    };
    for (const auto& c : cases) {
        Entity e;
        e.SetLayer(1);
        // A working copy, since SetProperty may rewrite the value it is handed, as the fixed-layer
        // test shows.
        Variant v = c.value;
        EXPECT_EQ(e.SetProperty(L"图层", &v), c.applied) << (c.value.GetString() ? "text" : "no text");
        EXPECT_EQ(e.Layer(), c.layer);
        // Two empty values are accepted by their type, without depending on what Equals answers
        // for them.
        EXPECT_TRUE(v.Equals(c.value) || (c.value.Type() == Variant::kEmpty && v.Type() == Variant::kEmpty))
            << "an entity that takes the layer leaves the value as it was";
    }
}

TEST(EntityProperties, FixedLayerPutsTheActualLayerBack) {
    FixedLayerProbe bar;
    Variant v = Variant::FromString(L"图层3");
    // True although the layer cannot change: the row was handled, and the rewritten text tells the
    // caller which layer really applies.
    EXPECT_TRUE(bar.SetProperty(L"图层", &v));
    ASSERT_EQ(v.Type(), Variant::kString);
    EXPECT_STREQ(v.GetString(), L"图层0");
    EXPECT_EQ(bar.Layer(), 0);
}

TEST(EntityProperties, SetColourAndOtherNames) {
    Entity e;
    Variant word = Variant::FromUInt(0x00FF0000u);
    EXPECT_TRUE(e.SetProperty(L"颜色", &word));
    // The word is stored as given, with tag 0; no RGB tag is added.
    EXPECT_EQ(e.GetColor().Value(), 0x00FF0000u);

    Variant text = Variant::FromString(L"255");
    EXPECT_TRUE(e.SetProperty(L"颜色", &text));
    // A text is converted to its number, so "255" becomes the word 0x000000FF, which is pure red.
    EXPECT_EQ(e.GetColor().Value(), 255u);

    Variant any = Variant::FromInt(1);
    EXPECT_FALSE(e.SetProperty(L"名称", &any));
    EXPECT_FALSE(e.SetProperty(nullptr, &any));
    EXPECT_FALSE(e.SetProperty(L"颜色", nullptr));
    // Still the colour set from the text, so none of the refused calls wrote anything.
    EXPECT_EQ(e.GetColor().Value(), 255u);
}

std::vector<std::uint8_t> Bytes(const sys::MemoryStream& s) {
    return {s.Data(), s.Data() + s.Size()};
}

TEST(EntityRecord, ColourAndLayerTravelInOneWord) {
    PointProbe p;
    p.SetColor(Color(0xC2FF0000u)); // pure blue
    p.SetLayer(3);
    p.point = {1.5, -2.0};

    sys::FileStream stream;
    p.Write(static_cast<sys::WriteStream*>(&stream));
    const auto bytes = Bytes(stream);
    ASSERT_EQ(bytes.size(), 1u + 4u + 16u);
    EXPECT_EQ(bytes[0], 0);
    // The word is 0x03FF0000, stored low byte first. The layer 3 occupies the top byte, where the
    // colour had its tag 0xC2, so the tag does not reach the record.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 5)),
              (std::vector<std::uint8_t>{0x00, 0x00, 0xFF, 0x03}));

    // Writing left the position at the end, so reading has to go back to the first byte.
    stream.Seek(0);
    PointProbe q;
    q.Read(static_cast<sys::ReadStream*>(&stream));
    EXPECT_EQ(q.GetColor().Value(), 0x00FF0000u);
    EXPECT_EQ(q.GetColor().Rgb(), 0xFF0000u) << "still blue when it draws itself";
    EXPECT_FALSE(q.GetColor().IsRgb());
    // The RGB parts match, but one word has the tag 0xC2 and the other 0, and Differs compares
    // whole words.
    EXPECT_TRUE(q.GetColor().Differs(p.GetColor()));
    EXPECT_EQ(q.Layer(), 3);
    EXPECT_TRUE(q.point.IsEqual(p.point));
    EXPECT_EQ(q.BlockId(), 0u) << "the block id is never part of a record";
}

// The last case shows the cut: 300 is 0x12C, of which 0x2C fits in the top byte, so the layer
// reads back as 44. The first shows that the default colour's tag 0xC8 is lost too, leaving the
// word 0.
TEST(EntityRecord, PackingKeepsTheLowEightBitsOfTheLayer) {
    const struct {
        std::uint32_t color;
        int layer;
        std::uint32_t word;
    } cases[] = {
        {0xC8000000u, 0, 0x00000000u},
        {0xC2030201u, 5, 0x05030201u},
        {0xC2FFFFFFu, 255, 0xFFFFFFFFu},
        {0xC2123456u, 300, 0x2C123456u},
    };
    for (const auto& c : cases) {
        Entity e;
        e.SetColor(Color(c.color));
        e.SetLayer(c.layer);
        EXPECT_EQ(e.ColorLayerWord(), c.word);
        Entity back;
        back.SetColorLayerWord(c.word);
        EXPECT_EQ(back.Layer(), c.layer & 0xFF);
        EXPECT_EQ(back.GetColor().Value(), c.color & 0xFFFFFFu);
    }
}

TEST(EntityRecord, CutRecordThrowsAndStaysInsideItsBytes) {
    PointProbe p;
    p.SetColor(Color::FromRgb(1, 2, 3));
    p.point = {7, 8};
    sys::FileStream full;
    p.Write(static_cast<sys::WriteStream*>(&full));
    const auto bytes = Bytes(full);

    // Covers each length from 0 to 20, one short of the full record. Length 0 fails at the version
    // byte, 1 to 4 at the colour and layer word, and 5 to 20 inside the point.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // The cut record in a heap block of exactly n bytes, so that any read past it is
        // caught by the address sanitizer.
        auto block = std::make_unique<std::uint8_t[]>(n + (n == 0));
        // For n = 0 the block has one byte but nothing is copied, and the stream below is still
        // told that its size is 0.
        std::memcpy(block.get(), bytes.data(), n);
        sys::MemoryStream outer(block.get(), static_cast<std::uint32_t>(n));
        sys::FileStream view;
        outer.ReadSubStream(view, static_cast<std::uint32_t>(n));

        PointProbe q;
        EXPECT_EQ(ThrownText([&] { q.Read(static_cast<sys::ReadStream*>(&view)); }), "err") << n;
        // A failed read must not leave the position beyond the bytes that exist.
        EXPECT_LE(view.Tell(), n);
    }
}

// The grip sink of the document, keeping the grips it is given.
class RecordingGrips : public sys::GripArray {
public:
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back(std::make_unique<sys::Grip>(position, index));
        // The entity in this test ignores the returned record, so null is enough.
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        // Takes ownership of the raw pointer, which the caller has already released; without this
        // the grip would leak.
        grips.emplace_back(grip);
        return nullptr;
    }
    std::vector<std::unique_ptr<sys::Grip>> grips;
};

class CountingGripDraw : public sys::GripDraw {
public:
    void Draw() override { ++count; }
    int count = 0;
};

// An entity with one grip of each kind, recording the grip it is handed back.
class GripProbe : public Entity {
public:
    void GetGrips(sys::GripArray* grips) override {
        grips->Add(sys::Point3d(1, 2, 0), 1);
        auto own = std::make_unique<sys::Grip>(sys::Point3d(3, 4, 0), 2);
        // Kept before the move, since own is empty afterwards. The pointer does not own the grip
        // and is valid as long as the sink keeps it.
        ownGrip = own.get();
        grips->Add(std::move(own));
    }
    // Only records what it was given; no geometry moves, so the test can look at the hand-over
    // alone.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) override {
        movedGrip = grip;
        lastOffset = drag.offset;
    }
    sys::Grip* ownGrip = nullptr;
    sys::Grip* movedGrip = nullptr;
    sys::Point3d lastOffset;
};

TEST(Grip, EntityGetsItsOwnGripBack) {
    GripProbe e;
    RecordingGrips grips;
    e.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 2u);
    // Same address, so the list stored the very object and not a copy. That lets an entity
    // recognise its grip, or a subclass of Grip, when MoveGrip hands it back.
    EXPECT_EQ(grips.grips[1].get(), e.ownGrip) << "the array took the entity's own grip over";

    sys::Point3d at;
    grips.grips[0]->Position(at);
    EXPECT_TRUE(at.IsEqual({1, 2, 0}));
    EXPECT_EQ(grips.grips[0]->Index(), 1);

    sys::GripDragData drag{{5, 0, 0}, 10.0};
    // The offset (5, 0, 0) goes to the entity as drag data; the grip itself is not told, which the
    // position check below confirms.
    e.MoveGrip(grips.grips[1].get(), drag, false, true);
    EXPECT_EQ(e.movedGrip, e.ownGrip);
    EXPECT_EQ(e.movedGrip->Index(), 2);
    grips.grips[1]->Position(at);
    EXPECT_TRUE(at.IsEqual({3, 4, 0})) << "a grip keeps the position it was made with";

    CountingGripDraw drawer;
    // Grip::Draw forwards to the drawer once, and the counter stands in for the square.
    grips.grips[0]->Draw(&drawer);
    EXPECT_EQ(drawer.count, 1) << "the default marker is the drawer's standard square";
}

} // namespace
