#pragma once
// XmlDraw: the writer of the rebar list exchange document, an XML text in GB2312 with the
// root element "Document", written to an ".elb" file or to the named pipe of the program
// that reads rebar lists. Bars describe their bent shapes to it as to any shape visitor.
//
// The rows come in as ExchangeRow: what the print form knows of a row (its kind, member
// names, cell texts and a way to describe its shape). The print form, not built yet, makes
// them from its print rows.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace host::print {

enum class ExchangeRowKind { Bar, MemberHeader, StoredRow, Layout, MergedStirrup };

struct ExchangeRow {
    ExchangeRowKind kind = ExchangeRowKind::Bar;
    bool hasMember = true;
    std::wstring displayName;  // the member's display name
    std::string className;     // the member's class name
    std::wstring slabBarName;  // SlabBarKindName of the member
    std::wstring label;        // the member's label
    std::wstring categoryText; // of the row's bar; empty without one
    // The print table's cells 0 to 6 (直径, 简图, 料长, 根*件, 总根数, 重量, 备注).
    std::wstring cells[7];
    // Layout rows: the drawing's size and its Base64 text (empty: nothing written).
    double layoutWidth = 0, layoutHeight = 0;
    std::string layoutBase64;
    // Describes the row's shape to the writer; empty for a row with neither bar nor sketch.
    std::function<void(sys::ZrRebarBase::Perform&)> describeShape;
};

class XmlDraw final : public sys::ZrRebarBase::Perform {
public:
    void WriteHeader(const std::wstring& positionText, const std::wstring& projectText,
                     const std::wstring& title, const std::tm& localTime, int floorCount);
    void WriteRows(const std::vector<ExchangeRow>& rows);
    void WriteFooter();

    const std::string& Bytes() const { return buffer_; }

    // The shape visitor.
    void FreeShape(const sys::RebarShapeVertex* vertices, int count, int, int) override;
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) override;
    void Stirrup(std::uint64_t width, std::uint64_t height, int hookKind1, int hookKind2, int) override;
    void StraightBar(std::uint64_t length, int end1, int end2, int) override;
    void Special(const int values[4], int kind) override;

    // The vertices of each end of a bent bar by its hook code.
    static int HookVertexCount(int code);

    void AppendLiteral(const char* bytes);
    // Escaped, one byte for ASCII and code page 936 for the rest; a line feed becomes
    // lineFeed (dropped when 0), a carriage return is dropped.
    void AppendText(const std::wstring& text, char lineFeed);
    void AppendInteger(int value);
    void AppendNumber(double value);

private:
    void Attribute(const char* name, const std::wstring& text, char lineFeed = ',');
    void AttributeInteger(const char* name, int value);
    void AttributeWord(const char* name, std::uint64_t word);
    void WriteVertex(const sys::RebarShapeVertex& v, const sys::RebarShapeVertex* previous, bool coordinates);
    void CloseShapeElement();

    std::string buffer_;
    bool shapeOpen_ = false;
};

} // namespace host::print
