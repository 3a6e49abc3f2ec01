/*
 * Builds a complete DXF document from decoded host records and puts it in place of the target
 * file. WriteDxfFile passes over the records twice: first to collect the layer names and the text
 * style, because the tables section precedes the entities that refer to them, then to write the
 * entities through WriteShape and WriteDimension. Both take names through the same conversion as
 * the tables, so references match their definitions. The sections follow in the order header,
 * tables, blocks, entities, objects, and dxflib's writer must be closed before the result is
 * checked and renamed.
 */
#include "dwgexchange/dxf_file_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <set>

#include <dxflib/dl_dxf.h>

#include "dwgexchange/colour_number.h"
#include "dwgexchange/gbk_text.h"

namespace exchange {
namespace {

// Records hold angles in radians while dxflib's arcs and linear dimensions take degrees: pi / 2
// becomes 90.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// An empty name falls back to layer "0", which the layer table below always contains.
std::string LayerName(const std::string& layer) {
    return layer.empty() ? "0" : GbkWithEscapes(layer);
}

// Carries the colour twice: as the nearest colour number, and as the exact 24-bit value for
// programs that read true colours. Width -1 and "BYLAYER" leave line weight and line type to the
// layer.
DL_Attributes Attributes(const std::string& layer, std::uint32_t rgb) {
    return DL_Attributes(LayerName(layer), static_cast<int>(NearestColourNumber(rgb)),
                         static_cast<int>(rgb & 0xffffff), -1, "BYLAYER");
}

// The file ends with the end-of-file group, so nothing was cut off on the way.
bool EndsWhole(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // Sixteen bytes are enough for the closing EOF group with its line ends. On a file shorter
    // than that the seek fails, and the file counts as not whole.
    char tail[16] = {};
    bool whole = std::fseek(f, -static_cast<long>(sizeof tail), SEEK_END) == 0 &&
                 std::fread(tail, 1, sizeof tail, f) == sizeof tail;
    whole = whole && std::fflush(f) == 0;
    std::fclose(f);
    const std::string end(tail, sizeof tail);
    return whole && end.find("EOF") != std::string::npos;
}

// colour.value is used as 0xRRGGBB without a look at colour.method, so shapes must arrive with
// kRgb, as ReadExportRecord sets it.
void WriteShape(DL_Dxf& dxf, DL_WriterA& dw, const Shape& s, const std::string& style) {
    const DL_Attributes a = Attributes(s.layer, s.colour.value);
    switch (s.kind) {
    case Shape::kLine:
        dxf.writeLine(dw, DL_LineData(s.a.x, s.a.y, 0.0, s.b.x, s.b.y, 0.0), a);
        break;
    case Shape::kPolyline:
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(s.vertices.size()), 0, 0, s.closed ? 1 : 0),
                          a);
        // Group 43, the constant width, belongs to the polyline's own data and must come before
        // the first vertex; a width of 0 is the default and is left out.
        if (s.width != 0.0) dw.dxfReal(43, s.width);
        for (const Vertex& v : s.vertices)
            dxf.writeVertex(dw, DL_VertexData(v.x, v.y, 0.0, v.bulge));
        dxf.writePolylineEnd(dw);
        break;
    case Shape::kText:
        // The rotation goes in as radians, since dxflib converts it itself for texts, unlike the
        // arc angles below. The second point is the alignment point, which places the text when
        // its justification is not left on the base line.
        dxf.writeText(dw,
                      DL_TextData(s.a.x, s.a.y, 0.0, s.b.x, s.b.y, 0.0, s.height, s.widthFactor, 0,
                                  s.horizontal, s.vertical, GbkWithEscapes(s.text), style, s.rotation),
                      a);
        break;
    case Shape::kCircle:
        dxf.writeCircle(dw, DL_CircleData(s.a.x, s.a.y, 0.0, s.radius), a);
        break;
    case Shape::kArc:
        dxf.writeArc(
            dw, DL_ArcData(s.a.x, s.a.y, 0.0, s.radius, s.startAngle * kDegrees, s.endAngle * kDegrees), a);
        break;
    // ReadExportRecord produces neither kind, so there is nothing to write for them.
    case Shape::kMText:
    case Shape::kInsert:
        break;
    }
}

