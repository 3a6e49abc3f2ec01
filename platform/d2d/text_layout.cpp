// Text layouts: metrics, hit tests and drawing over the laid-out model.
#include "platform/d2d/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/d2d/layout_builder.h"

namespace platform::d2d {

namespace {

// Keeps a text with its format settings and answers size, hit-test and drawing requests from one
// laid-out model. Model() builds that model on first need and caches it; lines, clusters and runs
// in it carry positions that ignore alignment. Requests add the offsets from LineLeft and TextTop,
// which read the current box and alignment, so changing the height or an alignment leaves the
// cached model in place. A width change drops it when the line breaks could differ.
bool ValidExtent(float v) {
    return !std::isnan(v) && v >= 0;
}

bool RightToLeft(const LayoutCluster& c) {
    return (c.bidiLevel % 2) != 0;
}

// The clusters of one line, in logical order.
std::pair<std::size_t, std::size_t> LineClusters(const LayoutModel& model, UINT32 line) {
    auto first = std::lower_bound(model.clusters.begin(), model.clusters.end(), line,
                                  [](const LayoutCluster& c, UINT32 l) { return c.line < l; });
    auto last = std::upper_bound(first, model.clusters.end(), line,
                                 [](UINT32 l, const LayoutCluster& c) { return l < c.line; });
    return {static_cast<std::size_t>(first - model.clusters.begin()),
            static_cast<std::size_t>(last - model.clusters.begin())};
}

} // namespace

TextLayout::TextLayout(std::wstring text, TextFormatProperties props, float maxWidth, float maxHeight)
    : TextFormatMethods(std::move(props)), text_(std::move(text)), maxWidth_(maxWidth),
      maxHeight_(maxHeight) {}

std::shared_ptr<const LayoutModel> TextLayout::Model() {
    // Callers hold their own reference to the returned model, so resetting model_ later does not
    // free the one they are reading.
    if (!model_) model_ = std::make_shared<const LayoutModel>(BuildLayout(text_, props_, maxWidth_));
    return model_;
}

HRESULT TextLayout::SetMaxWidth(FLOAT maxWidth) {
    // NaN and negative widths are refused before anything is stored, so the old width and model
    // stay in force. Zero is accepted.
    if (!ValidExtent(maxWidth)) return E_INVALIDARG;
    maxWidth_ = maxWidth;
    // Nothing wrapped and every line still fits: the lines stay as they are. This is what
    // shrinking a layout to its own width does, so that case needs no second layout.
    if (model_) {
        const bool wrapped = std::any_of(model_->lines.begin(), model_->lines.end(),
                                         [](const LayoutLine& l) { return l.wrapped; });
        // A wrapped text is dropped for a wider box too, since its lines might join again. An
        // unwrapped text 80 wide keeps its model at 80 or more and loses it at 79.
        if (wrapped || maxWidth < model_->width) model_.reset();
    }
    return S_OK;
}

HRESULT TextLayout::SetMaxHeight(FLOAT maxHeight) {
    if (!ValidExtent(maxHeight)) return E_INVALIDARG;
    // Height plays no part in BuildLayout, so the model stays; TextTop picks up the new value on
    // the next request.
    maxHeight_ = maxHeight;
    return S_OK;
}

// The offset goes negative when the line is wider than the box. In a box 100 wide, a line of 60
// starts at 40 trailing or 20 centred, while a line of 120 starts at -20 or -10.
float TextLayout::LineLeft(const LayoutLine& line) const {
    switch (props_.textAlignment) {
    case DWRITE_TEXT_ALIGNMENT_TRAILING:
        return maxWidth_ - line.width;
    case DWRITE_TEXT_ALIGNMENT_CENTER:
        return (maxWidth_ - line.width) / 2;
    default:
        return 0;
    }
}

// The whole text block moves as one. With a box height of 50 and a text height of 30 the top is 20
// for far and 10 for centre; text taller than the box gets a negative top.
float TextLayout::TextTop(const LayoutModel& model) const {
    switch (props_.paragraphAlignment) {
    case DWRITE_PARAGRAPH_ALIGNMENT_FAR:
        return maxHeight_ - model.height;
    case DWRITE_PARAGRAPH_ALIGNMENT_CENTER:
        return (maxHeight_ - model.height) / 2;
    default:
        return 0;
    }
}

HRESULT TextLayout::GetMetrics(DWRITE_TEXT_METRICS* textMetrics) {
    if (!textMetrics) return E_INVALIDARG;
    const auto model = Model();
    DWRITE_TEXT_METRICS m{};
    // Starts at the right edge so that the loop can only lower it. Trailing lines of 40 and 60 in
    // a box of 100 start at 60 and 40, which makes left 40.
    m.left = maxWidth_;
    for (const LayoutLine& line : model->lines)
        m.left = std::min(m.left, LineLeft(line));
    m.top = TextTop(*model);
    m.width = model->width;
    m.widthIncludingTrailingWhitespace = model->widthWithSpace;
    m.height = model->height;
    m.layoutWidth = maxWidth_;
    m.layoutHeight = maxHeight_;
    // Levels count from 0, so purely left-to-right text at level 0 reports a depth of 1.
    m.maxBidiReorderingDepth = model->maxBidiLevel + 1;
    m.lineCount = static_cast<UINT32>(model->lines.size());
    *textMetrics = m;
    return S_OK;
}

// Moves a cluster from line coordinates to layout-box coordinates: a line starting at 20 and a
// cluster at 15 give a left of 35. The cluster must belong to the model passed with it, because
// its line number indexes that model's lines.
DWRITE_HIT_TEST_METRICS TextLayout::ClusterMetrics(const LayoutModel& model,
                                                   const LayoutCluster& cluster) const {
    const LayoutLine& line = model.lines[cluster.line];
    DWRITE_HIT_TEST_METRICS m{};
    m.textPosition = cluster.position;
    m.length = cluster.length;
    m.left = LineLeft(line) + cluster.x;
    m.top = TextTop(model) + line.top;
    m.width = cluster.width;
    m.height = line.height;
    m.bidiLevel = cluster.bidiLevel;
    m.isText = TRUE;
    m.isTrimmed = FALSE;
    return m;
}

HRESULT TextLayout::HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                                 DWRITE_HIT_TEST_METRICS* hitTestMetrics) {
    if (!isTrailingHit || !isInside || !hitTestMetrics) return E_INVALIDARG;
    const auto model = Model();
    const float top = TextTop(*model);
    // Line tops are measured from the top of the text, so the alignment offset comes off the point
    // first.
    const float y = pointY - top;

    // The line: the one the point lies in, else the nearest.
    UINT32 lineIndex = static_cast<UINT32>(model->lines.size() - 1);
    for (UINT32 i = 0; i < model->lines.size(); ++i)
        if (y < model->lines[i].top + model->lines[i].height) {
            lineIndex = i;
            break;
        }
    const LayoutLine& line = model->lines[lineIndex];
    // A point above the first line or below the last still gets the nearest line, but counts as
    // outside. A NaN y fails each comparison in the loop and ends on the last line, hence the
    // explicit test.
    const bool inside = !std::isnan(y) && y >= model->lines.front().top && y < line.top + line.height;
    const float x = pointX - LineLeft(line);

    // The cluster: the one under x, else the nearest; a paragraph separator only on a line
    // that holds nothing else.
    const auto [first, last] = LineClusters(*model, lineIndex);
    const LayoutCluster* best = nullptr;
    float bestDistance = 0;
    bool bestInside = false;
    for (std::size_t i = first; i < last; ++i) {
        const LayoutCluster& c = model->clusters[i];
        if (c.separator) continue;
        const bool within = x >= c.x && x < c.x + c.width;
        const float distance = within ? 0.0f : (x < c.x ? c.x - x : x - (c.x + c.width));
        // The tie rule settles shared edges. With clusters covering 0 to 10 and 10 to 20, x = 10
        // is at distance 0 from both but lies within only the second, which replaces the first.
        if (!best || distance < bestDistance || (distance == bestDistance && within && !bestInside)) {
            best = &c;
            bestDistance = distance;
            bestInside = within;
        }
    }
    if (!best && first < last) best = &model->clusters[first]; // the separator of an empty line
    if (!best) {
        // An empty last line (the text is empty or ends with a paragraph separator).
        DWRITE_HIT_TEST_METRICS m{};
        m.textPosition = line.position;
        m.left = LineLeft(line);
        m.top = top + line.top;
        m.height = line.height;
        *hitTestMetrics = m;
        *isTrailingHit = FALSE;
        *isInside = FALSE;
        return S_OK;
    }
    // Clamping makes a point beyond the cluster count as its nearer edge. For a cluster from 30 to
    // 40 the middle is 35: x = 36 is a trailing hit in left-to-right text and a leading one in
    // right-to-left text, where the trailing half is on the left.
    const float clamped = std::clamp(x, best->x, best->x + best->width);
    const float middle = best->x + best->width / 2;
    *isTrailingHit = RightToLeft(*best) ? (clamped < middle) : (clamped > middle);
    *isInside = inside && bestInside;
    *hitTestMetrics = ClusterMetrics(*model, *best);
    return S_OK;
}

