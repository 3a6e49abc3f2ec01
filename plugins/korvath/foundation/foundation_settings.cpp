/*
 * Ties each foundation section to its element name, its member of the settings object and, where a
 * load stopped early, the element kept for it. The enumerator's number is the shared key: it picks
 * the name from the table and the slot in unread_. Reading and writing each go through one switch
 * that hands the element to the member's own ReadXml or WriteXml. Kept elements live apart from
 * the members: KeepUnread fills a slot, Unread lends it, and Replaced empties it so that the
 * member's values count again.
 */
#include "plugins/korvath/foundation/foundation_settings.h"

#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

// Indexed by the enumerator's number, so the order must match FoundationSection entry for entry:
// kSumpPit is 4 and finds L"集水坑". A section added in the middle of the enum needs its name at the
// same place here and a higher kFoundationSectionCount, or the names after it shift by one.
constexpr const wchar_t* kSectionNames[kFoundationSectionCount] = {
    L"基础工程设置", L"筏板",     L"钢筋网",   L"筏板拉钩", L"集水坑",   L"矩形独立",
    L"坡形独立",     L"阶形独立", L"下柱墩",   L"矩形承台", L"坡形承台", L"阶形承台",
    L"笼式承台",     L"梁式承台", L"水平加腋", L"条形基础", L"自由画",
};

// There is no range check, so the argument must be one of the enumerators; they run from 0 to 16
// and fit both arrays of kFoundationSectionCount entries.
std::size_t IndexOf(FoundationSection section) {
    return static_cast<std::size_t>(section);
}

} // namespace

const wchar_t* FoundationSectionName(FoundationSection section) {
    return kSectionNames[IndexOf(section)];
}

// Constructor and destructor are defined here, not in the header, because unread_ holds
// unique_ptrs to sys::XmlNode, which the header only declares. Deleting a node needs the complete
// type, which this file includes.
FoundationSettings::FoundationSettings() = default;
FoundationSettings::~FoundationSettings() = default;

void FoundationSettings::ReadSection(FoundationSection section, const sys::XmlNode& element) {
    // The switch has no default, so a compiler that checks enum switches can point out a section
    // added without a case.
    switch (section) {
    case FoundationSection::kOptions:
        options.ReadXml(element);
        break;
    case FoundationSection::kRaft:
        raft.ReadXml(element);
        break;
    case FoundationSection::kRaftMesh:
        raftMesh.ReadXml(element);
        break;
    case FoundationSection::kRaftTieBars:
        raftTieBars.ReadXml(element);
        break;
    case FoundationSection::kSumpPit:
        sumpPit.ReadXml(element);
        break;
    case FoundationSection::kRectangularFooting:
        // The three footing sections share one type, as do the three pile cap sections, so the
        // reader is told which kind it is reading. The kind must be the one the member was built
        // with through ForKind.
        rectangularFooting.ReadXml(element, FootingBlock::kRectangular);
        break;
    case FoundationSection::kSlopedFooting:
        slopedFooting.ReadXml(element, FootingBlock::kSloped);
        break;
    case FoundationSection::kSteppedFooting:
        steppedFooting.ReadXml(element, FootingBlock::kStepped);
        break;
    case FoundationSection::kColumnPier:
        columnPier.ReadXml(element);
        break;
    case FoundationSection::kRectangularPileCap:
        rectangularPileCap.ReadXml(element, FootingBlock::kRectangular);
        break;
    case FoundationSection::kSlopedPileCap:
        slopedPileCap.ReadXml(element, FootingBlock::kSloped);
        break;
    case FoundationSection::kSteppedPileCap:
        steppedPileCap.ReadXml(element, FootingBlock::kStepped);
        break;
    case FoundationSection::kCagePileCap:
        cagePileCap.ReadXml(element);
        break;
    case FoundationSection::kBeamPileCap:
        beamPileCap.ReadXml(element);
        break;
    case FoundationSection::kHaunch:
        haunch.ReadXml(element);
        break;
    case FoundationSection::kStripFooting:
        stripFooting.ReadXml(element);
        break;
    case FoundationSection::kFreeRebar:
        freeRebar.ReadXml(element);
        break;
    }
}

// Mirrors ReadSection case by case. No kind is passed here, not even for the footings and pile
// caps. Kept elements are not looked at: a caller that wants one written back must ask Unread
// first.
void FoundationSettings::WriteSection(FoundationSection section, sys::XmlNode& element) const {
    switch (section) {
    case FoundationSection::kOptions:
        options.WriteXml(element);
        break;
    case FoundationSection::kRaft:
        raft.WriteXml(element);
        break;
    case FoundationSection::kRaftMesh:
        raftMesh.WriteXml(element);
        break;
    case FoundationSection::kRaftTieBars:
        raftTieBars.WriteXml(element);
        break;
    case FoundationSection::kSumpPit:
        sumpPit.WriteXml(element);
        break;
    case FoundationSection::kRectangularFooting:
        rectangularFooting.WriteXml(element);
        break;
    case FoundationSection::kSlopedFooting:
        slopedFooting.WriteXml(element);
        break;
    case FoundationSection::kSteppedFooting:
        steppedFooting.WriteXml(element);
        break;
    case FoundationSection::kColumnPier:
        columnPier.WriteXml(element);
        break;
    case FoundationSection::kRectangularPileCap:
        rectangularPileCap.WriteXml(element);
        break;
    case FoundationSection::kSlopedPileCap:
        slopedPileCap.WriteXml(element);
        break;
    case FoundationSection::kSteppedPileCap:
        steppedPileCap.WriteXml(element);
        break;
    case FoundationSection::kCagePileCap:
        cagePileCap.WriteXml(element);
        break;
    case FoundationSection::kBeamPileCap:
        beamPileCap.WriteXml(element);
        break;
    case FoundationSection::kHaunch:
        haunch.WriteXml(element);
        break;
    case FoundationSection::kStripFooting:
        stripFooting.WriteXml(element);
        break;
    case FoundationSection::kFreeRebar:
        freeRebar.WriteXml(element);
        break;
    }
}

void FoundationSettings::Replaced(FoundationSection section) {
    // Destroys the kept element, so a pointer obtained earlier from Unread for this section is
    // dangling afterwards. A section with nothing kept is left as it is.
    unread_[IndexOf(section)].reset();
}

// The settings object stays the owner; the pointer holds until Replaced is called for the section
// or the object is destroyed.
const sys::XmlNode* FoundationSettings::Unread(FoundationSection section) const {
    return unread_[IndexOf(section)].get();
}

// Takes ownership in either case: when the slot is already filled, the element passed in is
// destroyed with the parameter.
void FoundationSettings::KeepUnread(FoundationSection section, std::unique_ptr<sys::XmlNode> element) {
    // The first unread occurrence is the one a complete reading would have started from.
    if (unread_[IndexOf(section)] == nullptr) unread_[IndexOf(section)] = std::move(element);
}

bool FoundationSettings::HasUnread() const {
    for (const auto& element : unread_)
        if (element != nullptr) return true;
    return false;
}

} // namespace korvath
