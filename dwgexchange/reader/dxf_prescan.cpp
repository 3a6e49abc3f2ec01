/*
 * Walks the file as pairs of lines, a group code and its value, without building entities. Group 0
 * starts an entity, so the one before it is judged only then, when its block name and paper-space
 * flag are known. Section and block state carries over from pair to pair and decides whether an
 * entity is counted.
 */
#include "dwgexchange/reader/dxf_prescan.h"

#include <array>

namespace exchange {
namespace {

// Kinds the reader draws or that belong to another entity. An attribute template is drawn
// only outside a block, where it is counted apart.
constexpr std::array<std::string_view, 13> kDrawn = {
    "LINE",   "LWPOLYLINE", "POLYLINE",  "ARC",    "CIRCLE", "TEXT",  "MTEXT",
    "INSERT", "ATTRIB",     "DIMENSION", "VERTEX", "SEQEND", "ATTDEF"};

// Group codes are compared as text, so the padding of "  0" has to go, and the '\r' of CRLF files
// with it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    // The line is a view into the text. A newline at the very end adds no empty line.
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', at_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line = Trimmed(text_.substr(at_, stop - at_));
        at_ = stop + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsDrawn(std::string_view type) {
    for (std::string_view k : kDrawn)
        if (k == type) return true;
    return false;
}

} // namespace

DxfPrescan PrescanDxf(std::string_view text) {
    DxfPrescan out;
    Lines lines(text);
    std::string_view code, value;
    enum Section { kOther, kEntities, kBlocks } section = kOther;
    bool sectionName = false;
    std::string type;
    bool paper = false;
    bool inBlock = false;
    bool blockName = false;
    bool paperBlock = false;
    bool dimension = false;
    std::string dimensionBlock;
    // Judges the entity just ended; it must run before type, paper or section change.
    const auto finish = [&] {
        if (type.empty() || section == kOther) return;
        // Pushed even when empty or in paper space: the adapter finds names by counting
        // dimensions, so a gap would shift the later ones.
        if (type == "DIMENSION") out.dimensionBlocks.push_back(dimensionBlock);
        const bool model = section == kEntities && !paper;
        if (type == "ATTRIB" || type == "VERTEX" || type == "SEQEND" || type == "BLOCK" || type == "ENDBLK")
            return;
        // Counts kinds that are not drawn too.
        if (model) ++out.modelEntities;
        if ((section == kEntities && paper) || (section == kBlocks && paperBlock)) return;
        // An ATTDEF counts as skipped outside a block, but not inside one.
        if (!IsDrawn(type) || (type == "ATTDEF" && !inBlock)) ++out.skipped[type];
    };
    while (lines.Next(code) && lines.Next(value)) {
        if (code == "0") {
            finish();
            type.assign(value);
            paper = false;
            dimension = type == "DIMENSION";
            dimensionBlock.clear();
            if (value == "SECTION") {
                sectionName = true;
                type.clear();
            } else if (value == "ENDSEC") {
                // finish has already run, so the section's last entity was still judged inside it.
                section = kOther;
                type.clear();
            } else if (value == "BLOCK") {
                inBlock = true;
                blockName = true;
            } else if (value == "ENDBLK") {
                inBlock = false;
                paperBlock = false;
            }
            continue;
        }
        // What group 2 means depends on what is pending: the name of the section just begun, of
        // the block just begun, or of a dimension's block. On other entities it is ignored.
        if (code == "2") {
            if (sectionName) {
                section = value == "ENTITIES" ? kEntities : value == "BLOCKS" ? kBlocks : kOther;
                sectionName = false;
            } else if (blockName) {
                // Paper space is not drawn: what its blocks hold is not counted either.
                std::string upper(value);
                for (char& ch : upper)
                    ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
                paperBlock = upper.rfind("*PAPER_SPACE", 0) == 0;
                blockName = false;
            } else if (dimension) {
                dimensionBlock.assign(value);
            }
            continue;
        }
        if (code == "67" && value == "1") paper = true;
    }
    // A file cut off without a closing group 0 still has its last entity judged.
    finish();
    return out;
}

} // namespace exchange
