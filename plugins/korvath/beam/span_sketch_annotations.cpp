#include "plugins/korvath/beam/span_sketch_annotations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_mark_symbol.h"
#include "plugins/korvath/beam/span_note_placeholders.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

namespace {

constexpr double kWidthFactor = 0.7;
constexpr float kImageTextHeight = 150.0f;
constexpr float kImageLinePitch = 160.0f;
constexpr float kImageMarkLineWidth = 5.0f;

// The frame the texts are laid out in: the first segment's direction and middle, the ends.
struct SketchFrame {
    sys::Point2d d;
    sys::Point2d n;
    sys::Point2d middle;
    sys::Point2d first;
    sys::Point2d last;
    // The direction of the last segment, for the end supports.
    sys::Point2d endD;
    sys::Point2d endN;
    double w = 0.0;
};

bool FrameOf(const std::vector<sys::PolyVertex>& line, int width, SketchFrame& out)
{
    if (line.size() < 2) return false;
    const sys::Point2d& a = line[0].point;
    const sys::Point2d& b = line[1].point;
    out.d = b.Subtract(a).Normalized();
    out.n = out.d.Perpendicular();
    out.middle = sys::Point2d::MidPoint(a, b);
    out.first = a;
    out.last = line.back().point;
    out.endD = out.d;
    out.endN = out.n;
    if (line.size() > 2) {
        out.endD = line.back().point.Subtract(line[line.size() - 2].point).Normalized();
        out.endN = out.endD.Perpendicular();
    }
    out.w = std::trunc(width * 0.5) + 10.0;
    return true;
}

std::vector<sys::Point2d> PlainPoints(const std::vector<sys::PolyVertex>& line)
{
    std::vector<sys::Point2d> points;
    points.reserve(line.size());
    for (const sys::PolyVertex& v : line)
        points.push_back(v.point);
    return points;
}

class SketchWriter {
public:
    SketchWriter(sys::QuickDraw::IRender* render, double height, bool tagItems)
        : render_(render), height_(height), tagItems_(tagItems)
    {
    }

    // A single-line item (the supports), or the placeholder when empty.
    void Single(std::intptr_t key, const std::wstring& text, const wchar_t* placeholder, const sys::Point2d& at,
                const sys::Point2d& direction, int alignment)
    {
        Begin(key, text.empty());
        const std::wstring& shown = text.empty() ? std::wstring(placeholder) : text;
        render_->DrawText(shown.c_str(), static_cast<int>(shown.size()), at, height_, direction.Angle(),
                          alignment, kWidthFactor);
    }

    void Multi(std::intptr_t key, const std::wstring& text, const wchar_t* placeholder, const sys::Point2d& at,
               const sys::Point2d& direction, int alignment, double pitch)
    {
        Begin(key, text.empty());
        const std::wstring& shown = text.empty() ? std::wstring(placeholder) : text;
        render_->DrawMText(shown.c_str(), static_cast<unsigned>(shown.size()), &at, height_, direction.Angle(),
                           alignment, kWidthFactor, pitch);
    }

    void Placeholder(std::intptr_t key, const wchar_t* placeholder, const sys::Point2d& at,
                     const sys::Point2d& direction, int alignment)
    {
        Single(key, std::wstring(), placeholder, at, direction, alignment);
    }

private:
    void Begin(std::intptr_t key, bool empty)
    {
        if (tagItems_) render_->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(key)));
        render_->SetColor(empty ? kSketchPlaceholderColour : kSketchTextColour);
        render_->SetTextKey(key);
    }

    sys::QuickDraw::IRender* render_;
    double height_;
    bool tagItems_;
};

std::wstring DisplayText(const notation::beamyuanwei& item, bool glyph = true)
{
    return item.IsEmpty() ? std::wstring() : item.Format(glyph);
}

} // namespace

