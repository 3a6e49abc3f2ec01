// sys::ZrRebarBase: the interface of every bar, through which the host's rebar list,
// quantities and printing read a bar without knowing its class; and its shape visitor
// sys::ZrRebarBase::Perform, to which a bar describes its bent shape.
//
// Both tables are called across modules, so the order of the operations is binding: slot
// n is the n-th virtual operation, counting from 0. Add nothing in between, and no virtual
// destructor (it would take slots of its own).
//
// A list made by partition hands its partition to a bar through slots 8 and 9; their
// library bodies answer as slots 2 and 6, so a bar that is the same in every partition
// overrides only those.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace sys {

class PartitionObj;
struct GradeDiameter;

class ZrRebarBase {
public:
    // The visitor of a bar's shape; the host's sketch drawers and the XML export implement
    // all five operations.
    class Perform {
    public:
        // 0: a shape given by its vertices.
        virtual void FreeShape(const RebarShapeVertex* vertices, int count, int, int) = 0;
        // 1: a bent bar by its vertices, with the codes of its two ends (0-19; 255 in
        // either: no end codes).
        virtual void Polyline(const RebarShapeVertex* vertices, int count, int endCode1, int endCode2) = 0;
        // 2: a closed stirrup. Width and height hold a value in the low 32 bits; high 32 bits
        // that are non-zero and differ from it are the second value of a range. The last
        // argument is the sketch's width-to-height proportion as a float's bits (see
        // StirrupRatio): the host reads it back as a float, so a plain int 2 reaches it as
        // almost 0 and the stirrup is drawn as one line.
        virtual void Stirrup(std::uint64_t width, std::uint64_t height, int hookKind1, int hookKind2, int) = 0;
        // 3: a straight bar with bent ends of the given lengths (0 none); the length as the
        // stirrup's width. Both ends negative count as both positive; exactly one negative
        // end marks the second form of the shape.
        virtual void StraightBar(std::uint64_t length, int end1, int end2, int) = 0;
        // 4: the further shape kinds 1-4, given by four integers; kind 1 (the drop bar) hands
        // five, its height after the four, and the readers of kind 1 take the fifth.
        virtual void Special(const int values[4], int kind) = 0;

        // The last argument of Stirrup for a sketch drawn with the given proportion.
        static constexpr int StirrupRatio(float widthToHeight) { return std::bit_cast<int>(widthToHeight); }
        // The proportion every bar's stirrup sketch is drawn with.
        static constexpr int kStirrupRatio = std::bit_cast<int>(2.0f);

    protected:
        ~Perform() = default;
    };

    // 0: the handle of the member that created the bar.
    virtual std::uint64_t OwnerId() const = 0;
    // 1: fills out with the bar's grade and diameter and answers out (library body: grade 1,
    // letter A, diameter 8 mm).
    virtual GradeDiameter* GetGradeDiameter(GradeDiameter* out) const;
    // 2: the number of bars; bar classes set the multiplier to 1 (library body: 0, and a
    // multiplier of 0).
    virtual int GetCount(std::uint16_t* multiplier, int) const;
    // 3: appends a description of the bar (spacing as "@%d").
    virtual void AppendDescription(std::wstring* text) const;
    // 4: the bar's category name ("核心箍", "插筋", "上接"); the rebar list leaves out bars
    // whose category begins with '&'.
    virtual void CategoryText(std::wstring* text) const;
    // 5: the bar's kind (library body: 0).
    virtual int Kind() const;
    // 6: calls one operation of the visitor that draws the bar's shape.
    virtual void DescribeShape(Perform* visitor, int width, int height) const;
    // 7: applies a cell edit of the rebar list: code & 0xFF00 selects the column (256 a
    // length, 1024 grade and diameter), the low byte the item; a text that does not parse
    // leaves the bar unchanged and answers false (library body: false).
    virtual bool ApplyListEdit(int code, const wchar_t* text);
    // 8: GetCount for the list of one partition: the bars lying in the partition that it
    // selects (null, or one that selects 0 = all: every bar).
    virtual int GetCountIn(std::uint16_t* multiplier, const PartitionObj* partition) const;
    // 9: DescribeShape for the list of one partition: the pieces of the bar that lie in it
    // (null, or one that selects 0 = all: the whole bar).
    virtual void DescribeShapeIn(Perform* visitor, int width, int height, const PartitionObj* partition) const;

protected:
    ZrRebarBase() = default;
    // Bars are freed through their entity part's virtual destructor.
    ~ZrRebarBase() = default;
};

} // namespace sys
