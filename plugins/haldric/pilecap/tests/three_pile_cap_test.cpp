// The three-pile cap's stored form with each record kind, every cut and every refused
// version, its copies, its colour from the beam module and its raft-bar answers.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// Stores a cap as bytes and reads it back, taking the bytes themselves as the measure of equality.
// Placed builds a cap with fields unlike a new one's, ThreePileCapSaved turns it into a vector,
// and ThreePileCapLoad hands a vector, whole, cut or altered, to Read. After a refused load the
// cap must store the same bytes as a newly made one, which shows that nothing was half read. The
// later tests use no stream and look at colours, raft answers and copies directly.
std::vector<std::uint8_t> ThreePileCapSaved(const CCTSZ_GouJian& cap) {
    sys::FileStream s;
    cap.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Returns false when Read throws the text "err"; an exception of another type escapes and fails
// the test. Empty input writes nothing, which is the cut at byte 0.
bool ThreePileCapLoad(const std::vector<std::uint8_t>& bytes, CCTSZ_GouJian& cap) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    try {
        cap.Read(&s);
    } catch (const char* e) {
        EXPECT_STREQ(e, "err");
        return false;
    }
    return true;
}

// The values differ from a new cap's, as raftTopCut 1 against 0, so a field lost between Write and
// Read shows up.
CCTSZ_GouJian Placed(const CT_SZ_Data& record) {
    CCTSZ_GouJian cap(record);
    cap.topOffset = -300;
    cap.bottomCover = 50;
    cap.raftTopCut = 1;
    cap.bottomBarIds = {101, 102};
    cap.distributionBarIds = {103};
    cap.angle = 0.5;
    cap.position = {1200, -3400};
    cap.number = L"CT3-1";
    cap.locked = 1;
    return cap;
}

TEST(ThreePileCap, EveryRecordKindRoundTripsAndACutAtEveryByteChangesNothing) {
    CT_WYSZ_Data wysz;
    wysz.sideEdge = 420;
    const CT_SZ_Data sz;
    const CT_FB_Data fb;
    // The casts give the list one element type. The cap gets its record through a base reference
    // and must still keep the derived kind.
    for (const CT_SZ_Data* record : {&sz, static_cast<const CT_SZ_Data*>(&fb), static_cast<const CT_SZ_Data*>(&wysz)}) {
        const CCTSZ_GouJian cap = Placed(*record);
        const std::vector<std::uint8_t> bytes = ThreePileCapSaved(cap);
        EXPECT_EQ(bytes[0], 8);
        CCTSZ_GouJian back;
        ASSERT_TRUE(ThreePileCapLoad(bytes, back)) << record->Kind();
        EXPECT_EQ(back.Parameters()->Kind(), record->Kind());
        EXPECT_TRUE(back.IsEqual(&cap)) << record->Kind();
        EXPECT_EQ(ThreePileCapSaved(back), bytes);
        const std::vector<std::uint8_t> fresh = ThreePileCapSaved(CCTSZ_GouJian());
        // Cuts run from 0 to size - 1; the full length is left out because it loads.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            CCTSZ_GouJian r;
            EXPECT_FALSE(ThreePileCapLoad(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), r)) << cut;
            EXPECT_EQ(ThreePileCapSaved(r), fresh) << record->Kind() << " cut at " << cut;
        }
    }
}

TEST(ThreePileCap, AVersionWithoutARecordOrAnUnknownKindIsRefused) {
    std::vector<std::uint8_t> bytes = ThreePileCapSaved(Placed(CT_SZ_Data()));
    const std::vector<std::uint8_t> fresh = ThreePileCapSaved(CCTSZ_GouJian());
    // Stored caps begin with 8. Only byte 0 is altered here, so the version alone can cause the
    // refusal.
    for (std::uint8_t version : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{9}}) {
        std::vector<std::uint8_t> b = bytes;
        b[0] = version;
        CCTSZ_GouJian r;
        EXPECT_FALSE(ThreePileCapLoad(b, r)) << int(version);
        EXPECT_EQ(ThreePileCapSaved(r), fresh);
        ASSERT_NE(r.Parameters(), nullptr) << "never a cap without a record";
    }
    std::vector<std::uint8_t> kind3 = bytes;
    kind3[3] = 3; // the kind after version and the two raft bytes
    CCTSZ_GouJian r;
    EXPECT_FALSE(ThreePileCapLoad(kind3, r));
    EXPECT_EQ(ThreePileCapSaved(r), fresh);
}

TEST(ThreePileCap, NewCapsTakeTheBeamModulesPileColour) {
    // Drops settings kept from an earlier test, so that both caps get the default colour.
    ForgetPileDisplay();
    const CCTSZ_GouJian placed{CT_SZ_Data()};
    const CCTSZ_GouJian made;
    for (const CCTSZ_GouJian* cap : {&placed, &made})
        EXPECT_EQ(cap->GetColor().Value(), sys::Color::FromRgb(196, 117, 3).Value()) << "0x0375C4";
    // A placed cap stops the raft's bottom bars (断开); the factory's, which a stored cap is read
    // into, lets them run through (连通) until its stream says otherwise.
    EXPECT_EQ(placed.raftBottomCut, 1);
    EXPECT_EQ(made.raftBottomCut, 0);
    EXPECT_EQ(placed.raftTopCut, 0);
    EXPECT_EQ(made.raftTopCut, 0);
}

TEST(ThreePileCap, OtherModulesAskWhetherRaftBarsStopAtTheCap) {
    CCTSZ_GouJian cap{CT_SZ_Data()};
    // -1 is neither answer, so a query that returns true without writing is caught.
    std::int32_t value = -1;
    ASSERT_TRUE(cap.GetProperty(1008, &value));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(cap.GetProperty(1012, &value));
    EXPECT_EQ(value, 0);
    cap.raftTopCut = 1;
    cap.GetProperty(1012, &value);
    EXPECT_EQ(value, 1);
}

TEST(ThreePileCap, CopiesKeepTheirOwnRecord) {
    const CCTSZ_GouJian cap = Placed(CT_FB_Data());
    std::unique_ptr<sys::HandledObject> copy(cap.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&cap));
    auto* c = static_cast<CCTSZ_GouJian*>(copy.get());
    EXPECT_NE(c->Parameters(), cap.Parameters());
    // With a shared record this edit would change both caps and they would still compare equal.
    c->params->height = 900;
    EXPECT_FALSE(copy->IsEqual(&cap));
    // SetLocked returns whether the state changed: the copy starts locked, so the first call is
    // true and the second false.
    EXPECT_TRUE(c->SetLocked(false));
    EXPECT_FALSE(c->SetLocked(false));
}

} // namespace
} // namespace haldric
