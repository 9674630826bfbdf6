#include "platform/input/file/section_items.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace section_items {
namespace {

constexpr ValueRange kCoordinate{-1e6, 1e6};
constexpr ValueRange kLength{0.001, 1e6};
constexpr ValueRange kDepth{0.0, 1e6};
constexpr ValueRange kUnitWeight{0.01, 99.999};
constexpr ValueRange kCohesion{0.0, 1e9};  // Bedrock that is not to shear is often given a huge one.
constexpr ValueRange kFrictionAngle{0.0, 89.0};
constexpr ValueRange kStrengthIncrease{0.0, 99.99};
constexpr ValueRange kLoad{0.0, 1e6};

constexpr COLORREF kSoilColors[] = {RGB(240, 220, 170), RGB(200, 215, 170), RGB(190, 195, 210), RGB(235, 195, 175),
                                    RGB(215, 195, 220), RGB(180, 215, 210), RGB(215, 200, 150), RGB(205, 205, 205)};

constexpr std::pair<std::string_view, StrengthType> kStrengthNames[] = {
    {"stratum", StrengthType::Stratum},
    {"stratum_no_cohesion", StrengthType::StratumNoCohesion},
    {"back_calculated", StrengthType::BackCalculated},
    {"back_calculated_no_cohesion", StrengthType::BackCalculatedNoCohesion},
    {"specified_1", StrengthType::Specified1},
    {"specified_2", StrengthType::Specified2},
};

/// Two numbers, the first not greater than the second.
ValueRange ReadInterval(const JsonNode& node, const ValueRange& range) {
    const std::vector<JsonNode> ends = node.Items(2, 2);
    const ValueRange interval{ends[0].Number(range), ends[1].Number(range)};
    node.Require(interval.low <= interval.high, "小さい値を先に書いてください");
    return interval;
}

CDPoint ReadPoint(const JsonNode& node) {
    const std::vector<JsonNode> coordinates = node.Items(2, 2);
    return {coordinates[0].Number(kCoordinate), coordinates[1].Number(kCoordinate)};
}

std::vector<CDPoint> ReadPoints(const JsonNode& node, size_t least) {
    std::vector<CDPoint> points;
    for (const JsonNode& point : node.Items(least)) {
        points.push_back(ReadPoint(point));
    }
    return points;
}

/// A line that runs either way across the section and never turns back.
std::vector<CDPoint> ReadCrossingLine(const JsonNode& node) {
    std::vector<CDPoint> points = ReadPoints(node, 2);
    const double run = points.back().x - points.front().x;
    for (size_t i = 1; i < points.size(); ++i) {
        if ((points[i].x - points[i - 1].x) * run < 0.0) {
            node.Items()[i].Fail("x 座標が逆戻りしています");
        }
    }
    node.Require(std::abs(run) >= kOnLineDistance, "両端の x 座標が同じです");
    return points;
}

COLORREF ReadColor(const JsonNode& node) {
    const CString text = node.Name();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    node.Require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
                 "色は \"#RRGGBB\" の形で書いてください");
    return RGB(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

double ReadNumberOrNull(const JsonNode& node, const ValueRange& range) {
    return node.IsNull() ? kNotSet : node.Number(range);
}

/// What soils and registered soils have in common.
CGeology ReadSoilValues(const JsonNode& node) {
    CGeology soil{.soilName = node["name"].Name(), .gammaT = node["unit_weight"].Number(kUnitWeight)};
    soil.gammaSat = node.NumberOr("saturated_unit_weight", kUnitWeight, soil.gammaT);
    soil.cohesion = ReadNumberOrNull(node["cohesion"], kCohesion);
    soil.phi = ReadNumberOrNull(node["friction_angle"], kFrictionAngle);
    soil.strengthIncrease = node.NumberOr("strength_increase", kStrengthIncrease, kNotSet);
    return soil;
}

StrengthType ReadStrengthType(const JsonNode& node) {
    const CString name = node.Name();
    for (const auto& [known, type] : kStrengthNames) {
        if (name == known) {
            return type;
        }
    }
    node.Fail("強度の種類 \"" + name + "\" はありません");
}

DistributedLoad ReadDistributedLoad(const JsonNode& node) {
    node.AllowKeys({"x", "pressure"});
    const ValueRange span = ReadInterval(node["x"], kCoordinate);
    node["x"].Require(span.Length() >= kOnLineDistance, "載荷幅がありません");
    const JsonNode pressure = node["pressure"];
    const std::vector<JsonNode> ends = pressure.IsArray() ? pressure.Items(2, 2) : std::vector{pressure, pressure};
    return {span.low, span.high, ends[0].Number(kLoad), ends[1].Number(kLoad)};
}

ConcentratedLoad ReadConcentratedLoad(const JsonNode& node) {
    node.AllowKeys({"x", "force", "angle"});
    return {node["x"].Number(kCoordinate), node["force"].Number(kLoad), node.NumberOr("angle", {-90.0, 90.0}, 0.0)};
}

CArbitST ReadArbitraryLoad(const JsonNode& node) {
    node.AllowKeys({"point", "force", "angle"});
    const CDPoint point = ReadPoint(node["point"]);
    return {point.x, point.y, node["force"].Number(kLoad), node.NumberOr("angle", {-180.0, 180.0}, 0.0)};
}

CSpOverLoad::Setting ReadLoadSetting(const JsonNode& node) {
    const std::optional<JsonNode> distributed = node.Find("distributed");
    const std::optional<JsonNode> concentrated = node.Find("concentrated");
    const std::optional<JsonNode> arbitrary = node.Find("arbitrary");
    node.Require(distributed.has_value() + concentrated.has_value() + arbitrary.has_value() == 1,
                 "distributed、concentrated、arbitrary のどれか一つが必要です");
    if (distributed) {
        return ReadDistributedLoad(*distributed);
    }
    if (concentrated) {
        return ReadConcentratedLoad(*concentrated);
    }
    return ReadArbitraryLoad(*arbitrary);
}

SearchAxis ReadSearchAxis(const JsonNode& interval, const ValueRange& range, const JsonNode& pitch) {
    const ValueRange ends = ReadInterval(interval, range);
    return {ends.low, ends.high, pitch.Number(kLength)};
}

}  // namespace

/// The seepage constants of a soil: kx, ky, Ss, the two base mesh sizes and the unsaturated characteristic.
CSeepageProp ReadSeepage(const JsonNode& node) {
    constexpr ValueRange kPermeability{0.0, 1.0}, kStorage{0.0, 1.0}, kMeshSize{0.01, 1e3}, kCurveValue{-1e6, 1e6};
    node.AllowKeys({"kx", "ky", "ss", "mesh_size", "characteristic"});
    CSeepageProp seepage{.kx = node["kx"].Number(kPermeability),
                         .ky = node["ky"].Number(kPermeability),
                         .ss = node["ss"].Number(kStorage)};
    if (const std::optional<JsonNode> sizes = node.Find("mesh_size")) {
        const std::vector<JsonNode> both = sizes->Items(2, 2);
        seepage.meshSize1 = both[0].Number(kMeshSize);
        seepage.meshSize2 = both[1].Number(kMeshSize);
    }
    if (const std::optional<JsonNode> characteristic = node.Find("characteristic")) {
        characteristic->AllowKeys({"name", "kind", "curves"});
        seepage.curveName = (*characteristic)["name"].Name();
        seepage.curveKind = (*characteristic)["kind"].Integer(0, 1);
        const std::vector<JsonNode> curves = (*characteristic)["curves"].Items(2, 2);
        for (size_t tab = 0; tab < 2; ++tab) {
            std::vector<CDPoint>& curve = seepage.curves.at(static_cast<size_t>(seepage.curveKind) * 2 + tab);
            for (const JsonNode& point : curves[tab].Items(2)) {
                const std::vector<JsonNode> pair = point.Items(2, 2);
                curve.emplace_back(pair[0].Number(kCurveValue), pair[1].Number(kCurveValue));
            }
        }
    }
    return seepage;
}

CStratumProp ReadSoil(const JsonNode& node, int index) {
    node.AllowKeys({"name", "soil_name", "colour", "unit_weight", "saturated_unit_weight", "cohesion", "friction_angle",
                    "strength_increase", "reference_elevation", "seepage"});
    const CGeology values = ReadSoilValues(node);
    const std::optional<JsonNode> soilName = node.Find("soil_name");
    const std::optional<JsonNode> color = node.Find("colour");
    const bool increases = node.Find("strength_increase") || node.Find("reference_elevation");
    return {
        .layerName = values.soilName,
        .soilName = soilName ? soilName->Name() : values.soilName,
        .color = color ? ReadColor(*color) : kSoilColors[static_cast<size_t>(index) % std::size(kSoilColors)],
        .gammaSat = values.gammaSat,
        .gammaT = values.gammaT,
        .phi = values.phi,
        .cohesion = values.cohesion,
        .strengthIncrease = increases ? node["strength_increase"].Number(kStrengthIncrease) : kNotSet,
        .referenceElevation = increases ? node["reference_elevation"].Number(kCoordinate) : kNotSet,
        .useStrengthIncrease = increases,
        .seepage = node.Find("seepage") ? ReadSeepage(node["seepage"]) : CSeepageProp{},
    };
}

CGeology ReadRegisteredSoil(const JsonNode& node) {
    node.AllowKeys({"name", "unit_weight", "saturated_unit_weight", "cohesion", "friction_angle", "strength_increase"});
    return ReadSoilValues(node);
}

Strength ReadStrength(const JsonNode& node) {
    return {node["cohesion"].Number(kCohesion), node["friction_angle"].Number(kFrictionAngle)};
}

CSpStratum ReadPolygon(const JsonNode& node) {
    CSpStratum stratum(ReadPoints(node, 3));
    stratum.DelSamePoint();
    if (const int last = stratum.GetSize() - 1; last > 0 && stratum.GetAt(last) == stratum.GetAt(0)) {
        stratum.RemoveAt(last);
    }
    if (const std::optional<CDPoint> crossing = stratum.FindSelfCrossing()) {
        node.Fail("多角形が " + PointText(*crossing) + " で自己交差しています");
    }
    node.Require(stratum.GetArea() >= kOnLineDistance * kOnLineDistance, "多角形に面積がありません");
    return stratum;
}

CSpWaterLevel ReadWaterLevel(const JsonNode& node) {
    node.AllowKeys({"name", "points"});
    CSpWaterLevel level(ReadCrossingLine(node["points"]));
    level.LeftToRight();
    return level;
}

CSpSlideFace ReadSlipPolyline(const JsonNode& slipSurface) {
    CSpSlideFace face(ReadCrossingLine(slipSurface["points"]));
    const std::optional<JsonNode> strength = slipSurface.Find("strength");
    if (strength && strength->IsArray()) {
        const auto segments = static_cast<size_t>(face.GetSegmentCount());
        int segment = 0;
        for (const JsonNode& type : strength->Items(segments, segments)) {
            face.SetStrengthType(segment++, ReadStrengthType(type));
        }
    } else if (strength) {
        face.SetFullareaStrengthType(ReadStrengthType(*strength));
    }
    face.LeftToRight();
    return face;
}

Circle ReadSlipCircle(const JsonNode& slipSurface) {
    const JsonNode circle = slipSurface["circle"];
    circle.AllowKeys({"centre", "radius"});
    const std::optional<JsonNode> strength = slipSurface.Find("strength");
    return {ReadPoint(circle["centre"]), circle["radius"].Number(kLength),
            strength ? ReadStrengthType(*strength) : StrengthType::Stratum};
}

CSpOverLoad ReadLoad(const JsonNode& node) {
    node.AllowKeys({"name", "distributed", "concentrated", "arbitrary", "normal", "seismic"});
    CSpOverLoad load(ReadLoadSetting(node));
    load.actsInNormal = node.FlagOr("normal", true);
    load.actsInSeismic = node.FlagOr("seismic", true);
    return load;
}

CSpBoring ReadBoring(const JsonNode& node) {
    node.AllowKeys({"name", "x", "top", "length"});
    CSpBoring boring;
    boring.x = node["x"].Number(kCoordinate);
    boring.top = node["top"].Number(kCoordinate);
    boring.length = node["length"].Number(kDepth);
    return boring;
}

Crack ReadCrack(const JsonNode& node) {
    node.AllowKeys({"x", "dip", "water_depth"});
    return {node["x"].Number(kCoordinate), node.NumberOr("dip", {45.0, 90.0}, 90.0),
            node.NumberOr("water_depth", kDepth, 0.0)};
}

ReservoirSetting ReadReservoir(const JsonNode& node) {
    node.AllowKeys({"method", "level"});
    return {static_cast<ReservoirMethod>(node["method"].Integer(0, 5)), node["level"].Number(kCoordinate)};
}

CircleSearchSetting ReadSearch(const JsonNode& node) {
    node.AllowKeys({"centre_x", "centre_y", "centre_pitch", "radius", "radius_pitch"});
    const CircleSearchSetting search{ReadSearchAxis(node["centre_x"], kCoordinate, node["centre_pitch"]),
                                     ReadSearchAxis(node["centre_y"], kCoordinate, node["centre_pitch"]),
                                     ReadSearchAxis(node["radius"], kLength, node["radius_pitch"])};
    node.Require(search.IsValid(), Format("円弧が多すぎます (%.0f 個まで)", CircleSearchSetting::kMaxCircles));
    return search;
}

CString PointText(const CDPoint& point) {
    return Format("(%.3f, %.3f)", point.x, point.y);
}

}  // namespace section_items
