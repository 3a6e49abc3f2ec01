/*
 * Each dxflib callback becomes at most one record of the reader stream, apart from polylines,
 * whose vertices arrive in later calls. A polyline is therefore kept open in polyline_, and the
 * other entity callbacks begin with Flush to write it before their own shape. Texts go through
 * codePage_, which the header variables set up first. Entities in paper space or in an ignored
 * block are dropped, yet still move on the state that later entities depend on. Finish comes last,
 * after dxflib has read the whole file.
 */
#include "dwgexchange/reader/dxf_stream_adapter.h"

#include <cmath>
#include <numbers>

#include <dxflib/dl_extrusion.h>

namespace exchange {
namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
}

} // namespace

void DxfStreamAdapter::setVariableString(const std::string& key, const std::string& value, int) {
    if (key == "$ACADVER") codePage_.SetVersion(value);
    if (key == "$DWGCODEPAGE") codePage_.SetCodePage(value);
}

bool DxfStreamAdapter::Drawn() const {
    return !ignoredBlock_ && !attributes.isInPaperSpace();
}

// Fills in what the shapes share. A 24-bit colour wins over the colour number; 0 means by block, 1
// to 255 an index, and another number, such as 256, leaves the default of Shape.
Shape DxfStreamAdapter::Head(Shape::Kind kind) {
    Shape s;
    s.kind = kind;
    s.layer = codePage_.Utf8(attributes.getLayer());
    const int rgb = attributes.getColor24();
    const int number = attributes.getColor();
    if (rgb >= 0)
        s.colour = {Colour::kRgb, static_cast<std::uint32_t>(rgb) & 0xffffff};
    else if (number == 0)
        s.colour = {Colour::kByBlock, 0};
    else if (number >= 1 && number <= 255)
        s.colour = {Colour::kIndex, static_cast<std::uint32_t>(number)};
    // An extrusion pointing down the Z axis means the coordinates are seen from behind. Callers
    // whose points are already in drawing coordinates reset the flag.
    if (const DL_Extrusion* extrusion = getExtrusion()) s.mirrored = extrusion->getDirection()[2] < 0;
    return s;
}

void DxfStreamAdapter::Put(const Shape& shape) {
    out_.Shape(shape);
}

// Closes the open polyline, if there is one, and ends the skipping of vertices. Calling it again
// writes nothing more.
void DxfStreamAdapter::Flush() {
    if (polyline_) Put(*polyline_);
    polyline_.reset();
    skippingVertices_ = false;
}

void DxfStreamAdapter::addLayer(const DL_LayerData& data) {
    Flush();
    Layer layer;
    layer.name = codePage_.Utf8(data.name);
    const int rgb = attributes.getColor24();
    // A layer that is switched off has its colour number negated: -3 is read as 3. A number
    // outside 1 to 255 becomes 7.
    const int number = std::abs(attributes.getColor());
    if (rgb >= 0)
        layer.colour = {Colour::kRgb, static_cast<std::uint32_t>(rgb) & 0xffffff};
    else
        layer.colour = {Colour::kIndex,
                        static_cast<std::uint32_t>(number >= 1 && number <= 255 ? number : 7)};
    out_.Layer(layer);
}

void DxfStreamAdapter::addBlock(const DL_BlockData& data) {
    Flush();
    // A block the file never ended ends where the next begins.
    if (inBlock_) out_.EndBlock();
    // Upper case only for the comparison, so "*Paper_Space0" is recognised; the stream gets the
    // name as written.
    const std::string name = Upper(data.name);
    // Paper space is not drawn, and model space's own block holds nothing of its entities.
    ignoredBlock_ = name.rfind("*PAPER_SPACE", 0) == 0 || name == "*MODEL_SPACE";
    inBlock_ = !ignoredBlock_;
    if (inBlock_) out_.BeginBlock(codePage_.Utf8(data.name), {data.bpx, data.bpy});
}

