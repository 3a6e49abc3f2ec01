// The concentrated annotation on the editor canvas: drawn and exported above the band, and a
// typed notation changing the working copy (the span outlines only for a new width), which
// 确定保存 writes into the stored beam.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_foucs_shape.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

class AnnotationOnTheCanvas : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    static QuickFoucsShape* Annotation(BeamEditForm& form) {
        QuickFoucsShape* found = nullptr;
        int count = 0;
        for (const auto& entry : form.helpDraw.shapes)
            if (auto* shape = dynamic_cast<QuickFoucsShape*>(entry->shape)) found = shape, ++count;
        EXPECT_EQ(count, 1);
        return found;
    }
    static std::vector<int> SpanWidths(BeamEditForm& form) {
        std::vector<QuickKuaShape*> spans;
        form.helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
        std::vector<int> widths;
        for (QuickKuaShape* span : spans) widths.push_back(span->width);
        return widths;
    }
    static void Type(BeamEditForm& form, const std::wstring& text) {
        Annotation(form)->SetText(1, text.c_str(), static_cast<unsigned>(text.size()), &form.helpDraw);
    }
};

TEST_F(AnnotationOnTheCanvas, TheNotationIsExportedOneLineATimeAboveTheBand) {
    ASSERT_TRUE(stored.SetNotationText(L"KL1(2) 300x600\nC8@100/200(2)\n2C25;4C25"));
    auto form = Open();
    QuickFoucsShape* annotation = Annotation(*form);
    ASSERT_NE(annotation, nullptr);
    std::wstring title, prompt;
    annotation->Describe(title, prompt);
    EXPECT_EQ(title, L"【集中标注】");
    EXPECT_EQ(prompt, L"?集中标注");

    sys::VectorImage image;
    ASSERT_TRUE(annotation->ExportImage(image));
    const float top = static_cast<float>(EditorState().bandTop);
    ASSERT_GE(image.items.size(), 3u);
    const sys::VectorImage::Item& line = image.items.front();
    EXPECT_EQ(line.kind, sys::VectorImage::kLine);
    EXPECT_FLOAT_EQ(line.values[0], 270.0f);
    EXPECT_FLOAT_EQ(line.values[1], top - 200.0f);
    EXPECT_FLOAT_EQ(line.values[4], top + 1400.0f);
    std::vector<float> ys;
    for (const sys::VectorImage::Item& item : image.items) {
        EXPECT_EQ(item.layer, L"集中标注");
        EXPECT_EQ(item.color, 0xFFD700);
        if (item.kind != sys::VectorImage::kText) continue;
        EXPECT_EQ(item.text.find(L'\n'), std::wstring::npos);
        EXPECT_FLOAT_EQ(item.values[0], 300.0f);
        ys.push_back(item.values[1]);
    }
    ASSERT_GE(ys.size(), 3u) << "name, stirrups, bars";
    for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i], top + 1400.0f - 200.0f * static_cast<float>(i));
}

TEST_F(AnnotationOnTheCanvas, ATypedNotationChangesTheBeamAndANewWidthItsSpans) {
    ASSERT_TRUE(stored.SetNotationText(L"KL1(2) 300x600\nC8@100/200(2)\n2C25;4C25"));
    {
        auto form = Open();
        ASSERT_EQ(SpanWidths(*form), (std::vector<int>{300, 300}));
        Type(*form, L"KL1(2) 300x600\nC8@100/200(2)\n2C22;4C25");
        EXPECT_EQ(SpanWidths(*form), (std::vector<int>{300, 300})) << "only the bars changed";
        EXPECT_EQ(copy->notation.TopBars, L"2C22");
        Type(*form, L"KL1(2) 400x600\nC8@100/200(2)\n2C22;4C25");
        EXPECT_EQ(SpanWidths(*form), (std::vector<int>{400, 400}));
    }
    EXPECT_EQ(stored.notation.Section.width, 300) << "closed without 确定保存";

    auto form = Open();
    Type(*form, L"KL1(2) 400x600\nC8@100/200(2)\n2C22;4C25");
    form->OnSaveAndClose();
    EXPECT_EQ(stored.notation.Section.width, 400);
    EXPECT_EQ(stored.notation.TopBars, L"2C22");
}

} // namespace
} // namespace korvath
