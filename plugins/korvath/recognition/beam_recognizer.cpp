/*
 * Sorts a drawing's texts and segments into groups of like direction, then prepares the beam lines
 * that annotations are matched with. The Add methods fill the groups and note section widths on
 * the way; CollectSupportsAndAnnotations works on what they have gathered, so it has to come after
 * them. Lines that are merged away or cut too short stay in their group with swallowed set, so
 * code that walks a group has to check that flag. The editor and transaction are only borrowed.
 */
#include "plugins/korvath/recognition/beam_recognizer.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

constexpr double kShortestSegment = 51.0;

void FileText(std::vector<TextGroup>& groups, const CadTextPick& pick) {
    for (TextGroup& group : groups) {
        if (std::abs(group.front().direction.Dot(pick.direction)) > 0.997) {
            group.push_back(pick);
            return;
        }
    }
    groups.push_back(TextGroup{pick});
}

// Finds a group whose first member is within about 5.7 degrees of a right angle to v, or null. A
// later match replaces an earlier one until one is practically perpendicular, which ends the scan.
// The pointer goes into the vector, so adding a group can invalidate it.
template <typename Group, typename DirectionOf>
Group* GroupAcross(std::vector<Group>& groups, const sys::Point2d& v, DirectionOf directionOf) {
    Group* result = nullptr;
    for (Group& group : groups) {
        if (group.empty()) continue;
        const double c = std::abs(directionOf(group.front()).Dot(v));
        if (c > 0.1) continue;
        result = &group;
        if (c < 0.000001) break;
    }
    return result;
}

} // namespace

BeamRecognizer::BeamRecognizer(sys::Editor* editorValue, sys::Transaction* transactionValue)
    : transaction(transactionValue), editor(editorValue) {
    // This has to run first because it decides autoMarks, on which the listing of the floor's
    // beams depends.
    ReadAutomaticMarkSetting();
    if (autoMarks) ListFloorBeams();
}

BeamRecognizer::~BeamRecognizer() {
    transaction = nullptr;
    editor = nullptr;
    FreeBeamSupports(supports);
}

void BeamRecognizer::AddText(const sys::CadText& text, const sys::Matrix44* matrix, int kind) {
    AddTextPick(CadTextPick::ForBeamDrawing(text, editor, matrix), kind);
}

void BeamRecognizer::AddTextPick(CadTextPick pick, int kind) {
    // A text that begins with a Chinese character (or another code above 130) is a remark.
    if (pick.text.empty() || static_cast<unsigned>(pick.text.front()) > 130) return;
    pick.assigned = false;
    if (kind == kLayerHangerMark) {
        FileText(markTextGroups, pick);
        return;
    }
    NoteSectionWidth(pick.text);
    // A pick flagged ignored is not dropped but becomes an annotation; either way its section
    // width has already been counted.
    if (pick.ignored) {
        annotations.push_back(std::make_unique<BeamAnnotation>(pick));
    } else {
        FileText(textGroups, pick);
    }
}

void BeamRecognizer::AddSegment(const sys::Point2d& start, const sys::Point2d& end, int kind) {
    RecogLine line(start, end);
    if (!(line.length >= kShortestSegment)) return;
    if (line.direction.Dot(sys::Point2d(1, 0)) < -0.9997 || line.direction.Dot(sys::Point2d(0, 1)) < -0.9997)
        ReverseLine(line);
    std::vector<LineGroup>* groups = nullptr;
    switch (kind) {
    case kLayerBeamLine:
        groups = &beamLineGroups;
        break;
    case kLayerLeaderLine:
        groups = &leaderGroups;
        break;
    case kLayerHangerMark:
        groups = &markLineGroups;
        break;
    default:
        return;
    }
    for (LineGroup& group : *groups) {
        const double c = group.front().direction.Dot(line.direction);
        if (std::abs(c) <= 0.99) continue;
        // Members are turned to agree with the group's first line. MergeBeamLineSegments relies on
        // this when it takes a line's start to come before its end along another line's direction.
        if (c < 0) ReverseLine(line);
        group.push_back(line);
        return;
    }
    groups->push_back(LineGroup{line});
}

// Keeps each distinct width once: 300, 250, 300 leaves {300, 250}, with maxWidth 300 and minWidth
// 250. Until a width is found, minWidth is INT_MAX and maxWidth 0.
void BeamRecognizer::NoteSectionWidth(const std::wstring& text) {
    notation::BeamSection section;
    if (!notation::FindBeamSection(text, &section) || section.width == 0) return;
    const int width = section.width;
    if (std::find(widths.begin(), widths.end(), width) != widths.end()) return;
    widths.push_back(width);
    maxWidth = std::max(maxWidth, width);
    minWidth = std::min(minWidth, width);
}

LineGroup* BeamRecognizer::LineGroupAcross(const sys::Point2d& direction, int kind) {
    std::vector<LineGroup>& groups =
        kind == kLayerHangerMark ? markLineGroups : kind == kLayerLeaderLine ? leaderGroups : beamLineGroups;
    return GroupAcross(groups, direction, [](const RecogLine& l) { return l.direction; });
}

