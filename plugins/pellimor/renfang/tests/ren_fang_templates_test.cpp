// The four built-in door templates: their order, kinds and default diagonals, the items in
// the order outline, bar dots, tie, stirrup, C16 dots low, C12@150 on both stirrup items,
// the tie's 135° hooks and the stirrup's by template, the outline's edges offset, and a
// template that survives its record.
#include "plugins/pellimor/renfang/ren_fang_templates.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

TEST(RenFangTemplates, FourTemplatesInTheirOrderWithKindsItemsAndNotations) {
    const std::vector<RenFangTemplate> templates = BuildRenFangTemplates();
    const struct {
        const wchar_t* name;
        std::uint16_t kind;
        int outlineVertices, dots, stirrupVertices, stirrupHook;
        double tieLength;
    } expected[] = {
        {L"矩形_门槛", 1, 4, 4, 6, 0, 120},
        {L"悬活门_门槛", 1, 6, 9, 7, 3, 420},
        {L"矩形_门梁", 2, 4, 6, 6, 0, 120},
        {L"悬活门_门梁", 2, 6, 14, 7, 3, 420},
    };
    ASSERT_EQ(templates.size(), std::size(expected));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto& e = expected[i];
        const RenFangDaYang& d = *templates[i].detail;
        EXPECT_EQ(templates[i].name, e.name);
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.kind, e.kind) << i;
        EXPECT_EQ(d.diagonalSpec.count, 2) << i;
        EXPECT_EQ(d.diagonalLength, 1100) << i;

        std::vector<BianKuang_Base*> outlines;
        std::vector<DianJin_Base*> dots;
        std::vector<GuJin_Base*> stirrups;
        d.GetOutlines(outlines);
        d.GetBarDots(dots);
        d.GetStirrups(stirrups);
        ASSERT_EQ(outlines.size(), 1u) << i;
        EXPECT_EQ(outlines[0]->VertexCount(), e.outlineVertices) << i;
        EXPECT_FALSE(outlines[0]->Edges().empty()) << "the offset edges are built " << i;
        ASSERT_EQ(static_cast<int>(dots.size()), e.dots) << i;
        for (const DianJin_Base* dot : dots) {
            EXPECT_EQ(dot->Spec().grade, 3);
            EXPECT_EQ(dot->Spec().DiameterInt(), 16);
        }
        ASSERT_EQ(stirrups.size(), 2u) << i;
        const GuJin_Base& tie = *stirrups[0];
        ASSERT_EQ(tie.PathVertexCount(), 2) << i;
        EXPECT_DOUBLE_EQ(tie.PathVertex(1).point.x - tie.PathVertex(0).point.x, e.tieLength) << i;
        EXPECT_EQ(tie.StartHook(), 3);
        EXPECT_EQ(tie.EndHook(), 3);
        const GuJin_Base& stirrup = *stirrups[1];
        EXPECT_EQ(stirrup.PathVertexCount(), e.stirrupVertices) << i;
        EXPECT_EQ(stirrup.StartHook(), e.stirrupHook) << i;
        EXPECT_EQ(stirrup.EndHook(), e.stirrupHook) << i;
        for (const GuJin_Base* s : stirrups) {
            EXPECT_EQ(s->GetSpec().Spec().DiameterInt(), 12) << i;
            EXPECT_EQ(s->GetSpec().Spacing(), 150) << i;
            EXPECT_EQ(s->GetSpec().NormalSpacing(), 150) << i;
        }
        // The items in the order outline, dots, tie, stirrup.
        EXPECT_EQ(d.ItemAt(0), outlines[0]) << i;
    }
    // The rectangular sill's stirrup runs its legs on past both sides along the bottom.
    std::vector<GuJin_Base*> stirrups;
    templates[0].detail->GetStirrups(stirrups);
    EXPECT_EQ(stirrups[1]->PathVertex(0).point, sys::Point2d(240, 40));
    EXPECT_EQ(stirrups[1]->PathVertex(5).point, sys::Point2d(-40, 40));
    templates[2].detail->GetStirrups(stirrups = {});
    EXPECT_EQ(stirrups[1]->PathVertex(0).point, sys::Point2d(240, 360));
}

TEST(RenFangTemplates, ATemplateReadsBackFromItsRecord) {
    for (const RenFangTemplate& t : BuildRenFangTemplates()) {
        sys::MemoryStream stream;
        t.detail->Write(stream);
        stream.Seek(0);
        RenFangDaYang back;
        back.Read(stream);
        EXPECT_EQ(back.name, t.name);
        EXPECT_EQ(back.kind, t.detail->kind);
        EXPECT_EQ(back.ItemCount(), t.detail->ItemCount());
    }
}

} // namespace
} // namespace pellimor
