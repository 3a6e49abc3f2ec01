// exchange::DxfStreamAdapter: receives what dxflib reads of a DXF file and writes it as the
// library's reader stream: layers, blocks and the model space's drawn shapes, with what the
// prescan found that dxflib does not report (dimension blocks, skipped kinds, the count).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <dxflib/dl_creationadapter.h>

#include "dwgexchange/drawing.h"
#include "dwgexchange/reader/code_page_text.h"
#include "dwgexchange/reader/dxf_prescan.h"
#include "dwgexchange/reader_stream.h"

namespace exchange {

class DxfStreamAdapter : public DL_CreationAdapter {
public:
    DxfStreamAdapter(ReaderStreamWriter& out, const DxfPrescan& prescan) : out_(out), prescan_(prescan) {}

    // Writes the shape still open, the counts and the end of the stream.
    void Finish();

    void setVariableString(const std::string& key, const std::string& value, int code) override;
    void addLayer(const DL_LayerData& data) override;
    void addBlock(const DL_BlockData& data) override;
    void endBlock() override;
    void endSection() override;
    void endSequence() override;
    void addLine(const DL_LineData& data) override;
    void addArc(const DL_ArcData& data) override;
    void addCircle(const DL_CircleData& data) override;
    void addPolyline(const DL_PolylineData& data) override;
    void addVertex(const DL_VertexData& data) override;
    void addText(const DL_TextData& data) override;
    void addMTextChunk(const std::string& text) override;
    void addMText(const DL_MTextData& data) override;
    void addInsert(const DL_InsertData& data) override;
    void addAttribute(const DL_AttributeData& data) override;
    void addDimAlign(const DL_DimensionData& data, const DL_DimAlignedData& edata) override;
    void addDimLinear(const DL_DimensionData& data, const DL_DimLinearData& edata) override;
    void addDimRadial(const DL_DimensionData& data, const DL_DimRadialData& edata) override;
    void addDimDiametric(const DL_DimensionData& data, const DL_DimDiametricData& edata) override;
    void addDimAngular(const DL_DimensionData& data, const DL_DimAngular2LData& edata) override;
    void addDimAngular3P(const DL_DimensionData& data, const DL_DimAngular3PData& edata) override;
    void addDimOrdinate(const DL_DimensionData& data, const DL_DimOrdinateData& edata) override;

private:
    // Whether the current entity is drawn: not in paper space, not in a paper-space block.
    bool Drawn() const;
    Shape Head(Shape::Kind kind);
    void Put(const Shape& shape);
    void Flush();
    void TextShape(const DL_TextData& data);
    void Dimension();

    ReaderStreamWriter& out_;
    const DxfPrescan& prescan_;
    CodePageText codePage_;
    std::optional<Shape> polyline_;
    bool skippingVertices_ = false;
    bool inBlock_ = false;
    bool ignoredBlock_ = false;
    std::string mtextChunks_;
    std::size_t nextDimension_ = 0;
    std::map<std::string, std::uint32_t> skipped_;
};

} // namespace exchange
