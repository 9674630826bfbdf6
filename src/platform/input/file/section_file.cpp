#include "platform/input/file/section_file.h"

#include <map>
#include <variant>

#include "platform/base/files.h"
#include "platform/base/work_progress.h"
#include "platform/input/file/section_items.h"
#include "platform/input/file/strata_check.h"
#include "platform/input/shapes/slide_fitting.h"
#include "platform/input/shapes/topograph.h"

using namespace section_items;

namespace {

/// The names of one list of the file, each with the number that its item has in the model.
class NameTable {
public:
    /// `noun` says in a message what the list holds.
    explicit NameTable(CString noun) : m_noun(std::move(noun)) {}

    CString Declare(const JsonNode& item, int number) {
        const JsonNode node = item["name"];
        CString name = node.Name();
        node.Require(m_numbers.emplace(name, number).second, m_noun + " \"" + name + "\" が重複しています");
        return name;
    }

    int Find(const JsonNode& reference) const {
        const CString name = reference.Name();
        const auto found = m_numbers.find(name);
        reference.Require(found != m_numbers.end(), m_noun + " \"" + name + "\" はありません");
        return found->second;
    }

private:
    CString m_noun;
    std::map<CString, int> m_numbers;
};

void CheckStrataFit(const CShapeArray& strata, const std::vector<JsonNode>& nodes) {
    if (const std::optional<StrataMisfit> misfit = FindStrataMisfit(strata)) {
        nodes[static_cast<size_t>(misfit->second)].Fail(
            Format("%s 付近で strata[%d] %s", PointText(misfit->near).c_str(), misfit->first,
                   misfit->overlaps ? "と重なっています" : "との間に隙間があります"));
    }
}

/// A slip surface as the file gives it.
using GivenSurface = std::variant<CSpSlideFace, Circle>;

/// The slip surface that a given one makes under a ground: of a circle, and of a line that dips in more than once, the
/// main piece. One that cannot be fitted stays as it is given, and its cases have no result.
CSpSlideFace SurfaceUnder(const CShape& ground, const GivenSurface& given) {
    if (const Circle* circle = std::get_if<Circle>(&given)) {
        return CSpSlideFace::FromCircle(circle->centre, circle->radius, ground, circle->strength)
            .value_or(LowerHalfCircle(circle->centre, circle->radius, circle->strength));
    }
    const CSpSlideFace& line = std::get<CSpSlideFace>(given);
    const std::vector<CSlideDrawObj> pieces = line.CorrectSlideObj(ground);
    return pieces.size() > 1 ? MainPiece(pieces).TransSpSlide() : line;
}

void ReadMethod(const JsonNode& node, CCase& target) {
    const auto formula = static_cast<Formula>(node["formula"].Integer(0, static_cast<int>(Formula::TakuchiReviseUB)));
    node["formula"].Require(formula != Formula::Tschebotarioff, "計算式 7 は使えません");
    target.SetSikiSelect(formula);

    if (const std::optional<JsonNode> variant = node.Find("variant")) {
        variant->Require(target.IsCalcJanbu(), "計算式 5 と 6 でだけ指定できます");
        if (formula == Formula::Janbu) {
            target.janbuVariant = static_cast<JanbuVariant>(variant->Integer(0, 1));
        } else {
            target.shinJanbuVariant = static_cast<ShinJanbuVariant>(variant->Integer(0, 3));
        }
    }
    if (const std::optional<JsonNode> crack = node.Find("crack")) {
        crack->Require(target.IsCalcJanbu(), "計算式 5 と 6 でだけ指定できます");
        target.GetCrack() = ReadCrack(*crack);
    }
    if (const std::optional<JsonNode> reservoir = node.Find("reservoir")) {
        reservoir->Require(formula == Formula::Reservoir, "計算式 1 でだけ指定できます");
        target.reservoir = ReadReservoir(*reservoir);
    }
}

void ReadConditions(const JsonNode& node, CCase& target) {
    constexpr ValueRange kPlannedFs{0.01, 9.99};
    target.plannedFs = {node.NumberOr("planned_fs", kPlannedFs, kNotSet),
                        node.NumberOr("planned_fs_seismic", kPlannedFs, kNotSet)};
    target.SetEnableU(node.FlagOr("pore_pressure", true));
    if (const std::optional<JsonNode> form = node.Find("pr_form")) {
        target.SetIsBunbo(static_cast<PrForm>(form->Integer(0, 1)));
    }

    const bool seismicOnly = node.FlagOr("seismic_only", false);
    if (seismicOnly || node.Find("kh")) {
        target.kh = node["kh"].Number({0.0, 1.0});
        target.SetQuake(seismicOnly ? QuakeMode::SeismicOnly : QuakeMode::NormalAndSeismic);
    }
}

/// Builds a section from the lists of a file, in the order in which they refer to each other.
class SectionReader {
public:
    SectionData Read(const JsonNode& root) && {
        root.AllowKeys({"water_unit_weight", "soils", "registered_soils", "strength_sets", "specified_strengths",
                        "topographies", "water_levels", "slip_surfaces", "loads", "borings", "cases"});
        m_waterUnitWeight = root.NumberOr("water_unit_weight", {9.0, 11.0}, CCase().GetGanmaW());
        ReadSoils(root);
        ReadStrengths(root);
        ReadShapes(root);
        for (const JsonNode& node : root["cases"].Items(1)) {
            m_data.cases.Add(ReadCase(node));
        }
        return std::move(m_data);
    }

private:
    void ReadSoils(const JsonNode& root) {
        for (const JsonNode& node : root["soils"].Items(1)) {
            m_soils.Declare(node, m_list.AddStratumProp(ReadSoil(node, m_list.GetStratumPropCount())));
        }
        for (const JsonNode& node : root.ItemsOf("registered_soils")) {
            m_data.geology.soils.push_back(ReadRegisteredSoil(node));
        }
    }