void WriteDimension(DL_Dxf& dxf, DL_WriterA& dw, const Dimension& d, const std::string& style) {
    const DL_Attributes a = Attributes(d.layer, d.rgb);
    // The text sits in the middle of the dimension line.
    const double mx = d.line.x + (d.second.x - d.first.x) / 2.0;
    // Half the measured span is added to the line point: first (0, 0), second (100, 0) and line
    // (0, 20) put the text at (50, 20).
    const double my = d.line.y + (d.second.y - d.first.y) / 2.0;
    // Type 0 is a rotated linear dimension and 1 an aligned one; attachment 5 centres the text on
    // its point. d.scale is the factor applied to the measured length, and the overall dimension
    // scale stays 1.
    const DL_DimensionData data(d.line.x, d.line.y, 0.0, mx, my, 0.0, d.rotated ? 0 : 1, 5, 1, 1.0,
                                GbkWithEscapes(d.text), style, 0.0, d.scale, 1.0);
    if (d.rotated)
        dxf.writeDimLinear(
            dw, data,
            DL_DimLinearData(d.first.x, d.first.y, 0.0, d.second.x, d.second.y, 0.0, d.angle * kDegrees, 0.0),
            a);
    else
        dxf.writeDimAligned(dw, data,
                            DL_DimAlignedData(d.first.x, d.first.y, 0.0, d.second.x, d.second.y, 0.0), a);
}

} // namespace

bool WriteDxfFile(const std::string& path, const std::vector<ExportRecord>& records, std::string& error) {
    const std::size_t cut = path.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : path.substr(0, cut);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkstemp replaces the X's with a unique ending and creates the file; its descriptor is closed
    // because dxflib opens the file by name.
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "不能在文件夹中写文件";
        return false;
    }
    ::close(fd);

    // When several style records come in, the last one wins; with none, TextStyle's defaults
    // stand. The set merges layers whose converted names are equal, so the table gets one entry
    // per name.
    TextStyle style;
    std::set<std::string> layers{"0"};
    for (const ExportRecord& r : records) {
        if (r.kind == ExportRecord::kStyle) style = r.style;
        if (r.kind == ExportRecord::kShape) layers.insert(LayerName(r.shape.layer));
        if (r.kind == ExportRecord::kDimension) layers.insert(LayerName(r.dimension.layer));
    }
    const std::string styleName = GbkWithEscapes(style.name);

    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(temporary.c_str(), DL_Codes::AC1015));
    if (!dw) {
        ::unlink(temporary.c_str());
        error = "不能写文件";
        return false;
    }
    dxf.writeHeader(*dw);
    // dxflib's writeHeader leaves the header section open, so further variables can follow until
    // sectionEnd.
    dw->dxfString(9, "$DWGCODEPAGE");
    dw->dxfString(3, kDxfCodePage);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 4); // millimetres
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(3);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw->tableEnd();
    dw->tableLayers(static_cast<int>(layers.size()));
    for (const std::string& layer : layers)
        dxf.writeLayer(*dw, DL_LayerData(layer, 0), DL_Attributes("", 7, -1, 100, "CONTINUOUS"));
    dw->tableEnd();
    dw->tableStyle(2);
    dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    // A host style called "Standard" would repeat the entry just written, so it gets none of its
    // own.
    if (styleName != "Standard")
        dxf.writeStyle(*dw, DL_StyleData(styleName, 0, 0.0, 1.0, 0.0, 0, 2.5, GbkWithEscapes(style.font),
                                         GbkWithEscapes(style.bigFont)));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1.0, 1.0, 1.0, 1.0, 1.0);
    dxf.writeBlockRecord(*dw);
    dw->tableEnd();
    dw->sectionEnd();
    dw->sectionBlocks();
    // The standard layout blocks are written empty; the host's shapes go directly into the
    // entities section.
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(*dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, block);
    }
    dw->sectionEnd();
    dw->sectionEntities();
    // Entities keep the order in which the records came. Style records write nothing here, as
    // their work was done in the first pass.
    for (const ExportRecord& r : records) {
        if (r.kind == ExportRecord::kShape) WriteShape(dxf, *dw, r.shape, styleName);
        if (r.kind == ExportRecord::kDimension) WriteDimension(dxf, *dw, r.dimension, styleName);
    }
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    // Closing flushes the buffered output. Without it EndsWhole could miss an end that was still
    // in memory.
    dw->close();
    dw.reset();

    if (!EndsWhole(temporary)) {
        ::unlink(temporary.c_str());
        error = "文件没有写完整（磁盘已满？）";
        return false;
    }
    // The new file gets the permissions an ordinary new file would have.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temporary.c_str(), 0666 & ~mask);
    // rename swaps the file in one step, so a reader of path sees either the old drawing or the
    // new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        error = "不能替换原有的文件";
        return false;
    }
    return true;
}

} // namespace exchange
