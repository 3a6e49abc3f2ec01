// The face index that finds the faces which may cover a face: which faces it answers, and that
// deducting only those gives what testing every face in collection order gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_face_index.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"

namespace {

using namespace formworktest;
using sys::LoopFace;
using sys::MoldAreaItem;
using sys::MoldCollector;
using sys::MoldFace;
using sys::MoldFaceIndex;

constexpr double kFaceIndexPi = 3.14159265358979323846;

// A box [lo, hi] turned about the vertical through `pivot` by `angle`, each normal multiplied
// by `normalScale` (members need not hand over unit normals).
struct Box {
    Point3d lo, hi;
    double angle;
    Point3d pivot;
    double normalScale;
};

Box MakeBox(const Point3d& lo, const Point3d& hi, double angle = 0.0, double normalScale = 1.0) {
    return {lo, hi, angle, lo, normalScale};
}

void DrawTurnedBox(sys::WorldDraw* draw, const Box& b) {
    draw->PushMatrix();
    draw->Translate(b.pivot.x, b.pivot.y, b.pivot.z);
    draw->Rotate(b.angle, {0, 0, 1});
    draw->Translate(-b.pivot.x, -b.pivot.y, -b.pivot.z);
    const double x0 = b.lo.x, y0 = b.lo.y, z0 = b.lo.z, x1 = b.hi.x, y1 = b.hi.y, z1 = b.hi.z;
    struct Face {
        Point3d normal;
        Point3d p[4];
    };
    const Face faces[] = {
        {{0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}},
        {{0, -1, 0}, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}},
        {{0, 1, 0}, {{x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}}},
        {{-1, 0, 0}, {{x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}}},
        {{1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}},
        {{0, 0, 1}, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        draw->SetNormal(faces[i].normal.Multiply(b.normalScale));
        draw->SetFaceFlags(sys::kMoldFaceFormwork | (i == 5 ? sys::kMoldFaceBodyEnd : 0));
        draw->DrawPolygon(faces[i].p, 4);
    }
    draw->PopMatrix();
}

std::unique_ptr<FakeMember> BoxEntity(std::uint64_t handle, const Box& box) {
    return std::make_unique<FakeMember>(handle, L"B", [box](sys::WorldDraw* d) { DrawTurnedBox(d, box); });
}

// What deducting every face of the collector in order gives (the contact rule as written).
double DeductFromEveryFace(const MoldCollector& collector, const LoopFace& f, const MoldFace& m, double x,
                           std::vector<MoldAreaItem>& contacts) {
    for (const auto& member : collector.Members())
        for (const auto& piece : member->pieces)
            for (const auto& g : piece->faces) {
                if (g.get() == &m) continue;
                x -= MoldCollector::ContactArea(f, *g, contacts);
                if (x < sys::kMoldNegligible) return x;
            }
    return x;
}

LoopFace LoopsOf(const MoldFace& face) {
    LoopFace f;
    f.loops = face.loops;
    f.plane = face.plane;
    return f;
}

// A storey-like heap of boxes: on a 100 mm lattice so that faces meet, some 5, 10 or 11 mm
// apart, some turned (30 and 45 degrees, and by 2e-4, inside the contact rule's angle), some
// with normals of length 2, one beyond the index's grid and one far out inside it.
std::vector<Box> Heap(unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&random](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> d(0, values.size() - 1);
        return *(values.begin() + d(random));
    };
    std::uniform_int_distribution<int> lattice(0, 30);
    std::uniform_int_distribution<int> size(3, 15);
    std::vector<Box> boxes;
    for (int i = 0; i < 70; ++i) {
        Point3d lo{lattice(random) * 100.0, lattice(random) * 100.0, pick({0, 0, 600, 3000})};
        lo.x += pick({0, 0, 0, 5, 10, 11});
        const Point3d hi{lo.x + size(random) * 100.0, lo.y + size(random) * 100.0,
                         lo.z + size(random) * 100.0};
        const double angle = pick({0, 0, 0, 0, kFaceIndexPi / 6, kFaceIndexPi / 4, 2e-4});
        boxes.push_back(MakeBox(lo, hi, angle, pick({1, 1, 1, 1, 1, 1, 1, 2})));
    }
    // A pair touching far out, beyond the grid, and a pair touching 1 000 km out.
    for (double far : {2e12, 1e9}) {
        boxes.push_back(MakeBox({far, far, 0}, {far + 1000, far + 1000, 600}));
        boxes.push_back(MakeBox({far + 1000, far, 0}, {far + 2000, far + 1000, 600}));
    }
    // 1 km out along x, a box turned by 2e-4 about its corner against an unturned one: their
    // normals differ inside the contact rule's angle, and far from the origin that difference
    // moves the facing plane by millimetres.
    boxes.push_back(MakeBox({1e6 - 1000, 0, 0}, {1e6, 1000, 600}, 2e-4));
    boxes.push_back(MakeBox({1e6, 0, 0}, {1e6 + 1000, 1000, 600}));
    return boxes;
}