void DxfStreamAdapter::endBlock() {
    Flush();
    // An ignored block was never begun in the stream, so it must not be ended there either.
    if (inBlock_) out_.EndBlock();
    inBlock_ = false;
    ignoredBlock_ = false;
}

void DxfStreamAdapter::endSection() {
    Flush();
}
void DxfStreamAdapter::endSequence() {
    // The SEQEND after the vertices of a POLYLINE.
    Flush();
}

void DxfStreamAdapter::addLine(const DL_LineData& data) {
    Flush();
    if (!Drawn()) return;
    Shape s = Head(Shape::kLine);
    s.mirrored = false; // a line's points are in drawing coordinates
    s.a = {data.x1, data.y1};
    s.b = {data.x2, data.y2};
    Put(s);
}

void DxfStreamAdapter::addArc(const DL_ArcData& data) {
    Flush();
    if (!Drawn()) return;
    Shape s = Head(Shape::kArc);
    s.a = {data.cx, data.cy};
    s.radius = data.radius;
    // The file gives arc angles in degrees, the stream wants radians.
    s.startAngle = Radians(data.angle1);
    s.endAngle = Radians(data.angle2);
    Put(s);
}

void DxfStreamAdapter::addCircle(const DL_CircleData& data) {
    Flush();
    if (!Drawn()) return;
    Shape s = Head(Shape::kCircle);
    s.a = {data.cx, data.cy};
    s.radius = data.radius;
    Put(s);
}

void DxfStreamAdapter::addPolyline(const DL_PolylineData& data) {
    Flush();
    if (!Drawn()) {
        skippingVertices_ = true;
        return;
    }
    // 3D polylines and meshes are not drawn: counted by the names the DWG reader gives them.
    if (data.flags & 8) {
        ++skipped_["POLYLINE3D"];
        skippingVertices_ = true;
        return;
    }
    // Flag 16 is a polygon mesh, 64 a polyface mesh: flags 17, a closed mesh, counts as
    // POLYLINE_MESH.
    if (data.flags & (16 | 64)) {
        ++skipped_[data.flags & 64 ? "POLYLINE_PFACE" : "POLYLINE_MESH"];
        skippingVertices_ = true;
        return;
    }
    // Only opened here: the vertices follow through addVertex and the next Flush writes it.
    polyline_ = Head(Shape::kPolyline);
    polyline_->closed = (data.flags & 1) != 0;
}

void DxfStreamAdapter::addVertex(const DL_VertexData& data) {
    // No Flush here, unlike in the other entity callbacks: it would write the polyline before its
    // vertices were in.
    if (skippingVertices_ || !polyline_) return;
    polyline_->vertices.push_back({data.x, data.y, data.bulge});
}

// Shared by texts and attributes; the caller has already flushed and checked Drawn. Justifications
// out of range fall back to 0.
void DxfStreamAdapter::TextShape(const DL_TextData& data) {
    Shape s = Head(Shape::kText);
    s.text = codePage_.Utf8(data.text);
    s.horizontal = static_cast<std::uint8_t>(
        data.hJustification >= 0 && data.hJustification <= 5 ? data.hJustification : 0);
    s.vertical = static_cast<std::uint8_t>(
        data.vJustification >= 0 && data.vJustification <= 3 ? data.vJustification : 0);
    s.a = {data.ipx, data.ipy};
    // dxflib gives an alignment point the file leaves out as not a number.
    s.b = std::isfinite(data.apx) && std::isfinite(data.apy) ? Point{data.apx, data.apy} : s.a;
    s.height = data.height;
    s.rotation = data.angle;
    s.widthFactor = data.xScaleFactor;
    Put(s);
}

void DxfStreamAdapter::addText(const DL_TextData& data) {
    Flush();
    if (!Drawn()) return;
    TextShape(data);
}

void DxfStreamAdapter::addAttribute(const DL_AttributeData& data) {
    Flush();
    if (!Drawn()) return;
    TextShape(data);
}

void DxfStreamAdapter::addMTextChunk(const std::string& text) {
    Flush();
    // Kept as raw bytes: a chunk may end in the middle of a multi-byte character, so only the
    // joined text can be converted.
    mtextChunks_ += text;
}