TextGroup* BeamRecognizer::TextGroupAcross(const sys::Point2d& direction, bool hangerMarks) {
    return GroupAcross(hangerMarks ? markTextGroups : textGroups, direction,
                       [](const CadTextPick& t) { return t.direction; });
}

std::vector<BeamPiece*> BeamRecognizer::PiecePointers() const {
    std::vector<BeamPiece*> out;
    out.reserve(pieces.size());
    for (const auto& piece : pieces)
        out.push_back(piece.get());
    return out;
}

void BeamRecognizer::CollectSupportsAndAnnotations(const std::vector<sys::Entity*>& members, std::uint64_t floorId,
                                                   int storeyHeight) {
    if (annotations.empty()) return;
    // Merging comes before the supports cut the lines; the other way round, pieces just separated
    // at a support could be joined again.
    MergeBeamLineSegments();
    for (sys::Entity* member : members) {
        if (member == nullptr) continue;
        auto record = std::make_unique<BeamSupport>();
        GatherBeamSupports(record.get(), member, storeyHeight, member->BlockId() == floorId, false);
        if (!record->box3d.IsEmpty() && record->box3d.min.z < storeyHeight) {
            for (LineGroup& group : beamLineGroups) {
                record->TrimSegmentsAlongEdges(group);
                record->SplitSegments(group, -1);
                for (RecogLine& line : group) {
                    if (line.length < 15) line.swallowed = true;
                }
            }
        }
        supports.push_back(std::move(record));
    }
    for (auto& annotation : annotations)
        annotation->FindLinesAndLeader(*this);
    // Order matters from here on: the loop below passes a notation only to annotations later in
    // this order, and equal keys keep the order of collection.
    std::stable_sort(annotations.begin(), annotations.end(),
                     [](const auto& a, const auto& b) { return a->sortKey < b->sortKey; });
    // An annotation that carries only a name takes its notation from the floor's beam table,
    // or from the first one of the same name and span count.
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        BeamAnnotation& a = *annotations[i];
        notation::BeamNotation found;
        if (a.IsIncomplete() && !a.name.empty() && BeamSettings::FindLLNotation(a.name, &found)) {
            // The annotation's own section replaces the one from the table, so only the rest of
            // the entry is taken over.
            found.Section = a.section;
            a.nameText.text = found.Format(false);
            NoteSectionWidth(a.nameText.text);
        }
        for (std::size_t j = i + 1; j < annotations.size(); ++j) {
            BeamAnnotation& b = *annotations[j];
            if (b.name == a.name && b.spanCount == a.spanCount && b.IsIncomplete()) b.CopyNotationFrom(a);
        }
    }
}

void BeamRecognizer::MergeBeamLineSegments() {
    for (LineGroup& group : beamLineGroups) {
        if (group.size() < 2) continue;
        // A copy, because SetEnd can move the first line while later offsets must still be
        // measured from the same point.
        const sys::Point2d ref = group.front().start;
        for (std::size_t i = 0; i < group.size(); ++i) {
            RecogLine& r = group[i];
            if (r.swallowed) {
                r.mark = -2147483647;
                continue;
            }
            r.mark = TruncatedDrawnValue((r.start - ref).Dot(r.normal));
            // Each merge restarts the scan, since the longer r may now reach lines already passed
            // over. It ends because every merge takes one more line out of play.
            bool merged = true;
            while (merged) {
                merged = false;
                for (std::size_t k = 0; k < group.size(); ++k) {
                    RecogLine& p = group[k];
                    if (k == i || p.swallowed || !p.box.IntersectsWithin(r.box, 2)) continue;
                    if (std::abs((p.start - r.start).Dot(r.normal)) > 2) continue;
                    // b and e are where p starts and ends along r. With r 1000 long and p from 900
                    // to 1500, reach is 1000, which is not below 890, so they join, and r takes
                    // p's end because 1500 exceeds 1000. A gap of more than 10 keeps them apart.
                    const int b = TruncatedDrawnValue((p.start - r.start).Dot(r.direction));
                    const int e = TruncatedDrawnValue((p.end - r.start).Dot(r.direction));
                    const double reach = std::min<double>(r.length, e);
                    if (b < 0 ? reach < -10 : reach < b - 10) continue;
                    if (b < 0) r.SetEnd(p.start, 1);
                    if ((p.end - r.start).Dot(r.direction) > r.length) r.SetEnd(p.end, 0);
                    p.swallowed = true;
                    merged = true;
                    break;
                }
            }
        }
        // Swallowed lines go to the back and compare as equal whatever their mark; the others run
        // by falling offset.
        std::stable_sort(group.begin(), group.end(), [](const RecogLine& a, const RecogLine& b) {
            if (a.swallowed != b.swallowed) return !a.swallowed;
            if (a.swallowed) return false;
            return a.mark > b.mark;
        });
    }
}

} // namespace korvath