class MoldFaceIndexHeap : public testing::TestWithParam<unsigned> {};

TEST_P(MoldFaceIndexHeap, DeductsWhatEveryFaceInOrderDeducts) {
    std::vector<std::unique_ptr<FakeMember>> entities;
    MoldCollector collector(0);
    for (const Box& box : Heap(GetParam())) {
        entities.push_back(BoxEntity(entities.size() + 1, box));
        collector.AddEntity(entities.back().get());
    }
    int faces = 0, covered = 0;
    for (const auto& member : collector.Members())
        for (const auto& piece : member->pieces)
            for (const auto& m : piece->faces) {
                const LoopFace f = LoopsOf(*m);
                MoldAreaItem item;
                const double x0 = MoldCollector::FaceMeasure(f, 0, item);
                std::vector<MoldAreaItem> expected;
                const double xExpected = DeductFromEveryFace(collector, f, *m, x0, expected);
                std::vector<MoldAreaItem> contacts;
                double x = x0;
                collector.DeductContacts(f, *m, x, contacts);
                ++faces;
                covered += expected.empty() ? 0 : 1;
                ASSERT_EQ(x, xExpected) << "face " << faces;
                ASSERT_EQ(contacts, expected) << "face " << faces;
            }
    // The heap is dense enough that many faces are covered.
    EXPECT_GT(covered, faces / 10) << faces;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoldFaceIndexHeap, testing::Values(1u, 2u));

// The collector's rows over the heap are those of every face tested in order, too, including the
// collection order of the contact items.
TEST(MoldFaceIndex, ComputeKeepsTheContactsInCollectionOrder) {
    // Three walls of 2 000, 1 500 and 1 000 under one long beam, collected from its far end
    // back: its bottom is covered by each in turn.
    std::vector<std::unique_ptr<FakeMember>> entities;
    entities.push_back(BoxEntity(1, MakeBox({0, 0, 2400}, {9000, 300, 3000})));
    for (int i = 2; i >= 0; --i)
        entities.push_back(BoxEntity(entities.size() + 1,
                                     MakeBox({i * 3000.0, 0, 0}, {i * 3000.0 + 1000 + 500 * i, 300, 2400})));
    MoldCollector collector(0);
    for (const auto& e : entities)
        collector.AddEntity(e.get());
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows[0].entity, entities[0].get());
    const std::vector<MoldAreaItem> bottom{{300, 2000}, {300, 1500}, {300, 1000}};
    EXPECT_EQ(rows[0].contactItems, bottom);
}

// Each row names the members whose faces cover its member's (once or more): the beam on three
// walls names the walls, each wall the beam, and a fourth wall that stands apart names none and
// is named by none.
TEST(MoldFaceIndex, EachRowNamesTheMembersThatCoverIt) {
    std::vector<std::unique_ptr<FakeMember>> entities;
    entities.push_back(BoxEntity(1, MakeBox({0, 0, 2400}, {9000, 300, 3000})));
    for (int i = 0; i < 3; ++i)
        entities.push_back(BoxEntity(2 + i, MakeBox({i * 3000.0, 0, 0}, {i * 3000.0 + 1000, 300, 2400})));
    entities.push_back(BoxEntity(5, MakeBox({0, 2000, 0}, {1000, 2300, 2400})));
    MoldCollector collector(0);
    for (const auto& e : entities)
        collector.AddEntity(e.get());
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::vector<std::uint64_t>> named{{2, 3, 4}, {1}, {1}, {1}, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].entity, entities[i].get());
        std::vector<std::uint64_t> neighbours = rows[i].neighbours;
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
        EXPECT_EQ(neighbours, named[i]) << "row " << i;
    }
}