void DxfStreamAdapter::addMText(const DL_MTextData& data) {
    Flush();
    std::string text = mtextChunks_ + data.text;
    // Cleared before the Drawn check, or the chunks of an undrawn text would begin the next one.
    mtextChunks_.clear();
    if (!Drawn()) return;
    Shape s = Head(Shape::kMText);
    s.mirrored = false; // its point is in drawing coordinates
    s.text = codePage_.Utf8(text);
    s.horizontal = static_cast<std::uint8_t>(
        data.attachmentPoint >= 1 && data.attachmentPoint <= 9 ? data.attachmentPoint : 1);
    s.a = {data.ipx, data.ipy};
    s.height = data.height;
    // A direction vector takes precedence over the angle: (0, 1) gives a quarter turn.
    s.rotation = data.dirx != 0.0 || data.diry != 0.0 ? std::atan2(data.diry, data.dirx) : data.angle;
    Put(s);
}

void DxfStreamAdapter::addInsert(const DL_InsertData& data) {
    Flush();
    if (!Drawn()) return;
    Shape s = Head(Shape::kInsert);
    s.text = codePage_.Utf8(data.name);
    s.a = {data.ipx, data.ipy};
    s.scaleX = data.sx;
    s.scaleY = data.sy;
    s.rotation = Radians(data.angle);
    // The range is checked before narrowing to 16 bits, where 70000 would wrap to 4464; it becomes
    // 1 instead, as does 0.
    s.columns = static_cast<std::uint16_t>(data.cols >= 1 && data.cols <= 0xffff ? data.cols : 1);
    s.rows = static_cast<std::uint16_t>(data.rows >= 1 && data.rows <= 0xffff ? data.rows : 1);
    s.columnSpacing = data.colSp;
    s.rowSpacing = data.rowSp;
    Put(s);
}

// A dimension is drawn as its block, which holds its picture in drawing coordinates.
void DxfStreamAdapter::Dimension() {
    Flush();
    // Counted before the Drawn check, because the prescan also lists the dimensions of paper
    // space. Returning earlier would give every later dimension the wrong block.
    const std::size_t at = nextDimension_++;
    if (!Drawn()) return;
    if (at >= prescan_.dimensionBlocks.size() || prescan_.dimensionBlocks[at].empty()) {
        // Without a block there is no picture to insert. The prescan takes DIMENSION as drawn, so
        // this is the only place that counts it.
        ++skipped_["DIMENSION"];
        return;
    }
    Shape s = Head(Shape::kInsert);
    s.mirrored = false;
    s.text = codePage_.Utf8(prescan_.dimensionBlocks[at]);
    Put(s);
}

// The dimension callbacks differ only in their data, which is not used. Each must call Dimension
// exactly once to keep nextDimension_ in step with the prescan.
void DxfStreamAdapter::addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) {
    Dimension();
}
void DxfStreamAdapter::addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) {
    Dimension();
}
void DxfStreamAdapter::addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) {
    Dimension();
}
void DxfStreamAdapter::addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) {
    Dimension();
}
void DxfStreamAdapter::addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) {
    Dimension();
}
void DxfStreamAdapter::addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) {
    Dimension();
}
void DxfStreamAdapter::addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) {
    Dimension();
}

// Closes what the file left open, then writes the totals and the end mark, so it is to be called
// once and last.
void DxfStreamAdapter::Finish() {
    Flush();
    if (inBlock_) out_.EndBlock();
    inBlock_ = false;
    std::map<std::string, std::uint32_t> skipped = prescan_.skipped;
    // The two counts do not overlap: the prescan takes POLYLINE as drawn, and only the adapter
    // sees from the flags that one is not.
    for (const auto& [kind, count] : skipped_)
        skipped[kind] += count;
    for (const auto& [kind, count] : skipped)
        out_.Skipped(codePage_.Utf8(kind), count);
    out_.Seen(prescan_.modelEntities);
    out_.End();
}

} // namespace exchange
