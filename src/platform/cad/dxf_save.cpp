#include "platform/cad/dxf_save.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/not_set.h"
#include "platform/base/text.h"

namespace {

/// A line style as the file defines it.
struct LineType {
    const char* name;
    std::vector<double> pattern;  ///< Metres; a dash is positive and a gap negative.
};

/// In the order of `cad::LineStyle`.
const LineType kLineTypes[] = {
    {"CONTINUOUS", {}},
    {"DASHED", {1.0, -0.5}},
    {"DOT", {0.2, -0.3}},
    {"DASHDOT", {1.0, -0.3, 0.2, -0.3}},
};

/// A layer as the file defines it: its name, which says what it holds, and its colour.
struct LayerDefinition {
    cad::Layer layer;
    const char* name;
    int color;  ///< Index into the standard CAD palette.
};

/// In the order of `cad::Layer`.
constexpr LayerDefinition kLayers[] = {
    {cad::Layer::Ground, "地形", 7},
    {cad::Layer::Strata, "地層", 8},
    {cad::Layer::WaterLevel, "水位", 5},
    {cad::Layer::SlipSurface, "すべり面", 1},
    {cad::Layer::Loads, "荷重", 6},
    {cad::Layer::Boring, "ボーリング", 7},
    {cad::Layer::Reinforcement, "補強材", 30},
    {cad::Layer::SearchMesh, "円弧探索", 3},
    {cad::Layer::Graph, "グラフ", 7},
    {cad::Layer::Legend, "凡例", 7},
};

constexpr bool IsInLayerOrder() {
    for (std::size_t i = 0; i < std::size(kLayers); ++i) {
        if (static_cast<std::size_t>(kLayers[i].layer) != i) {
            return false;
        }
    }
    return true;
}
static_assert(IsInLayerOrder());

/// The font of the texts: the Japanese TrueType font that the program installs, so that a CAD program draws the
/// labels with the glyphs of their characters.
constexpr char kTextFont[] = "ipaexg.ttf";

/// Appends a group: its code on one line and its value on the next.
void Put(std::string& out, int code, std::string_view value) {
    out += Format("%3d\r\n", code);
    out += value;
    out += "\r\n";
}

void Put(std::string& out, int code, int value) {
    Put(out, code, std::to_string(value));
}

void Put(std::string& out, int code, double value) {
    Put(out, code, FormatFixed(value, 6));
}

void Put(std::string& out, int code, cad::Point point) {
    Put(out, code, point.x);
    Put(out, code + 10, point.y);
    Put(out, code + 20, 0.0);
}

bool IsNumber(double value) {
    return isvalids(value) && std::isfinite(value);
}

bool IsSize(double value) {
    return IsNumber(value) && value > 0;
}

bool IsPoint(cad::Point point) {
    return IsNumber(point.x) && IsNumber(point.y);
}

/// A control character would end the group's line and let the rest of a text pass for further groups.
bool IsWritable(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }) && !FindUnencodable(text);
}

int AlignCode(ui::HAlign align) {
    return align == ui::HAlign::Left ? 0 : align == ui::HAlign::Center ? 1 : 2;
}

int AlignCode(ui::VAlign align) {
    switch (align) {
        case ui::VAlign::Bottom: return 1;
        case ui::VAlign::Middle: return 2;
        case ui::VAlign::Top: return 3;
        case ui::VAlign::Baseline: break;
    }
    return 0;
}

void BeginSection(std::string& out, std::string_view name) {
    Put(out, 0, "SECTION");
    Put(out, 2, name);
}

void BeginTable(std::string& out, std::string_view name, size_t entries) {
    Put(out, 0, "TABLE");
    Put(out, 2, name);
    Put(out, 70, static_cast<int>(entries));
}

void BeginTableEntry(std::string& out, std::string_view table, std::string_view name) {
    Put(out, 0, table);
    Put(out, 2, name);
    Put(out, 70, 0);
}

void PutHeader(std::string& out, cad::Point low, cad::Point high) {
    BeginSection(out, "HEADER");
    Put(out, 9, "$ACADVER");
    Put(out, 1, "AC1009");
    Put(out, 9, "$DWGCODEPAGE");
    Put(out, 3, "ANSI_932");
    Put(out, 9, "$EXTMIN");
    Put(out, 10, low);
    Put(out, 9, "$EXTMAX");
    Put(out, 10, high);
    Put(out, 0, "ENDSEC");
}

void PutLineTypes(std::string& out) {
    BeginTable(out, "LTYPE", std::size(kLineTypes));
    for (const auto& [name, pattern] : kLineTypes) {
        BeginTableEntry(out, "LTYPE", name);
        Put(out, 3, name);
        Put(out, 72, int{'A'});
        Put(out, 73, static_cast<int>(pattern.size()));
        Put(out, 40, std::accumulate(pattern.begin(), pattern.end(), 0.0, [](double sum, double l) {
                return sum + std::abs(l);
            }));
        for (const double length : pattern) {
            Put(out, 49, length);
        }
    }
    Put(out, 0, "ENDTAB");
}

