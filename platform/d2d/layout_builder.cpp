// From pango's lines, runs and glyph strings to DirectWrite's lines, clusters and glyph runs.
//
// Characters: the text goes to pango as UTF-8 with one code point per wide character, so a
// pango character offset is a text position; control characters other than tab, line feed and
// carriage return become zero-width spaces (DirectWrite draws nothing for them either), and
// values that are no Unicode scalar value become U+FFFD.
//
// Runs: pango's glyph items become runs in visual order along each line. Glyphs of a
// right-to-left item are turned into logical order. The characters that end a paragraph lie
// in no pango run; they get a run of their own with one glyph that draws nothing, so that the
// runs cover every character. A run longer than a cluster map can index is cut at cluster
// boundaries.
#include "platform/d2d/layout_builder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <pango/pangocairo.h>

#include "platform/d2d/font_face.h"
#include "platform/d2d/font_system.h"
#include "platform/kernel/unicode_text.h"

namespace platform::d2d {

namespace {

constexpr float kPango = static_cast<float>(PANGO_SCALE);
constexpr std::size_t kMaxRunGlyphs = 0xFFFF; // cluster map entries are 16-bit glyph indices

wchar_t ShownChar(wchar_t c) {
    if ((c >= 0 && c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r') || c == 0x7F)
        return static_cast<wchar_t>(0x200B);
    return c;
}

UINT16 GlyphIndex(PangoGlyph glyph) {
    if (glyph == PANGO_GLYPH_EMPTY || glyph == PANGO_GLYPH_INVALID_INPUT) return kNoGlyph;
    if (glyph & PANGO_GLYPH_UNKNOWN_FLAG) return 0; // the font's missing-glyph box
    return glyph < kNoGlyph ? static_cast<UINT16>(glyph) : 0;
}

struct Utf8Text {
    std::string bytes;
    std::vector<int> charStart; // byte offset of each character, and of the end

    // The character that starts at or holds a byte offset.
    UINT32 CharAt(int byte) const {
        auto it = std::upper_bound(charStart.begin(), charStart.end(), byte);
        const auto index = (it == charStart.begin()) ? 0 : (it - charStart.begin()) - 1;
        return static_cast<UINT32>(
            std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(charStart.size()) - 1));
    }
};

Utf8Text ToPangoText(const std::wstring& text) {
    Utf8Text t;
    t.charStart.reserve(text.size() + 1);
    t.bytes.reserve(text.size());
    for (wchar_t c : text) {
        t.charStart.push_back(static_cast<int>(t.bytes.size()));
        const wchar_t shown = ShownChar(c);
        AppendUtf8(t.bytes, &shown, 1, false);
    }
    t.charStart.push_back(static_cast<int>(t.bytes.size()));
    return t;
}

PangoFontDescription* Describe(const TextFormatProperties& props) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, ToUtf8(props.family).c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(props.weight));
    pango_font_description_set_style(desc, props.style == DWRITE_FONT_STYLE_ITALIC    ? PANGO_STYLE_ITALIC
                                           : props.style == DWRITE_FONT_STYLE_OBLIQUE ? PANGO_STYLE_OBLIQUE
                                                                                      : PANGO_STYLE_NORMAL);
    const int stretch = std::clamp(static_cast<int>(props.stretch), 1, 9) - 1;
    pango_font_description_set_stretch(desc, static_cast<PangoStretch>(stretch));
    pango_font_description_set_absolute_size(desc, static_cast<double>(props.size) * PANGO_SCALE);
    return desc;
}

// One glyph item in logical order, before it is cut into runs.
struct ItemGlyphs {
    std::vector<UINT16> glyphs;
    std::vector<FLOAT> advances;
    std::vector<DWRITE_GLYPH_OFFSET> offsets;
    std::vector<UINT32> clusterMap; // per character: first glyph of its cluster
};

ItemGlyphs ReadItem(const PangoGlyphItem& item, const Utf8Text& text, UINT32 firstChar, UINT32 charCount) {
    ItemGlyphs out;
    const PangoGlyphString* gs = item.glyphs;
    const bool rtl = (item.item->analysis.level % 2) != 0;
    const int n = gs ? gs->num_glyphs : 0;
    std::vector<int> logCluster;
    for (int k = 0; k < n; ++k) {
        const int v = rtl ? n - 1 - k : k; // visual index of logical glyph k
        const PangoGlyphInfo& info = gs->glyphs[v];
        out.glyphs.push_back(GlyphIndex(info.glyph));
        out.advances.push_back(static_cast<float>(info.geometry.width) / kPango);
        const float dx = static_cast<float>(info.geometry.x_offset) / kPango;
        out.offsets.push_back({rtl ? -dx : dx, -static_cast<float>(info.geometry.y_offset) / kPango});
        logCluster.push_back(gs->log_clusters[v]);
    }
    if (out.glyphs.empty()) {
        out.glyphs.push_back(kNoGlyph);
        out.advances.push_back(0);
        out.offsets.push_back({0, 0});
        logCluster.push_back(0);
    }
    // Walk the characters and the cluster heads together; both run forwards in logical order.
    const int itemStart = item.item->offset;
    std::size_t head = 0;
    out.clusterMap.resize(charCount);
    for (UINT32 c = 0; c < charCount; ++c) {
        const int byte = text.charStart[firstChar + c] - itemStart;
        std::size_t g = head;
        while (g < logCluster.size() && logCluster[g] <= byte) {
            if (g == 0 || logCluster[g] != logCluster[g - 1]) head = g;
            ++g;
        }
        out.clusterMap[c] = static_cast<UINT32>(head);
    }
    return out;
}

float Sum(const std::vector<FLOAT>& v, std::size_t from, std::size_t to) {
    float s = 0;
    for (std::size_t i = from; i < to && i < v.size(); ++i)
        s += v[i];
    return s;
}

// Cuts an item into runs of at most kMaxRunGlyphs glyphs at cluster boundaries and records
// their clusters. `x` is the item's visual left on its line.
void AddItemRuns(LayoutModel& model, ItemGlyphs&& item, UINT32 line, float x, IDWriteFontFace* face,
                 float emSize, UINT32 bidiLevel, UINT32 firstChar, const PangoLogAttr* attrs, int attrCount) {
    const bool rtl = (bidiLevel % 2) != 0;
    const float itemWidth = Sum(item.advances, 0, item.advances.size());
    const UINT32 chars = static_cast<UINT32>(item.clusterMap.size());
    UINT32 c0 = 0;
    do {
        // The largest character range whose glyphs fit one run.
        const std::size_t g0 = chars ? item.clusterMap[c0] : 0;
        UINT32 c1 = c0;
        while (c1 < chars && item.clusterMap[c1] - g0 < kMaxRunGlyphs)
            ++c1;
        if (c1 < chars)
            while (c1 > c0 + 1 && item.clusterMap[c1] == item.clusterMap[c1 - 1])
                --c1; // do not split a cluster
        std::size_t g1 = c1 < chars ? item.clusterMap[c1] : item.glyphs.size();
        g1 = std::clamp(g1, g0, std::min(item.glyphs.size(), g0 + kMaxRunGlyphs));

        LayoutRun run;
        run.line = line;
        run.face = face;
        run.emSize = emSize;
        run.bidiLevel = bidiLevel;
        run.textPosition = firstChar + c0;
        run.glyphs.assign(item.glyphs.begin() + g0, item.glyphs.begin() + g1);
        run.advances.assign(item.advances.begin() + g0, item.advances.begin() + g1);
        run.offsets.assign(item.offsets.begin() + g0, item.offsets.begin() + g1);
        if (run.glyphs.empty()) {
            run.glyphs.push_back(kNoGlyph);
            run.advances.push_back(0);
            run.offsets.push_back({0, 0});
        }
        for (UINT32 c = c0; c < c1; ++c) {
            const std::size_t g = item.clusterMap[c] >= g0 ? item.clusterMap[c] - g0 : 0;
            run.clusterMap.push_back(static_cast<UINT16>(std::min(g, run.glyphs.size() - 1)));
        }
        std::vector<float> lead(run.advances.size() + 1, 0.0f); // advance before each glyph
        for (std::size_t g = 0; g < run.advances.size(); ++g)
            lead[g + 1] = lead[g] + run.advances[g];
        run.width = lead.back();
        const float before = Sum(item.advances, 0, g0);
        run.x = rtl ? x + itemWidth - before - run.width : x + before;

        // Clusters of the run.
        const UINT32 runChars = c1 - c0;
        for (UINT32 c = 0; c < runChars;) {
            UINT32 e = c + 1;
            while (e < runChars && run.clusterMap[e] == run.clusterMap[c])
                ++e;
            const std::size_t cg0 = run.clusterMap[c];
            const std::size_t cg1 =
                std::max<std::size_t>(cg0, e < runChars ? run.clusterMap[e] : run.glyphs.size());
            LayoutCluster cluster;
            cluster.position = run.textPosition + c;
            cluster.length = e - c;
            cluster.line = line;
            cluster.width = lead[cg1] - lead[cg0];
            cluster.x = rtl ? run.x + run.width - lead[cg1] : run.x + lead[cg0];
            cluster.bidiLevel = bidiLevel;
            cluster.whitespace = true;
            for (UINT32 k = cluster.position; k < cluster.position + cluster.length; ++k)
                if (static_cast<int>(k) >= attrCount || !attrs[k].is_white) cluster.whitespace = false;
            model.clusters.push_back(cluster);
            c = e;
        }
        model.runs.push_back(std::move(run));
        c0 = c1;
    } while (c0 < chars);
}

struct PangoLineInfo {
    PangoLayoutLine* line;
    PangoRectangle logical;
    int baseline;
};

} // namespace