// ---- Which faces are answered ---------------------------------------------------------------

struct CandidateCase {
    const char* what;
    Box other;
    bool found;
};

class MoldFaceIndexCandidates : public testing::TestWithParam<CandidateCase> {};

// The face asked about is the top of a 1 000 × 1 000 slab at z = 200 near (0, 0).
TEST_P(MoldFaceIndexCandidates, FacingFacesNearbyOnly) {
    const CandidateCase& c = GetParam();
    auto slab = BoxEntity(1, MakeBox({0, 0, 0}, {1000, 1000, 200}));
    auto other = BoxEntity(2, c.other);
    MoldCollector collector(0);
    collector.AddEntity(slab.get());
    collector.AddEntity(other.get());
    const MoldFaceIndex index(collector.Members());
    const MoldFace& top = *collector.Members()[0]->pieces[0]->faces[5];
    const MoldFace& bottom = *collector.Members()[1]->pieces[0]->faces[0];
    std::vector<const MoldFace*> found;
    index.Candidates(LoopsOf(top), found);
    EXPECT_EQ(std::find(found.begin(), found.end(), &bottom) != found.end(), c.found) << c.what;
    // Nothing of the slab itself faces its own top.
    for (const MoldFace* face : found)
        EXPECT_NE(face, &top) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoldFaceIndexCandidates,
    testing::Values(CandidateCase{"resting on it", MakeBox({200, 200, 200}, {600, 600, 900}), true},
                    CandidateCase{"10 mm above", MakeBox({200, 200, 210}, {600, 600, 900}), true},
                    CandidateCase{"half a metre above", MakeBox({200, 200, 700}, {600, 600, 900}), false},
                    CandidateCase{"beside it, 3 m away", MakeBox({4000, 0, 200}, {4600, 600, 900}), false},
                    CandidateCase{"touching its corner", MakeBox({1000, 1000, 200}, {1600, 1600, 900}), true},
                    CandidateCase{"turned by 2e-4", MakeBox({200, 200, 200}, {600, 600, 900}, 2e-4), true},
                    CandidateCase{"normals of length 2", MakeBox({200, 200, 200}, {600, 600, 900}, 0, 2.0),
                                  true},
                    CandidateCase{"under it", MakeBox({200, 200, -700}, {600, 600, 0}), false}),
    [](const testing::TestParamInfo<CandidateCase>& info) { return std::to_string(info.index); });

// A face without a normal or without points faces nothing; a face the grid cannot hold asks
// about every face.
TEST(MoldFaceIndex, DegenerateFacesAskAboutNothingOrEverything) {
    auto slab = BoxEntity(1, MakeBox({0, 0, 0}, {1000, 1000, 200}));
    auto far = BoxEntity(2, MakeBox({1e15, 0, 0}, {1e15 + 1000, 1000, 200}));
    MoldCollector collector(0);
    collector.AddEntity(slab.get());
    collector.AddEntity(far.get());
    const MoldFaceIndex index(collector.Members());
    ASSERT_EQ(index.FaceCount(), 12u);
    std::vector<const MoldFace*> found;

    LoopFace flat = LoopsOf(*collector.Members()[0]->pieces[0]->faces[5]);
    flat.plane.normal = {0, 0, 0};
    index.Candidates(flat, found);
    EXPECT_TRUE(found.empty());

    LoopFace empty;
    empty.plane = sys::Plane3d({0, 0, 1}, Point3d(0, 0, 200));
    index.Candidates(empty, found);
    EXPECT_TRUE(found.empty());

    index.Candidates(LoopsOf(*collector.Members()[1]->pieces[0]->faces[5]), found);
    EXPECT_EQ(found.size(), 12u);
}

} // namespace