    void ReadStrengths(const JsonNode& root) {
        for (const JsonNode& node : root.ItemsOf("strength_sets")) {
            node.AllowKeys({"name", "cohesion", "friction_angle"});
            m_strengthSets.Declare(node, m_list.AddCF(ReadStrength(node)));
        }
        if (const std::optional<JsonNode> specified = root.Find("specified_strengths")) {
            size_t index = 0;
            for (const JsonNode& node : specified->Items(0, 2)) {
                node.AllowKeys({"cohesion", "friction_angle"});
                m_list.specifiedStrengths[index++] = ReadStrength(node);
            }
        }
    }

    void ReadShapes(const JsonNode& root) {
        for (const JsonNode& node : root["topographies"].Items(1)) {
            AddShape(ReadTopography(node), node, m_topographies);
        }
        for (const JsonNode& node : root.ItemsOf("water_levels")) {
            AddShape(ReadWaterLevel(node), node, m_waterLevels);
        }
        for (const JsonNode& node : root.ItemsOf("slip_surfaces")) {
            AddShape(ReadSlipSurface(node), node, m_slipSurfaces);
        }
        for (const JsonNode& node : root.ItemsOf("loads")) {
            AddShape(ReadLoad(node), node, m_loads);
        }
        for (const JsonNode& node : root.ItemsOf("borings")) {
            AddShape(ReadBoring(node), node, m_borings);
        }
    }

    void AddShape(CShape&& shape, const JsonNode& node, NameTable& names) {
        shape.SetName(names.Declare(node, m_list.GetShapeCount(shape.WhatKind())));
        m_list.Add(shape);
    }

    CSpTopograph ReadTopography(const JsonNode& node) const {
        node.AllowKeys({"name", "strata"});
        const std::vector<JsonNode> nodes = node["strata"].Items(1);
        CShapeArray strata;
        for (const JsonNode& stratumNode : nodes) {
            PulseWork();
            stratumNode.AllowKeys({"soil", "polygon"});
            const int soil = m_soils.Find(stratumNode["soil"]);
            CSpStratum stratum = ReadPolygon(stratumNode["polygon"]);
            stratum.SetName(m_list.GetStratumProp(soil).layerName);
            strata.Add(std::move(stratum));
            m_list.AssignNewGround(strata, soil);
        }
        strata = JoinUprightEdges(strata);
        CheckStrataFit(strata, nodes);
        std::optional<CSpTopograph> topography = strata.CreateTopoFromStratum();
        node["strata"].Require(topography.has_value(), "地層が左右につながっていません");
        return std::move(*topography);
    }

    /// The surface under the first topography.
    CSpSlideFace ReadSlipSurface(const JsonNode& node) {
        node.AllowKeys({"name", "points", "circle", "strength"});
        node.Require(node.Find("points").has_value() != node.Find("circle").has_value(),
                     "points と circle のどちらか一つが必要です");
        m_givenSurfaces.push_back(node.Find("points") ? GivenSurface(ReadSlipPolyline(node)) : ReadSlipCircle(node));
        return SurfaceUnder(*m_list.GetShape(ShapeKind::Topograph, 0), m_givenSurfaces.back());
    }