LayoutModel BuildLayout(const std::wstring& text, const TextFormatProperties& props, float maxWidth) {
    LayoutModel model;
    const Utf8Text utf8 = ToPangoText(text);
    const UINT32 textLength = static_cast<UINT32>(text.size());

    FontSystem& fonts = FontSystem::Get();
    std::lock_guard<std::recursive_mutex> lock(fonts.Mutex());
    PangoLayout* layout = pango_layout_new(fonts.Context());
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_text(layout, utf8.bytes.data(), static_cast<int>(utf8.bytes.size()));
    PangoFontDescription* desc = Describe(props);
    pango_layout_set_font_description(layout, desc);
    PangoAttrList* attrList = pango_attr_list_new();
    pango_attr_list_insert(attrList, pango_attr_insert_hyphens_new(FALSE)); // DirectWrite adds no hyphens
    // The Windows faces the program names (SimSun, Arial, Tahoma) have no ligatures; their
    // stand-ins should not form any either, so that Latin and CJK text keeps one glyph per
    // character, as callers that walk glyphs and characters together expect.
    pango_attr_list_insert(attrList, pango_attr_font_features_new("liga=0, clig=0"));
    if (!props.locale.empty())
        pango_attr_list_insert(
            attrList, pango_attr_language_new(pango_language_from_string(ToUtf8(props.locale).c_str())));
    pango_layout_set_attributes(layout, attrList);
    pango_attr_list_unref(attrList);
    const double pangoWidth = std::ceil(static_cast<double>(maxWidth) * PANGO_SCALE);
    if (pangoWidth >= 0 && pangoWidth < static_cast<double>(INT_MAX / 2)) {
        pango_layout_set_width(layout, static_cast<int>(pangoWidth));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }

    // The face of the format's own font, for runs that pango gives no font and for lines
    // that hold no run.
    const bool simSunCell = FontSystem::StandsForSimSun(props.family);
    FontFace* baseFace = nullptr;
    if (PangoFont* base = pango_context_load_font(fonts.Context(), desc)) {
        baseFace = fonts.FaceFor(base, simSunCell);
        g_object_unref(base);
    }
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);

    std::vector<PangoLineInfo> pangoLines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLineInfo info{
            pango_layout_iter_get_line_readonly(iter), {}, pango_layout_iter_get_baseline(iter)};
        pango_layout_iter_get_line_extents(iter, nullptr, &info.logical);
        pangoLines.push_back(info);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);

    float y = 0;
    for (std::size_t i = 0; i < pangoLines.size(); ++i) {
        const PangoLineInfo& info = pangoLines[i];
        const UINT32 lineIndex = static_cast<UINT32>(i);
        LayoutLine line;
        line.position = utf8.CharAt(info.line->start_index);
        const UINT32 contentEnd = utf8.CharAt(info.line->start_index + info.line->length);
        const UINT32 next =
            i + 1 < pangoLines.size() ? utf8.CharAt(pangoLines[i + 1].line->start_index) : textLength;
        line.length = std::max(next, line.position) - line.position;
        line.wrapped = i + 1 < pangoLines.size() && !pangoLines[i + 1].line->is_paragraph_start;

        // The line is as tall as its tallest face: ascent, descent and line gap each the
        // largest of its runs' faces.
        float ascent = 0, descent = 0, gap = 0;
        bool measured = false;
        auto measure = [&](const FontFace* face) {
            if (!face) return;
            const DWRITE_FONT_METRICS& m = face->Metrics();
            const float scale = props.size / static_cast<float>(m.designUnitsPerEm);
            ascent = std::max(ascent, m.ascent * scale);
            descent = std::max(descent, m.descent * scale);
            gap = std::max(gap, m.lineGap * scale);
            measured = true;
        };

        const std::size_t firstCluster = model.clusters.size();
        float x = 0;
        FontFace* lastFace = baseFace;
        for (GSList* r = info.line->runs; r; r = r->next) {
            const auto* item = static_cast<const PangoGlyphItem*>(r->data);
            const UINT32 first = utf8.CharAt(item->item->offset);
            const UINT32 end = utf8.CharAt(item->item->offset + item->item->length);
            FontFace* face =
                item->item->analysis.font ? fonts.FaceFor(item->item->analysis.font, simSunCell) : nullptr;
            if (!face) face = baseFace;
            lastFace = face;
            measure(face);
            ItemGlyphs glyphs = ReadItem(*item, utf8, first, end > first ? end - first : 0);
            const float width = Sum(glyphs.advances, 0, glyphs.advances.size());
            AddItemRuns(model, std::move(glyphs), lineIndex, x, face, props.size, item->item->analysis.level,
                        first, attrs, attrCount);
            x += width;
        }
        line.widthWithSpace = x;
        if (!info.line->runs) measure(lastFace);
        if (measured) {
            line.top = y;
            line.height = ascent + descent + gap;
            line.baseline = y + ascent;
        } else {
            // No face at all (no fonts): pango's own extents.
            line.top = static_cast<float>(info.logical.y) / kPango;
            line.height = static_cast<float>(info.logical.height) / kPango;
            line.baseline = static_cast<float>(info.baseline) / kPango;
        }
        y = line.top + line.height;

        // The paragraph separator after the line's content: one empty glyph at the line's end.
        if (next > contentEnd) {
            LayoutRun run;
            run.line = lineIndex;
            run.x = x;
            run.face = lastFace;
            run.emSize = props.size;
            run.textPosition = contentEnd;
            run.glyphs = {kNoGlyph};
            run.advances = {0};
            run.offsets = {{0, 0}};
            run.clusterMap.assign(next - contentEnd, 0);
            model.runs.push_back(std::move(run));
            LayoutCluster cluster;
            cluster.position = contentEnd;
            cluster.length = next - contentEnd;
            cluster.line = lineIndex;
            cluster.x = x;
            cluster.whitespace = true;
            cluster.separator = true;
            model.clusters.push_back(cluster);
        }

        // Clusters in logical order; trailing white space does not count for alignment.
        std::sort(model.clusters.begin() + static_cast<std::ptrdiff_t>(firstCluster), model.clusters.end(),
                  [](const LayoutCluster& a, const LayoutCluster& b) { return a.position < b.position; });
        line.width = line.widthWithSpace;
        for (std::size_t k = model.clusters.size(); k > firstCluster && model.clusters[k - 1].whitespace; --k)
            line.width -= model.clusters[k - 1].width;
        line.width = std::max(0.0f, line.width);
        model.width = std::max(model.width, line.width);
        model.widthWithSpace = std::max(model.widthWithSpace, line.widthWithSpace);
        model.lines.push_back(line);
    }
    for (const LayoutRun& run : model.runs)
        model.maxBidiLevel = std::max(model.maxBidiLevel, run.bidiLevel);
    if (!model.lines.empty())
        model.height = model.lines.back().top + model.lines.back().height - model.lines.front().top;

    pango_font_description_free(desc);
    g_object_unref(layout);
    return model;
}

} // namespace platform::d2d
