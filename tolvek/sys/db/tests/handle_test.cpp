// Handles and handle pages: the bit layout, free-handle search, lookup with tags, deletion
// and the refusal of handles that do not fit the page table.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "db_test_support.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/handle_pages.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

using dbtest::TestLine;
using sys::HandlePages;

std::unique_ptr<sys::HandledObject> NewLine() {
    return std::make_unique<TestLine>();
}

struct LayoutCase {
    std::uint32_t page;
    std::uint32_t slot;
    std::uint32_t tag;
    std::uint64_t expected;
};

TEST(HandleLayout, PageSlotAndTagRoundTripThroughTheirBits) {
    const LayoutCase cases[] = {
        {1, 0, 0, 0x1},
        {1, 2, 0x1234, 0x0000'0012'3400'0201},
        {0xFF, 0xFFFF, 0x7FFF, 0x0000'007F'FFFF'FFFF},
        {0x100, 0, 0, 0x0000'0100'0000'0000},
        {510, 65535, 0x4001, 0x0000'0140'01FF'FFFE},
        {0xFFFF, 1, 1, 0x0000'FF00'0100'01FF},
    };
    for (const LayoutCase& c : cases) {
        const std::uint64_t h = sys::MakeHandle(c.page, c.slot, c.tag);
        EXPECT_EQ(h, c.expected) << c.page << "/" << c.slot;
        EXPECT_EQ(sys::HandlePageNumber(h), c.page);
        EXPECT_EQ(sys::HandleSlot(h), c.slot);
        EXPECT_EQ(sys::HandleTag(h), c.tag);
        EXPECT_EQ(h & (std::uint64_t{1} << 39), 0u);
        EXPECT_EQ(h >> 48, 0u);

        // Through a stream (as model files keep handles) nothing of the layout changes.
        sys::FileStream s;
        static_cast<sys::WriteStream&>(s).WriteUInt64(h);
        s.Seek(0);
        const std::uint64_t back = static_cast<sys::ReadStream&>(s).ReadUInt64();
        EXPECT_EQ(sys::HandlePageNumber(back), c.page);
        EXPECT_EQ(sys::HandleSlot(back), c.slot);
    }
}

TEST(HandleLayout, TagsFollowTheGeneratorFromItsSeed) {
    sys::SeedHandleTags(0);
    // state = 0 * 214013 + 2531011 = 2531011; tag = (2531011 >> 16) & 0x7FFF = 38
    EXPECT_EQ(sys::DrawHandleTag(), 38u);
    // state = 2531011 * 214013 + 2531011 mod 2^32 = 505908858; tag = 7719
    EXPECT_EQ(sys::DrawHandleTag(), 7719u);
}

TEST(HandlePages, NewIdStaysOnAFreeSlotUntilSomethingIsStored) {
    HandlePages pages;
    const std::uint64_t a = pages.NewId();
    const std::uint64_t b = pages.NewId();
    EXPECT_EQ(sys::HandlePageNumber(a), 1u);
    EXPECT_EQ(sys::HandleSlot(a), 0u);
    EXPECT_EQ(sys::HandleSlot(b), 0u); // same slot, a fresh tag
    const std::uint64_t stored = pages.AllocHandle(NewLine());
    EXPECT_EQ(sys::HandleSlot(stored), 0u);
    EXPECT_EQ(sys::HandleSlot(pages.AllocHandle(NewLine())), 1u);
}

TEST(HandlePages, LookupWantsTheExactHandleTagIncluded) {
    HandlePages pages;
    auto line = NewLine();
    sys::HandledObject* object = line.get();
    const std::uint64_t h = pages.AllocHandle(std::move(line));
    EXPECT_EQ(object->Handle(), h);
    EXPECT_EQ(pages.Lookup(h), object);

    const std::uint64_t otherTag = sys::MakeHandle(sys::HandlePageNumber(h), sys::HandleSlot(h), sys::HandleTag(h) ^ 1);
    EXPECT_EQ(pages.Lookup(otherTag), nullptr);
    pages.DeleteObject(otherTag); // a stale handle deletes nothing
    EXPECT_EQ(pages.Lookup(h), object);

    for (std::uint64_t nothing : {std::uint64_t{0}, h & ~std::uint64_t{0xFF}, sys::MakeHandle(511, 0, 0),
                                  sys::MakeHandle(0xFFFF, 3, 0), sys::MakeHandle(7, 0, 0)})
        EXPECT_EQ(pages.Lookup(nothing), nullptr) << std::hex << nothing;

    object->SetErased();
    EXPECT_EQ(pages.Lookup(h), object) << "erased objects are still found";
    pages.DeleteObject(h);
    EXPECT_EQ(pages.Lookup(h), nullptr);
}

TEST(HandlePages, DeletingOnALowerPageMakesTheNextSearchStartThere) {
    HandlePages pages;
    std::uint64_t onPage3 = 0;
    // Fill pages 1 to 4 and one slot of page 5.
    for (std::uint32_t i = 0; i < 4 * sys::kHandlePageSlots + 1; ++i) {
        const std::uint64_t h = pages.AllocHandle(NewLine());
        if (sys::HandlePageNumber(h) == 3 && sys::HandleSlot(h) == 1234)
            onPage3 = h;
    }
    EXPECT_EQ(pages.PageCursor(), 4u);
    pages.DeleteObject(onPage3);
    EXPECT_EQ(pages.PageCursor(), 2u);
    EXPECT_EQ(pages.SlotCursor(), 0u);
    const std::uint64_t next = pages.AllocHandle(NewLine());
    EXPECT_EQ(sys::HandlePageNumber(next), 3u);
    EXPECT_EQ(sys::HandleSlot(next), 1234u);
    EXPECT_NE(next, onPage3) << "a new tag";
    EXPECT_EQ(pages.Lookup(onPage3), nullptr);
}

TEST(HandlePages, PutObjectRefusesHandlesOutsideTheTableOrOnATakenSlot) {
    HandlePages pages;
    const std::uint64_t taken = pages.AllocHandle(NewLine());
    struct Case {
        const char* what;
        std::uint64_t handle;
        bool stored;
    } const cases[] = {
        {"page 0", sys::MakeHandle(0, 5, 1), false},
        {"page 0x0200 (above 510)", sys::MakeHandle(0x0200, 5, 1), false},
        {"page 511", sys::MakeHandle(511, 0, 0), false},
        {"page 65535", sys::MakeHandle(0xFFFF, 0xFFFF, 0x7FFF), false},
        {"occupied slot, same handle", taken, false},
        {"occupied slot, other tag", sys::MakeHandle(1, 0, sys::HandleTag(taken) ^ 3), false},
        {"free slot on page 1", sys::MakeHandle(1, 77, 5), true},
        {"page 510, last slot", sys::MakeHandle(510, 65535, 9), true},
    };
    for (const Case& c : cases) {
        auto line = NewLine();
        sys::HandledObject* object = line.get();
        // A refused object is freed by the pages (ASan reports a leak otherwise).
        EXPECT_EQ(pages.PutObject(c.handle, std::move(line)), c.stored) << c.what;
        if (c.stored) {
            EXPECT_EQ(pages.Lookup(c.handle), object) << c.what;
            EXPECT_EQ(object->Handle(), c.handle);
        }
    }
    EXPECT_NE(pages.Lookup(taken), nullptr) << "the first object was not replaced";
}

// Pages 2 on share blocks of four (2-5, 6-9, ..., 510 alone in the last). Pages opened out
// of order in the same and in different blocks keep their own slots; a page of an opened
// block that was never opened holds nothing; Clear leaves every slot free for a new read.
TEST(HandlePages, PagesSharingABlockKeepTheirOwnSlots) {
    const std::uint32_t pagesUsed[] = {5, 2, 3, 6, 9, 10, 1, 509, 510};
    HandlePages pages;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::uint64_t> stored;
        for (std::uint32_t page : pagesUsed)
            for (std::uint32_t slot : {0u, 4321u, 65535u}) {
                const std::uint64_t h = sys::MakeHandle(page, slot, page + slot);
                ASSERT_TRUE(pages.PutObject(h, NewLine())) << round << " " << page << "/" << slot;
                stored.push_back(h);
            }
        for (std::uint64_t h : stored) {
            ASSERT_NE(pages.Lookup(h), nullptr);
            EXPECT_EQ(pages.Lookup(h)->Handle(), h);
        }
        for (std::uint32_t page : {4u, 7u, 8u, 11u})
            for (std::uint32_t slot : {0u, 4321u, 65535u})
                EXPECT_EQ(pages.Lookup(sys::MakeHandle(page, slot, page + slot)), nullptr) << page;
        // In page and slot order: 1, 2, 3, 5, 6, 9, 10, 509, 510, three slots each.
        std::vector<std::uint64_t> visited;
        pages.ForEach([&](const sys::HandledObject* object) { visited.push_back(object->Handle()); });
        std::vector<std::uint64_t> expected;
        for (std::uint32_t page : {1u, 2u, 3u, 5u, 6u, 9u, 10u, 509u, 510u})
            for (std::uint32_t slot : {0u, 4321u, 65535u})
                expected.push_back(sys::MakeHandle(page, slot, page + slot));
        EXPECT_EQ(visited, expected);
        pages.Clear();
        for (std::uint64_t h : stored)
            EXPECT_EQ(pages.Lookup(h), nullptr);
    }
}

// A block whose pages were cleared goes on to the next table that opens a page: it must come
// back with every slot empty, those that held objects and members included, whether the
// table before was cleared or destroyed.
TEST(HandlePages, ABlockGivenOnHoldsNothingOfTheTableBefore) {
    const std::uint32_t pagesUsed[] = {2, 3, 4, 5, 6, 9};
    for (const bool destroyed : {false, true}) {
        std::vector<std::uint64_t> stored;
        TestLine member;
        auto before = std::make_unique<HandlePages>();
        before->SetMembers(&member, nullptr);
        for (std::uint32_t page : pagesUsed)
            for (std::uint32_t slot : {0u, 1u, 777u, 65535u}) {
                const std::uint64_t h = sys::MakeHandle(page, slot, 3);
                ASSERT_TRUE(before->PutObject(h, NewLine()));
                stored.push_back(h);
            }
        const std::uint64_t m = sys::MakeHandle(4, 12345, 3);
        ASSERT_TRUE(before->PutObject(m, std::unique_ptr<sys::HandledObject>(&member)));
        stored.push_back(m);
        // Cleared and still there, or gone.
        if (destroyed)
            before.reset();
        else
            before->Clear();
        HandlePages after;
        for (std::uint32_t page : pagesUsed)
            ASSERT_TRUE(after.PutObject(sys::MakeHandle(page, 100, 9), NewLine())) << page;
        std::vector<std::uint64_t> visited;
        after.ForEach([&](const sys::HandledObject* object) { visited.push_back(object->Handle()); });
        std::vector<std::uint64_t> expected;
        for (std::uint32_t page : pagesUsed)
            expected.push_back(sys::MakeHandle(page, 100, 9));
        EXPECT_EQ(visited, expected) << (destroyed ? "destroyed" : "cleared");
        for (std::uint64_t h : stored) {
            EXPECT_EQ(after.Lookup(h), nullptr);
            EXPECT_TRUE(after.PutObject(h, NewLine())) << "a slot still taken";
        }
    }
}

TEST(HandlePages, MembersAreNeverDeletedThroughTheirHandles) {
    TestLine member;
    HandlePages pages;
    pages.SetMembers(&member, nullptr);
    const std::uint64_t h = pages.AllocMember(&member);
    pages.DeleteObject(h);
    EXPECT_EQ(pages.Lookup(h), &member);
    pages.Clear(); // frees the pages, not the member
    EXPECT_EQ(pages.Lookup(h), nullptr);
    EXPECT_EQ(pages.PageCursor(), 0u);
}

// The asks of a walk ahead (Prefetch, PrefetchSlot) take any handle a file or a floor list
// holds: one outside the page table or on a page never opened names no slot and asks for
// nothing, and no ask changes what the table holds or where its next free handle is.
TEST(HandlePages, AsksAheadTakeAnyHandleAndChangeNothing) {
    HandlePages pages;
    const std::uint64_t stored = pages.AllocHandle(NewLine());
    const std::uint64_t erased = pages.AllocHandle(NewLine());
    pages.Lookup(erased)->SetErased();
    const std::uint64_t deleted = pages.AllocHandle(NewLine());
    pages.DeleteObject(deleted);
    const std::uint64_t onPage510 = sys::MakeHandle(510, 65535, 9);
    ASSERT_TRUE(pages.PutObject(onPage510, NewLine()));
    struct Case {
        const char* what;
        std::uint64_t handle;
    } const cases[] = {
        {"0", 0},
        {"page 0", sys::MakeHandle(0, 5, 1)},
        {"page 511", sys::MakeHandle(511, 0, 0)},
        {"page 65535", sys::MakeHandle(0xFFFF, 0xFFFF, 0x7FFF)},
        {"page 7, never opened", sys::MakeHandle(7, 3, 0)},
        {"empty slot on page 1", sys::MakeHandle(1, 4000, 0)},
        {"stored", stored},
        {"erased", erased},
        {"deleted", deleted},
        {"stored on page 510, last slot", onPage510},
    };
    std::vector<sys::HandledObject*> before;
    for (const Case& c : cases) before.push_back(pages.Lookup(c.handle));
    const std::uint32_t pageCursor = pages.PageCursor();
    const std::uint32_t slotCursor = pages.SlotCursor();
    const std::uint64_t nextId = pages.NewId();
    for (const Case& c : cases) {
        pages.Prefetch(c.handle);
        pages.PrefetchSlot(c.handle);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pages.Lookup(cases[i].handle), before[i]) << cases[i].what;
    EXPECT_EQ(pages.PageCursor(), pageCursor);
    EXPECT_EQ(pages.SlotCursor(), slotCursor);
    // The tag is drawn anew on every call; the free slot is the same.
    const std::uint64_t nextAfter = pages.NewId();
    EXPECT_EQ(sys::HandlePageNumber(nextAfter), sys::HandlePageNumber(nextId));
    EXPECT_EQ(sys::HandleSlot(nextAfter), sys::HandleSlot(nextId));
}

} // namespace
