// ZrRebarOwner: its descriptor, the "锁定" property and the binding slot order that the
// host and the plug-ins call members by.
#include "tolvek/sys/rebar/zr_rebar_owner.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/app/tests/vtable_slot.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace {

// A member whose lock works, unlike the library body, which refuses.
class LockableMember : public sys::ZrRebarOwner {
public:
    // Answers whether the state changed, not whether the lock is on: locking an unlocked member
    // gives true, locking it again gives false.
    bool SetLocked(bool locked) override {
        const bool changed = locked != locked_;
        locked_ = locked;
        return changed;
    }
    bool IsLocked() const override { return locked_; }

private:
    bool locked_ = false;
};

// Owns copies of the texts, so the rows stay valid after GetProperties has returned.
struct Row {
    std::wstring category;
    std::wstring name;
    sys::Variant value;
};

class RecordingList : public sys::EntityPropertyList {
public:
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        // A null value is stored as a default Variant, but category and name must not be null,
        // since a std::wstring is built from each. The last two texts are ignored.
        rows.push_back({category, name, value ? *value : sys::Variant()});
    }
};

TEST(ZrRebarOwner, DescriptorChainsToEntityAndCreatesAMember) {
    EXPECT_STREQ(sys::ZrRebarOwner::ClassDesc.name, "ZrRebarOwner");
    EXPECT_EQ(sys::ZrRebarOwner::ClassDesc.parent, &sys::Entity::ClassDesc);
    // The factory returns a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<sys::HandledObject> made(sys::ZrRebarOwner::ClassDesc.factory());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->ClassName(), "ZrRebarOwner");
    EXPECT_TRUE(made->IsKindOfName("ZrRebarOwner"));
    EXPECT_TRUE(made->IsKindOfName("Entity"));
    // "ZrRebar" is the beginning of "ZrRebarOwner", so this fails if names are compared by prefix.
    EXPECT_FALSE(made->IsKindOfName("ZrRebar"));
}

// `valueAfter` is what the passed Variant must hold after the call, `lockedAfter` what the member
// itself reports; `lockable` picks the class under test.
struct LockCase {
    const char* name;
    bool lockable;
    bool requested;
    bool valueAfter;
    bool lockedAfter;
};

const LockCase kLockCases[] = {
    // The library body refuses: the pane is told the member stays unlocked.
    {"refused lock is put back to false", false, true, false, false},
    {"refused unlock keeps false", false, false, false, false},
    {"accepted lock keeps true", true, true, true, true},
    {"accepted unlock keeps false", true, false, false, false},
};

// The value goes in as the request and comes back as the real state. For the refused lock, true
// goes in, the library body leaves the member unlocked, and the Variant reads false afterwards.
TEST(ZrRebarOwner, LockedPropertyShowsTheActualState) {
    for (const auto& c : kLockCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<sys::ZrRebarOwner> member =
            c.lockable ? std::make_unique<LockableMember>() : std::make_unique<sys::ZrRebarOwner>();
        sys::Variant value = sys::Variant::FromBool(c.requested);
        // True means that the property name was recognised, so it is expected for a refused lock
        // as well.
        EXPECT_TRUE(member->SetProperty(L"锁定", &value));
        EXPECT_EQ(value.Type(), sys::Variant::kBool);
        EXPECT_EQ(value.ToBool(), c.valueAfter);
        EXPECT_EQ(member->IsLocked(), c.lockedAfter);
    }
}

// The integer 1 must lock the member just as a bool true would.
TEST(ZrRebarOwner, LockedPropertyTakesAnyValueThatConvertsToBool) {
    LockableMember member;
    sys::Variant value = sys::Variant::FromInt(1);
    EXPECT_TRUE(member.SetProperty(L"锁定", &value));
    EXPECT_TRUE(member.IsLocked());
}