void DrawSpanSketch(BeamSpanModel& span, sys::QuickDraw::IRender* render, const std::vector<sys::PolyVertex>& line,
                    const ZrdFoucs* beam, double height, bool tagItems)
{
    SketchFrame f;
    if (render == nullptr || beam == nullptr || !FrameOf(line, SpanSectionInForce(span, beam).width, f)) return;
    const bool foundation = beam->IsFoundationBeam();
    SketchWriter out(render, height, tagItems);

    const sys::Point2d top = f.middle.Add(f.n.Multiply(2.0 * f.w + 50.0));
    if (span.topNote.IsEmpty())
        out.Placeholder(kSketchTopKey, kTopPlaceholder, top, f.d, 1);
    else
        out.Multi(kSketchTopKey, span.topNote.Format(true), kTopPlaceholder, top, f.d, 1, height + 30.0);

    const sys::Point2d bottom = f.middle.Subtract(f.n.Multiply(f.w + 50.0));
    const std::wstring bottomText = span.bottomNote.IsEmpty() ? std::wstring() : span.bottomNote.Format(true);
    out.Multi(kSketchBottomKey, bottomText, kBottomPlaceholder, bottom, f.d, 9,
              bottomText.empty() ? height + 30.0 : height + 10.0);

    const sys::Point2d start = f.first.Add(f.d.Multiply(30.0));
    out.Single(kSketchStartTopKey, DisplayText(span.supportNotes[0]), kSupportPlaceholder,
               start.Add(f.n.Multiply(f.w + 30.0)), f.d, 0);
    if (foundation)
        out.Single(kSketchStartBottomKey, DisplayText(span.supportNotes[1]), kSupportPlaceholder,
                   start.Subtract(f.n.Multiply(f.w + 30.0)), f.d, 8);

    const sys::Point2d end = f.last.Subtract(f.endD.Multiply(30.0));
    out.Single(kSketchEndTopKey, DisplayText(span.supportNotes[2]), kSupportPlaceholder,
               end.Add(f.endN.Multiply(f.w + 30.0)), f.endD, 2);
    if (foundation)
        out.Single(kSketchEndBottomKey, DisplayText(span.supportNotes[3], false), kSupportPlaceholder,
                   end.Subtract(f.endN.Multiply(f.w + 30.0)), f.endD, 10);
    if (tagItems) render->SetItem(nullptr);

    if (span.marks.empty()) return;
    const int width = SpanSectionInForce(span, beam).width;
    const std::vector<sys::Point2d> points = PlainPoints(line);
    render->SetColor(kSketchTextColour);
    for (std::size_t i = 0; i < span.marks.size(); ++i) {
        SpanMarkSymbol symbol;
        if (!BuildSpanMarkSymbol(points, span.marks[i], width, symbol)) continue;
        for (const auto& tick : symbol.ticks)
            render->DrawPolyline(tick.data(), 2, SpanMarkSymbol::kLineWidth, false);
        if (symbol.hanger) render->DrawPolyline(symbol.hangerLine.data(), 6, SpanMarkSymbol::kLineWidth, false);
        const std::intptr_t slot = static_cast<std::intptr_t>(i) << 8;
        const double angle = symbol.direction.Angle();
        render->SetTextKey(slot | kSketchMarkCountKey);
        render->DrawText(symbol.countText.c_str(), static_cast<int>(symbol.countText.size()), symbol.point,
                         symbol.countHeight, angle, symbol.countAlignment, kWidthFactor);
        if (symbol.hanger) {
            render->SetTextKey(slot | kSketchMarkHangerKey);
            render->DrawText(symbol.hangerText.c_str(), static_cast<unsigned>(symbol.hangerText.size()),
                             symbol.point, SpanMarkSymbol::kHangerTextHeight, angle,
                             SpanMarkSymbol::kHangerTextAlignment, kWidthFactor);
        }
    }
}

void DrawSpanSketchImage(BeamSpanModel& span, sys::VectorImage& image, const std::vector<sys::PolyVertex>& line,
                         const ZrdFoucs* beam)
{
    SketchFrame f;
    if (beam == nullptr) return;
    const int width = SpanSectionInForce(span, beam).width;
    if (!FrameOf(line, width, f)) return;
    const bool foundation = beam->IsFoundationBeam();
    const auto angle = static_cast<float>(f.d.Angle());
    const auto endAngle = static_cast<float>(f.endD.Angle());
    const auto wf = static_cast<float>(kWidthFactor);
    const auto text = [&](double x, double y, const std::wstring& value, float a, int alignment) {
        if (value.empty()) return;
        image.AddText(static_cast<float>(x), static_cast<float>(y), value.c_str(), kImageTextHeight, a, alignment,
                      wf);
    };

    image.SetColor(kSketchTextColour);
    image.SetLayer(L"原位标注");
    text(f.middle.x, f.middle.y + f.n.y * (2.0 * f.w + 50.0), DisplayText(span.topNote), angle, 1);

    if (!span.bottomNote.IsEmpty()) {
        const std::wstring lines = span.bottomNote.Format(true);
        double y = f.middle.y - f.n.y * (f.w + 50.0);
        std::size_t from = 0;
        while (from <= lines.size()) {
            const std::size_t to = std::min(lines.find(L'\n', from), lines.size());
            text(f.middle.x, y, lines.substr(from, to - from), angle, 9);
            y -= f.n.y * kImageLinePitch;
            from = to + 1;
        }
    }

    const double startX = f.first.x + f.d.x * 30.0;
    text(startX, f.first.y + f.n.y * (f.w + 30.0), DisplayText(span.supportNotes[0]), angle, 0);
    if (foundation) text(startX, f.first.y - f.n.y * (f.w + 30.0), DisplayText(span.supportNotes[1]), angle, 8);
    const double endX = f.last.x - f.endD.x * 30.0;
    text(endX, f.last.y + f.endN.y * (f.w + 30.0), DisplayText(span.supportNotes[2]), endAngle, 2);
    if (foundation)
        text(endX, f.last.y - f.endN.y * (f.w + 30.0), DisplayText(span.supportNotes[3], false), endAngle, 10);

    if (span.marks.empty()) return;
    image.SetLineWidth(kImageMarkLineWidth);
    image.SetLayer(L"吊筋吊箍");
    const std::vector<sys::Point2d> points = PlainPoints(line);
    const auto segment = [&](const sys::Point2d& a, const sys::Point2d& b) {
        image.AddLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                      static_cast<float>(b.y));
    };
    for (const SpanMark& mark : span.marks) {
        SpanMarkSymbol symbol;
        if (!BuildSpanMarkSymbol(points, mark, width, symbol)) continue;
        for (const auto& tick : symbol.ticks)
            segment(tick[0], tick[1]);
        if (symbol.hanger) {
            for (std::size_t k = 1; k < symbol.hangerLine.size(); ++k)
                segment(symbol.hangerLine[k - 1], symbol.hangerLine[k]);
        }
        const auto markAngle = static_cast<float>(symbol.direction.Angle());
        image.AddText(static_cast<float>(symbol.point.x), static_cast<float>(symbol.point.y),
                      symbol.countText.c_str(), symbol.countHeight, markAngle, symbol.countAlignment, wf);
        if (symbol.hanger)
            image.AddText(static_cast<float>(symbol.point.x), static_cast<float>(symbol.point.y),
                          symbol.hangerText.c_str(), SpanMarkSymbol::kHangerTextHeight, markAngle,
                          SpanMarkSymbol::kHangerTextAlignment, wf);
    }
}

} // namespace korvath
