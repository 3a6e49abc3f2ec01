/*
 * Shows a beam's lead text and notation beside a vertical line and passes typed text back to the
 * beam. Draw marks the two texts with different keys, and SetText uses the key it receives to
 * choose which one to change. No text is cached here: drawing and exporting read the beam and the
 * band's top afresh, so a redraw is enough to show an edit. ExportImage lays the same picture out
 * with its own calls, so positions must be changed in both.
 */
#include "plugins/korvath/editor/quick_foucs_shape.h"

#include <vector>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

namespace {

// Above the band's top: the lead text's line, and where the notation starts below a lead
// text (without one it starts on the lead text's line).
constexpr double kLeadLine = 1400.0;
constexpr double kNotationBelowLead = 1130.0;
constexpr std::intptr_t kNotationTag = 1;
constexpr std::intptr_t kLeadTag = 2;

} // namespace

// The copy points at the same beam, so an edit made through either one shows in both, and the beam
// must outlive them.
sys::QuickDraw::IShape* QuickFoucsShape::Clone(IShape* target) {
    return CloneQuickShape<QuickFoucsShape>(target, [this](QuickFoucsShape& copy) { copy.beam = beam; });
}

std::wstring QuickFoucsShape::Notation() const {
    return beam != nullptr ? beam->notation.Format(true) : std::wstring();
}

std::wstring QuickFoucsShape::LeadText() const {
    std::wstring text;
    if (beam != nullptr) beam->GetLeadText(&text);
    return text;
}

void QuickFoucsShape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    const double base = EditorState().bandTop;
    renderer->SetColor(0xFFD700);
    const sys::Point2d a(270, base - 200);
    const sys::Point2d b(270, base + 1400);
    renderer->DrawLine(a, b);
    const std::wstring lead = LeadText();
    if (!lead.empty()) {
        const sys::Point2d at(300, base + kLeadLine);
        renderer->SetTextKey(kLeadTag);
        renderer->DrawText(lead.c_str(), static_cast<int>(lead.size()), at, 250.0, 0.0, 8, 0.7);
    }
    const std::wstring text = Notation();
    // Without a lead text the notation moves up from 1130 to 1400 above the band's top, taking the
    // free line.
    const sys::Point2d at(300, base + (lead.empty() ? kLeadLine : kNotationBelowLead));
    renderer->SetTextKey(kNotationTag);
    renderer->DrawMText(text.c_str(), static_cast<unsigned>(text.size()), &at, 180.0, 0.0, 8, 0.7, 190.0);
    renderer->SetTextKey(0);
}

void QuickFoucsShape::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    if (beam == nullptr || text == nullptr) return;
    EditorState().WithShapes([&] {
        // Only key 2 means the lead text; any other key, 0 included, is read as notation. The lead
        // text has no bearing on the section, so this branch leaves before the spans are
        // considered.
        if (textTag == static_cast<std::uint64_t>(kLeadTag)) {
            beam->SetLeadText(std::wstring(text, length));
            return;
        }
        // The width is read on both sides of the change because the spans need new outlines only
        // when it differs; other notation edits leave them as they are.
        const int before = beam->notation.Section.width;
        beam->SetNotationText(std::wstring(text, length));
        const int after = beam->notation.Section.width;
        if (after == before || canvas == nullptr) return;
        // Every span is drawn again at the section it is built with: its own when its in-situ
        // notation gives one (also one as wide as the beam was), else the beam's new one.
        for (const auto& entry : canvas->shapes)
            if (auto* span = entry != nullptr ? dynamic_cast<QuickKuaShape*>(entry->shape) : nullptr)
                if (const BeamSpanModel* model = beam->GetSpan(span->serial)) {
                    // The width in force may be zero or less when no section is known, and the
                    // fallback constant then gives the outline a width to build with.
                    const int width = SpanSectionInForce(*model, beam).width;
                    span->BuildOutline(width > 0 ? width : QuickKuaShape::kUnknownSectionWidth);
                }
    });
    // A return inside the lambda leaves only the lambda, so the title is updated and the canvas
    // redrawn after every edit, including a lead text or a notation with the same width.
    if (BeamEditForm* editor = EditorState().editor) editor->UpdateTitle();
    if (canvas != nullptr) canvas->Redraw();
}

void QuickFoucsShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【集中标注】";
    prompt = L"?集中标注";
}

bool QuickFoucsShape::ExportImage(sys::VectorImage& image) {
    const float base = static_cast<float>(EditorState().bandTop);
    image.SetColor(0xFFD700);
    image.SetLineWidth(1.0f);
    image.SetLayer(L"集中标注");
    image.AddLine(270.0f, base - 200.0f, 270.0f, base + 1400.0f);
    const std::wstring lead = LeadText();
    if (!lead.empty()) image.AddText(300.0f, base + static_cast<float>(kLeadLine), lead.c_str(), 250.0f, 0.0f, 8, 0.7f);
    const float start = static_cast<float>(lead.empty() ? kLeadLine : kNotationBelowLead);
    const std::wstring text = Notation();
    std::size_t from = 0;
    // Splits the notation at line feeds. The test is <= so that text after the last line feed is
    // handled too; from then becomes size + 1 and ends the loop. An empty notation makes one pass
    // and adds nothing.
    for (int i = 0; from <= text.size(); ++i) {
        std::size_t to = text.find(L'\n', from);
        if (to == std::wstring::npos) to = text.size();
        std::wstring line = text.substr(from, to - from);
        // Drops the carriage return of a CR LF pair, which would otherwise end up in the exported
        // text.
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        // A blank line adds no text but still uses up its row, because i counts it: in "A\n\nB"
        // the B stands 400 below A.
        if (!line.empty())
            image.AddText(300.0f, base + start - 200.0f * static_cast<float>(i),
                          line.c_str(), 180.0f, 0.0f, 8, 0.7f);
        from = to + 1;
    }
    return true;
}

} // namespace korvath