TEST(ZrRebarOwner, OtherNamesGoToTheEntityOrAreRefused) {
    sys::ZrRebarOwner member;
    // The entity part reads the number out of the text, so 图层2 sets layer 2.
    sys::Variant layer = sys::Variant::FromString(L"图层2");
    EXPECT_TRUE(member.SetProperty(L"图层", &layer));
    EXPECT_EQ(member.Layer(), 2);

    sys::Variant other = sys::Variant::FromBool(true);
    // 锁 is only the first character of the lock property's name and must not match it. A null name
    // and a null value are refused too, without being dereferenced.
    EXPECT_FALSE(member.SetProperty(L"锁", &other));
    EXPECT_FALSE(member.SetProperty(nullptr, &other));
    EXPECT_FALSE(member.SetProperty(L"锁定", nullptr));
}

TEST(ZrRebarOwner, PropertiesEndWithTheLockUnderTheEntityCategory) {
    LockableMember member;
    member.SetLocked(true);
    RecordingList list;
    member.GetProperties(&list);
    // Fatal on a wrong count, because the lines below index the rows. The entity's two rows come
    // first and the lock follows them.
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].name, L"图层");
    EXPECT_EQ(list.rows[1].name, L"颜色");
    EXPECT_EQ(list.rows[2].category, L"图元");
    EXPECT_EQ(list.rows[2].name, L"锁定");
    EXPECT_EQ(list.rows[2].value.Type(), sys::Variant::kBool);
    EXPECT_TRUE(list.rows[2].value.ToBool());
    // A null list must be tolerated; there is nothing to compare, the call just has to return.
    member.GetProperties(nullptr);
}

// Slot numbers count the destructor (slot 3 of the object table) once; in the machine
// table it takes two entries.
TEST(ZrRebarOwner, OwnSlotsFollowTheEntitySlotsInTheirBindingOrder) {
    using O = sys::ZrRebarOwner;
    constexpr int kDestructor = 3;
    // The order of this array is the contract: entry i must sit in slot 23 + i. A virtual inserted
    // among these methods, or a reordering in the class, shifts those behind it and fails here.
    const std::ptrdiff_t slots[] = {
        test::VtableIndex(&O::ComputeRebar), test::VtableIndex(&O::CollectRebar),
        test::VtableIndex(&O::ClearRebar),   test::VtableIndex(&O::GetLabel),
        test::VtableIndex(&O::SetLocked),    test::VtableIndex(&O::IsLocked),
        test::VtableIndex(&O::ConcreteGrade), test::VtableIndex(&O::IsCalcExcluded),
        test::VtableIndex(&O::ExportLayout), test::VtableIndex(&O::SupportedEdits),
        test::VtableIndex(&O::ExtendRebar),  test::VtableIndex(&O::BreakRebar),
        test::VtableIndex(&O::JoinRebar),    test::VtableIndex(&O::ExplodeRebar),
        test::VtableIndex(&O::MergeRebar),   test::VtableIndex(&O::CombineRebar),
        test::VtableIndex(&O::SetRebarEnd),  test::VtableIndex(&O::AddGrip),
        test::VtableIndex(&O::SetNumber),
    };
    // The loop below runs to a fixed 19, so the array must have that length before it is indexed.
    // The slots covered are 23 to 41.
    ASSERT_EQ(std::size(slots), 19u);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(slots[i], test::TableIndexOfSlot(23 + i, kDestructor)) << "slot " << 23 + i;
    // The entity's last slots, on which the member's follow.
    EXPECT_EQ(test::VtableIndex(&sys::Entity::SetLayer), test::TableIndexOfSlot(21, kDestructor));
    // Slot 22 ends the entity's part, which is why the member's own begin at 23. A virtual added
    // to the entity would move them all, and this check helps to tell that apart from a change in
    // the member.
    EXPECT_EQ(test::VtableIndex(&sys::Entity::OnEditEvent), test::TableIndexOfSlot(22, kDestructor));
}

} // namespace