void PutLayers(std::string& out) {
    BeginTable(out, "LAYER", std::size(kLayers));
    for (const LayerDefinition& layer : kLayers) {
        BeginTableEntry(out, "LAYER", ToCp932(layer.name));
        Put(out, 62, layer.color);
        Put(out, 6, kLineTypes[0].name);
    }
    Put(out, 0, "ENDTAB");
}

/// The default text style, on the TrueType font and without a big font.
void PutTextStyle(std::string& out) {
    BeginTable(out, "STYLE", 1);
    BeginTableEntry(out, "STYLE", "STANDARD");
    Put(out, 40, 0.0);
    Put(out, 41, 1.0);
    Put(out, 50, 0.0);
    Put(out, 71, 0);
    Put(out, 42, 2.0);
    Put(out, 3, kTextFont);
    Put(out, 4, "");
    Put(out, 0, "ENDTAB");
}

}  // namespace

const char* cad::LayerName(Layer layer) {
    return kLayers[static_cast<std::size_t>(layer)].name;
}

bool CDxfSave::WriteLine(cad::Point from, cad::Point to) {
    if (!IsPoint(from) || !IsPoint(to)) {
        return false;
    }
    BeginEntity("LINE");
    AddPoint(10, from);
    AddPoint(11, to);
    return true;
}

bool CDxfSave::WritePolyline(std::span<const cad::Point> points) {
    return WriteVertices(points, false);
}

bool CDxfSave::WritePolygon(std::span<const cad::Point> points) {
    return WriteVertices(points, true);
}

bool CDxfSave::WriteArc(cad::Point center, double radius, double startAngle, double endAngle) {
    if (!IsNumber(startAngle) || !IsNumber(endAngle) || !BeginRoundEntity("ARC", center, radius)) {
        return false;
    }
    Put(m_entities, 50, startAngle);
    Put(m_entities, 51, endAngle);
    return true;
}

bool CDxfSave::WriteCircle(cad::Point center, double radius) {
    return BeginRoundEntity("CIRCLE", center, radius);
}

bool CDxfSave::WriteText(const cad::Text& text) {
    if (!IsPoint(text.at) || !IsSize(text.height) || !IsNumber(text.angle) || !IsWritable(text.text)) {
        return false;
    }
    BeginEntity("TEXT");
    Put(m_entities, 7, "STANDARD");
    AddPoint(10, text.at);
    Put(m_entities, 40, text.height);
    Put(m_entities, 1, ToCp932(text.text));
    Put(m_entities, 50, text.angle);
    Put(m_entities, 72, AlignCode(text.align.horizontal));
    AddPoint(11, text.at);
    Put(m_entities, 73, AlignCode(text.align.vertical));
    return true;
}

std::string CDxfSave::GetContents() const {
    std::string out;
    const Extent extent = m_extent.value_or(Extent{});
    PutHeader(out, extent.low, extent.high);

    BeginSection(out, "TABLES");
    PutLineTypes(out);
    PutLayers(out);
    PutTextStyle(out);
    Put(out, 0, "ENDSEC");

    BeginSection(out, "ENTITIES");
    out += m_entities;
    Put(out, 0, "ENDSEC");
    Put(out, 0, "EOF");
    return out;
}

void CDxfSave::Save(const CString& path) const {
    ReplaceFile(path, GetContents());
}

bool CDxfSave::WriteVertices(std::span<const cad::Point> points, bool closed) {
    if (points.size() < 2 || !std::ranges::all_of(points, IsPoint)) {
        return false;
    }
    BeginEntity("POLYLINE");
    Put(m_entities, 66, 1);  // Vertices follow.
    Put(m_entities, 10, cad::Point{});
    Put(m_entities, 70, closed ? 1 : 0);
    for (const cad::Point point : points) {
        BeginEntity("VERTEX");
        AddPoint(10, point);
    }
    BeginEntity("SEQEND");
    return true;
}

void CDxfSave::BeginEntity(const char* type) {
    Put(m_entities, 0, type);
    Put(m_entities, 8, ToCp932(cad::LayerName(GetLayer())));
    Put(m_entities, 6, kLineTypes[static_cast<int>(GetLineStyle())].name);
}

bool CDxfSave::BeginRoundEntity(const char* type, cad::Point center, double radius) {
    if (!IsPoint(center) || !IsSize(radius)) {
        return false;
    }
    BeginEntity(type);
    AddPoint(10, center);
    Put(m_entities, 40, radius);
    Include({center.x - radius, center.y - radius});
    Include({center.x + radius, center.y + radius});
    return true;
}

void CDxfSave::AddPoint(int code, cad::Point point) {
    Put(m_entities, code, point);
    Include(point);
}

void CDxfSave::Include(cad::Point point) {
    const auto [low, high] = m_extent.value_or(Extent{point, point});
    m_extent = {{std::min(low.x, point.x), std::min(low.y, point.y)},
                {std::max(high.x, point.x), std::max(high.y, point.y)}};
}
