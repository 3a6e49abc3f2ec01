// The concentrated annotation on the editor canvas: drawn and exported above the band, and a
// typed notation changing the working copy (the span outlines only for a new width), which
// 确定保存 writes into the stored beam.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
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

// The beam's number is the lead text of its concentrated annotation, as the plan drawing
// shows it: drawn and exported first, 250 high, on the lead line 1400 above the band's top,
// the notation's lines then from 1130 down. Typed over (text 2) it becomes the working copy's
// number and leads the window's title; 确定保存 keeps it.
TEST_F(AnnotationOnTheCanvas, TheBeamsNumberLeadsTheAnnotationAndIsTypedOverAsItsOwnText) {
    ASSERT_TRUE(stored.SetNotationText(L"KL1(2) 300x600\nC8@100/200(2)\n2C25;4C25"));
    stored.SetNumber(L"3F-01");
    auto form = Open();
    QuickFoucsShape* annotation = Annotation(*form);
    ASSERT_NE(annotation, nullptr);
    const float top = static_cast<float>(EditorState().bandTop);
    const auto texts = [](const sys::VectorImage& image) {
        std::vector<std::pair<std::wstring, std::pair<float, float>>> out;
        for (const sys::VectorImage::Item& item : image.items)
            if (item.kind == sys::VectorImage::kText) out.push_back({item.text, {item.values[1], item.textHeight}});
        return out;
    };
    sys::VectorImage exported;
    ASSERT_TRUE(annotation->ExportImage(exported));
    sys::VectorImage drawn;
    LayoutImageRender renderer(drawn);
    annotation->Draw(&renderer, false);
    // The drawing writes the notation as one text of several lines, the export line by line.
    for (const sys::VectorImage* image : {&exported, &drawn}) {
        const auto found = texts(*image);
        ASSERT_GE(found.size(), image == &exported ? 4u : 2u) << "number, name, stirrups, bars";
        EXPECT_EQ(found[0].first, L"3F-01");
        EXPECT_FLOAT_EQ(found[0].second.first, top + 1400.0f);
        EXPECT_FLOAT_EQ(found[0].second.second, 250.0f);
        for (std::size_t i = 1; i < found.size(); ++i) {
            EXPECT_FLOAT_EQ(found[i].second.first, top + 1130.0f - 200.0f * static_cast<float>(i - 1)) << i;
            EXPECT_FLOAT_EQ(found[i].second.second, 180.0f);
        }
    }

    const std::wstring typed = L"3F-02";
    annotation->SetText(2, typed.c_str(), static_cast<unsigned>(typed.size()), &form->helpDraw);
    std::wstring number;
    copy->GetNumber(&number);
    EXPECT_EQ(number, L"3F-02");
    EXPECT_EQ(copy->notation.TopBars, L"2C25") << "the notation stays";
    wchar_t title[300] = {};
    form->GetText(title, 300);
    EXPECT_TRUE(std::wstring(title).starts_with(L"3F-02 KL1")) << ::testing::PrintToString(std::wstring(title));
    form->OnSaveAndClose();
    stored.GetNumber(&number);
    EXPECT_EQ(number, L"3F-02");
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

TEST_F(AnnotationOnTheCanvas, ANewBeamWidthLeavesASpanWithItsOwnSectionAtItsWidth) {
    // Span 2's in-situ notation gives it 300x600, as wide as the beam is at first: it is built
    // with its own section, so a beam widened to 400 leaves it at 300 and takes span 1 to 400.
    ASSERT_TRUE(stored.SetNotationText(L"KL1(2) 300x600\nC8@100/200(2)\n2C25;4C25"));
    stored.GetSpan(1)->bottomNote.Section.width = 300;
    stored.GetSpan(1)->bottomNote.Section.height = 600;
    auto form = Open();
    ASSERT_EQ(SpanWidths(*form), (std::vector<int>{300, 300}));
    Type(*form, L"KL1(2) 400x600\nC8@100/200(2)\n2C25;4C25");
    EXPECT_EQ(SpanWidths(*form), (std::vector<int>{400, 300}));
    // Narrowed again to 250: span 1 follows the beam, span 2 keeps its own 300.
    Type(*form, L"KL1(2) 250x600\nC8@100/200(2)\n2C25;4C25");
    EXPECT_EQ(SpanWidths(*form), (std::vector<int>{250, 300}));
}

} // namespace
} // namespace korvath