HRESULT TextLayout::HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX, FLOAT* pointY,
                                        DWRITE_HIT_TEST_METRICS* hitTestMetrics) {
    if (!pointX || !pointY || !hitTestMetrics) return E_INVALIDARG;
    const auto model = Model();
    const float top = TextTop(*model);
    // Finds the first cluster starting after the position, so the one before it covers the
    // position. With clusters starting at 0, 1 and 3, position 2 yields the cluster at 1: a
    // position inside a cluster snaps to that cluster's edges.
    auto it = std::upper_bound(model->clusters.begin(), model->clusters.end(), textPosition,
                               [](UINT32 p, const LayoutCluster& c) { return p < c.position; });
    if (textPosition < text_.size() && it != model->clusters.begin()) {
        const LayoutCluster& c = *(it - 1);
        // Leading and trailing edges swap in right-to-left text. For a cluster at 20 with width 8,
        // a trailing hit gives 28 left to right and 20 right to left.
        const bool rtl = RightToLeft(c);
        const DWRITE_HIT_TEST_METRICS m = ClusterMetrics(*model, c);
        *pointX = (isTrailingHit != rtl) ? m.left + m.width : m.left;
        *pointY = m.top;
        *hitTestMetrics = m;
        return S_OK;
    }
    // At or past the end: after the last cluster, or at the start of an empty last line.
    const LayoutLine& line = model->lines.back();
    const auto [first, last] = LineClusters(*model, static_cast<UINT32>(model->lines.size() - 1));
    float x = LineLeft(line);
    if (first < last) {
        // The caret goes to the side where the text would continue: the left edge of a
        // right-to-left cluster, the right edge otherwise.
        const LayoutCluster& c = model->clusters[last - 1];
        x += RightToLeft(c) ? c.x : c.x + c.width;
    }
    DWRITE_HIT_TEST_METRICS m{};
    // Positions past the end are reported as the text length, so 999 in a text of five units comes
    // back as 5, with zero length and width.
    m.textPosition = static_cast<UINT32>(text_.size());
    m.left = x;
    m.top = top + line.top;
    m.height = line.height;
    *pointX = x;
    *pointY = m.top;
    *hitTestMetrics = m;
    return S_OK;
}

