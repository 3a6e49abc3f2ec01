// Automatic marks where beams of one run meet: where a new beam ends on the side of a span of
// another new beam, that span gets additional stirrups or hanger bars as the "梁口吊筋"
// setting says, whether or not the drawing shows them.
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

namespace {

// Pairs the model of a new beam with its recognised support. Both pointers are borrowed, and beam
// is not null in the list built below.
struct NewBeam {
    ZrdFoucs* beam = nullptr;
    BeamSupport* support = nullptr;
};

} // namespace

// The floor's setting goes before the project's, and a floor value of 8 hands the choice back to
// the project. Modes below 4 switch the marks on, and the odd ones among them make hanger bars
// with the project's spec: 3 gives hanger bars, 2 leaves the template at its defaults, 4 turns
// marks off. The template is reset first so that nothing from an earlier call remains.
void BeamRecognizer::ReadAutomaticMarkSetting() {
    const JunctionHangerSettings& project = ModuleBeamSettings().hangerBars;
    const FloorBeamSettings* floor = BeamSettings::FindCurrentFloorBeamSettings();
    int mode = static_cast<std::int8_t>(floor != nullptr ? floor->hangerBars.attr : project.attr);
    if (mode == 8) mode = static_cast<std::int8_t>(project.attr);
    autoMarks = mode < 4;
    markTemplate = BeamMark{};
    if (autoMarks && (mode & 1) != 0) {
        markTemplate.kind = 1;
        markTemplate.spec = project.spec;
    }
}

void BeamRecognizer::AddIntersectionMarks() {
    if (!autoMarks || transaction == nullptr) return;
    std::vector<NewBeam> beams;
    // Only the beams of this run: the floor's older beams were marked when they were made.
    for (ExistingBeam& existing : this->beams) {
        auto* beam = existing.isNew ? dynamic_cast<ZrdFoucs*>(existing.support->entity) : nullptr;
        if (beam != nullptr) beams.push_back({beam, existing.support.get()});
    }
    for (NewBeam& n1 : beams) {
        ZrdFoucs& f = *n1.beam;
        // Spans and support parts are paired by index, so the shorter list sets the limit.
        const std::size_t spanCount = std::min(f.spans.size(), n1.support->parts.size());
        for (std::size_t j = 0; j < spanCount; ++j) {
            BeamSpanModel& s = f.spans[j];
            const int w = SpanSectionInForce(s, &f).width;
            std::vector<sys::Point2d> points;
            s.CollectEdgePoints(points, true);
            if (points.size() < 2) continue;
            const sys::Point2d a = points.front();
            const sys::Point2d r = (points.back() - a).Normalized();
            const sys::Point2d normal = r.Perpendicular();
            const double len = (points.back() - a).Dot(r);
            // The slightly enlarged box is a cheap filter before the edge points of the other span
            // are collected.
            const sys::Bound2d box = n1.support->parts[j].box.Inflate(10, 10);
            for (NewBeam& n2 : beams) {
                if (&n2 == &n1) continue;
                ZrdFoucs& f2 = *n2.beam;
                const std::size_t count2 = std::min(f2.spans.size(), n2.support->parts.size());
                for (std::size_t l = 0; l < count2; ++l) {
                    if (!n2.support->parts[l].box.Intersects(box)) continue;
                    BeamSpanModel& s2 = f2.spans[l];
                    const int w2 = SpanSectionInForce(s2, &f2).width;
                    std::vector<sys::Point2d> pts;
                    s2.CollectEdgePoints(pts, true);
                    if (pts.size() < 2) continue;
                    // Returns the rounded place along this span where the end q meets it, or 0 for
                    // no meeting. The next point gives the direction in which the other beam
                    // leaves that end.
                    const auto probe = [&](const sys::Point2d& q, const sys::Point2d& next) {
                        const sys::Point2d u = (next - q).Normalized();
                        // A cosine above 0.87 means less than about 30 degrees between the beams,
                        // which is too near to parallel for a side junction.
                        if (std::abs(u.Dot(r)) > 0.87) return 0;
                        const sys::Point2d v = q - a;
                        if (std::abs(v.Dot(normal)) > w / 2.0 + 10) return 0;
                        const double x = v.Dot(r);
                        // Keeps the junction clear of the span's ends by the other beam's width
                        // plus 10: with w2 of 200 and len of 6000, x must lie from 210 to 5790.
                        if (x < w2 + 10 || x > len - w2 - 10) return 0;
                        return static_cast<int>(std::trunc(x + 0.5));
                    };
                    int t = probe(pts[0], pts[1]);
                    // The far end is tried only when the first end gave no meeting, so one span of
                    // the other beam leads to at most one mark here.
                    if (t == 0) t = probe(pts.back(), pts[pts.size() - 2]);
                    // The test also filters out the 0 that stands for no meeting. The mark is 100
                    // wider than the other beam: 300 for a width of 200.
                    if (t > 9) s.FindOrAddMark(t, w2 + 100, markTemplate.kind != 0, &f, markTemplate.spec);
                }
            }
        }
    }
}

} // namespace korvath
