/*
 * Gives each text to the detail whose frame centre is nearest, in two rounds over the same
 * measured text centres. The first round only stretches frames downwards; the second picks the
 * owners from the new centres, fills the lists and widens the frames over their texts. Texts are
 * dereferenced unchecked, so the list must hold no null.
 */
#include "plugins/pellimor/library/detail_text_distribution.h"

#include <algorithm>
#include <limits>

#include "plugins/pellimor/library/recognition_tolerances.h"

namespace pellimor {

namespace {

// The first frame of least squared distance from its centre to p.
std::size_t NearestFrame(const std::vector<sys::Point2d>& centres, const sys::Point2d& p) {
    std::size_t best = 0;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const double dx = centres[k].x - p.x;
        const double dy = centres[k].y - p.y;
        const double d = dx * dx + dy * dy;
        // The strict comparison keeps the earlier frame on a tie.
        if (d < least) {
            least = d;
            best = k;
        }
    }
    return best;
}

std::vector<sys::Point2d> FrameCentres(const std::vector<DetailFrame>& frames) {
    std::vector<sys::Point2d> centres;
    centres.reserve(frames.size());
    for (const DetailFrame& f : frames) centres.push_back({(f.minX + f.maxX) / 2.0, (f.minY + f.maxY) / 2.0});
    return centres;
}

} // namespace

std::vector<std::vector<const sys::CadText*>> DistributeTextsToDetails(
    std::vector<DetailFrame>& frames, const std::vector<const sys::CadText*>& texts,
    const TextCentreFunction& centre, const sys::Matrix44& offset) {
    std::vector<std::vector<const sys::CadText*>> lists;
    // NearestFrame answers 0 even without centres, so an empty frame list has to leave before it
    // is used as an index.
    if (frames.empty()) return lists;
    std::vector<sys::Point2d> textCentres;
    textCentres.reserve(texts.size());
    for (const sys::CadText* t : texts) textCentres.push_back(centre(*t));

    std::vector<sys::Point2d> centres = FrameCentres(frames);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const sys::Point2d& c = textCentres[i];
        DetailFrame& f = frames[NearestFrame(centres, c)];
        // Growing minY here does not touch centres, so the order of the texts cannot change which
        // frame a later one finds.
        if (f.minX < c.x && c.x < f.maxX && ClassifyDetailText(*texts[i]) != 0) f.minY = std::min(f.minY, c.y);
    }

    // A frame from 0 to 100 in y that grew down to -40 now has its centre at 30 instead of 50,
    // which draws the texts under it closer.
    centres = FrameCentres(frames);
    std::vector<std::size_t> owner(texts.size());
    // All owners are settled before the frames grow again below.
    for (std::size_t i = 0; i < texts.size(); ++i) owner[i] = NearestFrame(centres, textCentres[i]);
    lists.resize(frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (owner[i] != k) continue;
            lists[k].push_back(texts[i]);
            const sys::Point2d p = offset.TransformPoint2d(texts[i]->Position());
            DetailFrame& f = frames[k];
            f.minX = std::min(f.minX, p.x);
            f.maxX = std::max(f.maxX, p.x);
            f.minY = std::min(f.minY, p.y);
            f.maxY = std::max(f.maxY, p.y);
        }
    }
    return lists;
}

} // namespace pellimor