HRESULT TextLayout::Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX,
                         FLOAT originY) {
    if (!renderer) return E_INVALIDARG;
    // The renderer may call back into this layout, even release it or change its width: keep
    // both the layout and this laying-out alive until the last run.
    ComRef<IDWriteTextLayout> self = ComRef<IDWriteTextLayout>::Share(this);
    const auto model = Model();
    const float top = originY + TextTop(*model);
    for (const LayoutRun& run : model->runs) {
        const LayoutLine& line = model->lines[run.line];
        DWRITE_GLYPH_RUN glyphRun{};
        // The glyph run and its description only point into the model, text_ and props_; nothing
        // is copied for the renderer.
        glyphRun.fontFace = run.face;
        glyphRun.fontEmSize = run.emSize;
        glyphRun.glyphCount = static_cast<UINT32>(run.glyphs.size());
        glyphRun.glyphIndices = run.glyphs.data();
        glyphRun.glyphAdvances = run.advances.data();
        glyphRun.glyphOffsets = run.offsets.data();
        glyphRun.isSideways = FALSE;
        glyphRun.bidiLevel = run.bidiLevel;
        DWRITE_GLYPH_RUN_DESCRIPTION description{};
        description.localeName = props_.locale.c_str();
        description.string = text_.data() + run.textPosition;
        // The cluster map has one entry per text unit of the run, so its size doubles as the
        // string length.
        description.stringLength = static_cast<UINT32>(run.clusterMap.size());
        description.clusterMap = run.clusterMap.data();
        description.textPosition = run.textPosition;
        // A run with an odd level is drawn leftwards from its origin, so the origin is its right
        // edge. With originX 100, line left 5, run x 10 and width 30, x is 115 left to right and
        // 145 right to left.
        const float x = originX + LineLeft(line) + run.x + ((run.bidiLevel % 2) ? run.width : 0.0f);
        const HRESULT hr =
            renderer->DrawGlyphRun(clientDrawingContext, x, top + line.baseline,
                                   DWRITE_MEASURING_MODE_NATURAL, &glyphRun, &description, nullptr);
        // The first failure ends the drawing and goes back to the caller; runs already handed over
        // are not undone.
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

} // namespace platform::d2d