    /// The index of the named slip surface. One that comes out otherwise under this topography than under the first
    /// becomes a further surface of the same name.
    int FindSlipSurface(const JsonNode& reference, int topography) {
        const int index = m_slipSurfaces.Find(reference);
        CSpSlideFace face = SurfaceUnder(*m_list.GetShape(ShapeKind::Topograph, topography),
                                         m_givenSurfaces[static_cast<size_t>(index)]);
        face.SetName(reference.Name());
        for (int other = index; other < m_list.GetShapeCount(ShapeKind::SlideFace); ++other) {
            const CShape& known = *m_list.GetShape(ShapeKind::SlideFace, other);
            if (known.GetName() == face.GetName() && known.CompareCoord(face)) {
                return other;
            }
        }
        return m_list.Add(face);
    }

    CCase ReadCase(const JsonNode& node) {
        node.AllowKeys({"name", "topography", "slip_surface", "search", "water_level", "loads", "strength_set",
                        "formula", "variant", "crack", "reservoir", "kh", "seismic_only", "planned_fs",
                        "planned_fs_seismic", "pr_form", "pore_pressure"});
        CCase result;
        result.SetCaseName(m_cases.Declare(node, m_data.cases.GetSize()));
        result.SetGanmaW(m_waterUnitWeight);
        ReadMethod(node, result);
        ReadConditions(node, result);
        ChooseShapes(node, result);
        if (const std::optional<JsonNode> strengthSet = node.Find("strength_set")) {
            result.SetCFID(m_strengthSets.Find(*strengthSet));
        }
        if (const std::optional<JsonNode> search = node.Find("search")) {
            search->Require(!node.Find("slip_surface"), "slip_surface と同時には指定できません");
            search->Require(!node.Find("crack"), "crack と同時には指定できません");
            result.search = ReadSearch(*search);
        }
        CheckSlipSurfaceNeeds(node, result);
        return result;
    }

    void ChooseShapes(const JsonNode& node, CCase& target) {
        const int topography = m_topographies.Find(node["topography"]);
        target.SelectOnly(ShapeKind::Topograph, topography);
        if (const std::optional<JsonNode> slipSurface = node.Find("slip_surface")) {
            target.SelectOnly(ShapeKind::SlideFace, FindSlipSurface(*slipSurface, topography));
        }
        if (const std::optional<JsonNode> waterLevel = node.Find("water_level")) {
            target.SelectOnly(ShapeKind::WaterLevel, m_waterLevels.Find(*waterLevel));
        }
        for (const JsonNode& reference : node.ItemsOf("loads")) {
            const int load = m_loads.Find(reference);
            reference.Require(!target.IsActive(ShapeKind::OverLoad, load), "同じ荷重が重複しています");
            target.SetVisible(true, ShapeKind::OverLoad, load);
            target.SetActive(ShapeKind::OverLoad, load);
        }
        for (int boring = 0; boring < m_list.GetShapeCount(ShapeKind::Boring); ++boring) {
            target.SetVisible(true, ShapeKind::Boring, boring);
        }
    }

    /// Refuses a case whose slip surface lacks a strength that it names, or does not reach under the crack.
    void CheckSlipSurfaceNeeds(const JsonNode& node, const CCase& read) const {
        if (const std::optional<JsonNode> crack = node.Find("crack")) {
            crack->Require(read.GetCrackCoordinates(m_list).has_value(), "亀裂がすべり面に届きません");
        }
        const CSpSlideFace* face = read.GetActiveSlideFace(m_list);
        if (!face) {
            return;
        }
        const JsonNode reference = node["slip_surface"];
        reference.Require(!face->IsIncludeRev() || read.GetCFID(m_list) > 0,
                          "逆算強度を使うすべり面には strength_set が必要です");
        for (const StrengthType type : {StrengthType::Specified1, StrengthType::Specified2}) {
            reference.Require(!face->HasStrengthType(type) || m_list.GetSlipStrength(type, read, nullptr, 0.0).IsSet(),
                              "すべり面が使う指定強度が specified_strengths にありません");
        }
    }

    SectionData m_data;
    CConditionList& m_list = m_data.conditions;
    double m_waterUnitWeight = 0.0;
    std::vector<GivenSurface> m_givenSurfaces;  ///< By the index of the slip surface.
    NameTable m_soils{"土質"};
    NameTable m_strengthSets{"逆算強度"};
    NameTable m_topographies{"地形"};
    NameTable m_waterLevels{"水位"};
    NameTable m_slipSurfaces{"すべり面"};
    NameTable m_loads{"荷重"};
    NameTable m_borings{"ボーリング"};
    NameTable m_cases{"ケース"};
};

}  // namespace

SectionData ParseSection(std::string_view json) {
    return SectionReader().Read(JsonNode::Parse(json));
}

SectionData ReadSectionFile(const CString& path) {
    try {
        return ParseSection(ReadFileBytes(path));
    } catch (const SectionFileError& error) {
        throw SectionFileError(path + ": " + error.what());
    }
}
