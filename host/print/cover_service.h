// CoverService: what the cover page reads of the rebar list being printed. The open print
// form sets CoverService::current while its window exists; the cover's fields and tables
// read it, and show as typed while it is null.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host::print {

class CoverService {
public:
    using Rows = std::vector<std::pair<std::wstring, std::wstring>>;

    virtual ~CoverService() = default;
    virtual void ProjectText(std::wstring& out) = 0;
    virtual void BuildingText(std::wstring& out) = 0;
    virtual void FloorText(std::wstring& out) = 0;
    virtual void ListTitle(std::wstring& out) = 0;
    virtual int SameFloorCount() = 0;
    virtual void WeightTable(Rows& out) = 0;
    virtual void JointTable(Rows& out) = 0;

    static CoverService* current;
};

} // namespace host::print
