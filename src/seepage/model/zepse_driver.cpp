/*
 * Holds the seepage settings, the solver's mesh and its results, and carries them between the
 * model, the solver's files and the document. For a run, SetVorneldata checks the soils and builds
 * the section that ConvertCaseToZps writes. The output comes back through Load_nelm, Load_nSFD,
 * Load_nSFR and Load_nwl in that order, since the later ones compare their counts with the mesh or
 * the results already loaded. Each loader replaces its data only after its checks, so a bad file
 * leaves the former data in place. Serialize makes similar checks on what a document holds.
 */
#include "seepage/model/zepse_driver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/base/not_set.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/seepage/section_files.h"
#include "platform/seepage/solver_files.h"
#include "platform/seepage/solver_process.h"
#include "platform/seepage/text_file.h"

namespace {

// Infinity, NaN and magnitudes of 1e30 or more count as not set.
bool IsSetValue(double v) {
    return std::isfinite(v) && std::abs(v) < 1e30;
}

/// The common lines of a failure code of any of the programs.
CString CommonFailure(int code) {
    switch (code) {
        case 0: return "プログラムを起動できませんでした。";
        case -1: return "計算が中断されました。";
        case -2: return "入力ファイルを読み込めませんでした。";
        case -3: return "入力ファイルの形式に誤りがあります。";
        case -7: return "出力ファイルを書き込めませんでした。";
        case seepage::kKilled: return "プログラムが異常終了しました。";
        // Empty tells the caller to word the code itself: -4, for one, has a different message for
        // each program.
        default: return {};
    }
}

CString CodeLine(int code) {
    return Format("(終了コード %d)", code);
}

}  // namespace

void CZepseRecord::Serialize(CArchive& ar) {
    // The same call loads and stores, so the order of the arguments is the layout in the document.
    // Moving, adding or removing one makes existing documents read wrongly.
    ar.Exchange(time, totalHead, pressureHead, nodeFlow, velocityX, velocityY);
}
void CZepseOutputTime::Serialize(CArchive& ar) {
    ar.Exchange(time, flag);
}
void CZepseRain::Serialize(CArchive& ar) {
    ar.Exchange(time, amount);
}
void CZepseRange::Serialize(CArchive& ar) {
    ar.Exchange(x1, y1, x2, y2, text);
}
void CHaisuiLayer::Serialize(CArchive& ar) {
    prop.Serialize(ar);
    prop.SerializeResidual(ar);
    prop.seepage.Serialize(ar);
    ar.Exchange(corner1, corner2, thickness, use);
    ar.Require(use == 0 || use == 1, "排水層の使用の指定が範囲外です");
}

void CZepseMeshRegion::Serialize(CArchive& ar) {
    ar.Exchange(x1, y1, x2, y2, size1, size2);
}

namespace {

/// A record of a sheet is wholly empty (a row left between filled ones, which meshing skips), wholly filled, or
/// partly filled, which cannot be meshed.
bool PartlySet(std::initializer_list<double> values) {
    const auto set = std::count_if(values.begin(), values.end(), IsSetValue);
    // Of the six values of a mesh region, 0 or 6 set is fine, while 1 to 5 set is partly filled.
    return set > 0 && set < static_cast<std::ptrdiff_t>(values.size());
}

}  // namespace

int CZepseDriver::IsValidMeshSetting() const {
    if (set.meshType != 1 && set.meshType != 2)
        return 0;
    for (const CZepseMeshRegion& r : set.meshRegions)
        if (PartlySet({r.x1, r.y1, r.x2, r.y2, r.size1, r.size2}))
            return 0;
    for (const CDPoint& p : set.addedPoints)
        if (PartlySet({p.x, p.y}))
            return 0;
    return 1;
}

int CZepseDriver::IsValidTimeSetting() const {
    // A steady calculation needs no output times; any other needs at least one.
    return IsTeijouKeisan() || !set.outputTimes.empty() ? 1 : 0;
}

// Keeps the settings alone, not the mesh or the results. There is one backup, so a second call
// before BackOrgDataModel replaces the first.
void CZepseDriver::CopyDataModelForCalc() {
    m_backup = set;
}

void CZepseDriver::BackOrgDataModel() {
    if (!m_backup)
        return;
    set = *m_backup;
    // The backup is used up, so a second call cannot undo settings edited after the first.
    m_backup.reset();
}

bool CZepseDriver::Load_nelm(const CString& path) {
    try {
        // The file is read whole before the old mesh is cleared; a fault in it leaves the old mesh
        // as it was.
        const seepage::Mesh mesh = seepage::ReadMeshFile(path);
        meshNodes.clear();
        for (const seepage::Point& p : mesh.nodes)
            meshNodes.emplace_back(p.x, p.y);
        meshElements.clear();
        for (const seepage::MeshElement& e : mesh.elements) {
            // A row is the material followed by the node numbers: material 2 on nodes 5, 6 and 9
            // becomes {2, 5, 6, 9}. So 4 numbers mean a triangle and 5 a quadrilateral, and
            // whoever walks the nodes starts at index 1.
            std::vector<int> row{e.material};
            row.insert(row.end(), e.nodes.begin(), e.nodes.end());
            meshElements.push_back(row);
        }
        return true;
    } catch (const seepage::FileFault&) {
        return false;
    }
}

// Keeps nothing of the file; it only tells whether its numbers of nodes and elements match the
// mesh, so Load_nelm has to come first.
bool CZepseDriver::Load_nSFD(const CString& path) {
    try {
        const seepage::Model model = seepage::ReadModelFile(path);
        return model.nodes.size() == meshNodes.size() && model.elements.size() == meshElements.size();
    } catch (const seepage::FileFault&) {
        return false;
    }
}

bool CZepseDriver::Load_nSFR(const CString& path) {
    try {
        const std::vector<seepage::Record> records = seepage::ReadResultFile(path);
        // Records are gathered aside, so that a bad one late in the file does not leave half of
        // the new results in place of the old.
        std::vector<CZepseRecord> loaded;
        for (const seepage::Record& r : records) {
            if (r.head.size() != meshNodes.size() || r.vx.size() != meshElements.size())
                return false;
            // The output times follow one another; a record out of order would be read as a later time.
            if (!loaded.empty() && !(r.time > loaded.back().time))
                return false;
            loaded.push_back({r.time, r.head, r.pressure, r.flow, r.vx, r.vy});
        }
        results = std::move(loaded);
        // The last output time becomes the current one; -1 stands for no result.
        currentResult = results.empty() ? -1 : static_cast<int>(results.size()) - 1;
        return true;
    } catch (const seepage::FileFault&) {
        return false;
    }
}

int CZepseDriver::Load_nwl(const CString& path) {
    try {
        const std::vector<seepage::WaterLine> lines = seepage::ReadWaterLineFile(path);
        // Compared with the results in memory, so Load_nSFR has to succeed before this. Line i
        // then belongs to record i, which is how the two are matched from here on.
        if (lines.size() != results.size())
            return 0;
        // Each line belongs to its record's time and runs left to right across the section; a line without two
        // points would calculate the stability of that time as if the ground held no water.
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::vector<seepage::Point>& points = lines[i].points;
            if (lines[i].time != results[i].time || points.size() < 2)
                return 0;
            // Strictly rising x also refuses a repeated point and a vertical piece. The test is
            // written as a negation so that a NaN fails it too.
            for (size_t k = 1; k < points.size(); ++k)
                if (!(points[k].x > points[k - 1].x))
                    return 0;
        }
        waterLines.clear();
        for (const seepage::WaterLine& line : lines) {
            std::vector<CDPoint> points;
            for (const seepage::Point& p : line.points)
                points.emplace_back(p.x, p.y);
            waterLines.push_back(std::move(points));
        }
        return 1;
    } catch (const seepage::FileFault&) {
        return 0;
    }
}

// Adds the message without the code; GetDorvikError2 adds the line with the code. A code common to
// the programs ends the method after its one line.
void CZepseDriver::GetDorvikError(int code, CStringArray& lines) const {
    if (CString common = CommonFailure(code); !common.empty()) {
        lines.push_back(common);
        return;
    }
    if (code == -4)
        lines.push_back("断面の地層・メッシュサイズ・排水層の設定に誤りがあります。");
    if (code == -5)
        lines.push_back("gmsh による要素分割ができませんでした。");
    if (code != -4 && code != -5)
        lines.push_back("要素分割で不明なエラーが発生しました。");
}

void CZepseDriver::GetDorvikError2(int code, CStringArray& lines) const {
    lines.push_back(CodeLine(code));
}

// Like GetDorvikError, this leaves the line with the code to a second method, GetTalmunoError2.
void CZepseDriver::GetTalmunoError(int code, CStringArray& lines) const {
    if (CString common = CommonFailure(code); !common.empty()) {
        lines.push_back(common);
        return;
    }
    lines.push_back(code == -4   ? "土質定数、不飽和浸透特性に誤りがあります。"
                    : code == -8 ? "出力時間・降雨・収束条件の設定に誤りがあります。"
                                 : "浸透流計算データの作成で不明なエラーが発生しました。");
}

void CZepseDriver::GetTalmunoError2(int code, CStringArray& lines) const {
    lines.push_back(CodeLine(code));
}

void CZepseDriver::GetPelskarError(int code, CStringArray& lines) const {
    if (CString common = CommonFailure(code); !common.empty())
        lines.push_back(common);
    else if (code == -4)
        lines.push_back("浸透流モデルデータに誤りがあります。");
    else if (code == -6)
        lines.push_back("最小タイムステップでも収束しませんでした。収束しなかった時刻より前の結果は残ります。");
    else
        lines.push_back("浸透流計算で不明なエラーが発生しました。");
    // Unlike the other two programs, the code follows here in the same call, after a common
    // message as well, so there is no second method to call.
    lines.push_back(CodeLine(code));
}

namespace {

std::vector<seepage::Point> ToPoints(const std::vector<CDPoint>& points) {
    std::vector<seepage::Point> out;
    for (const CDPoint& p : points)
        out.push_back({p.x, p.y});
    return out;
}

/// The strata of the case's active topography, in order; empty without one.
std::vector<const CSpStratum*> StrataOf(const CConditionList& list, const CCase& analysisCase) {
    std::vector<const CSpStratum*> strata;
    if (const CSpTopograph* topograph = analysisCase.GetActiveTopograph(list))
        for (int i = 0; i < topograph->GetPolyArray().GetSize(); ++i)
            strata.push_back(&topograph->GetPolyArray().GetAt(i));
    return strata;
}

/// The mesh size of a stratum: the smaller of its two sizes that are set and positive; 0 when neither is.
double MeshSizeOf(const CSeepageProp& seepage) {
    // 0 doubles as "none found yet", which works because only positive sizes are taken. Sizes 2.0
    // and 0.5 give 0.5; one not set and 2.0 give 2.0.
    double size = 0.0;
    for (double v : {seepage.meshSize1, seepage.meshSize2})
        if (IsSetValue(v) && v > 0.0 && (size == 0.0 || v < size))
            size = v;
    return size;
}

}  // namespace

bool CZepseDriver::CheckSoilData(const CConditionList& list, const CCase& analysisCase, CStringArray& log) const {
    const std::vector<const CSpStratum*> strata = StrataOf(list, analysisCase);
    if (strata.empty()) {
        log.push_back("地層のある地形がありません。");
        return false;
    }
    // The checks go on after a fault, so that one attempt logs every stratum and drain that needs
    // attention.
    bool complete = true;
    for (const CSpStratum* stratum : strata) {
        const CStratumProp* soil = stratum->GetPropPtr();
        // A stratum without a soil is caught here, which lets SetVorneldata use the soil pointers
        // without testing them again.
        if (!soil || !soil->seepage.IsComplete()) {
            log.push_back(Format("地層「%s」の透水係数・比貯留係数・不飽和浸透特性が設定されていません。",
                                 stratum->GetPropString(0).c_str()));
            complete = false;
        } else if (MeshSizeOf(soil->seepage) == 0.0) {
            log.push_back(
                Format("地層「%s」の基本メッシュの大きさが設定されていません。", stratum->GetPropString(0).c_str()));
            complete = false;
        }
    }
    for (const CHaisuiLayer& layer : set.drains) {
        // A drain that is switched off is left out of the solver's input as well, so its gaps do
        // not matter.
        if (layer.use == 0)
            continue;
        if (!layer.prop.seepage.IsComplete()) {
            log.push_back(Format("排水層「%s」の透水係数・比貯留係数・不飽和浸透特性が設定されていません。",
                                 layer.prop.layerName.c_str()));
            complete = false;
        } else if (!AllSet(layer.corner1.x, layer.corner1.y, layer.corner2.x, layer.corner2.y)) {
            log.push_back(Format("排水層「%s」の範囲が設定されていません。", layer.prop.layerName.c_str()));
            complete = false;
        }
    }
    return complete;
}

bool CZepseDriver::SetVorneldata(const CConditionList& list, const CCase& analysisCase, CStringArray& log) {
    // Dropped before the check, so that after a failure ConvertCaseToZps has no section of an
    // earlier case to write.
    m_input.reset();
    if (!CheckSoilData(list, analysisCase, log))
        return false;
    seepage::Section s;
    s.mode = static_cast<int>(set.mode);
    s.unit = set.rainUnit;
    s.meshType = set.meshType;
    s.tolerance = set.tolerance;
    s.maxIterations = set.maxIterations;
    s.suctionFloor = set.suctionBound;
    s.waterRule = set.waterRule;
    s.saturatedDistance = set.saturatedDistance;
    s.smallestStep = set.smallestStep;
    s.largestStep = set.largestStep;
    for (const CZepseOutputTime& t : set.outputTimes)
        s.outputTimes.push_back(t.time);
    for (const CZepseRain& r : set.rain)
        s.rain.push_back({r.time, r.amount});
    s.leftFixed = set.leftFixed != 0;
    s.rightFixed = set.rightFixed != 0;
    s.faceMode = set.faceMode;
    for (const CZepseRange& r : set.noInfiltration)
        s.noInfiltration.push_back({{r.x1, r.y1}, {r.x2, r.y2}});
    for (const CZepseRange& r : set.noExudation)
        s.noExudation.push_back({{r.x1, r.y1}, {r.x2, r.y2}});
    for (const CZepseMeshRegion& r : set.meshRegions)
        s.meshRegions.push_back({{r.x1, r.y1}, {r.x2, r.y2}, r.size1, r.size2});
    s.fixedPoints = ToPoints(set.addedPoints);

    const CSpTopograph* topograph = analysisCase.GetActiveTopograph(list);
    // The check above passes only with strata from the active topography, so the pointer is not
    // null here. Turning the points left to right changes the object, hence the copy; the model's
    // own section keeps its direction.
    CSpTopograph ground(*topograph);
    ground.LeftToRight();
    s.surface = ToPoints(ground.GetPoints());
    // A case without an active water level is accepted; the section's water level is then left as
    // constructed.
    if (const CSpWaterLevel* level = analysisCase.GetActiveWaterLevel(list)) {
        CSpWaterLevel turned(*level);
        turned.LeftToRight();
        s.waterLevel = ToPoints(turned.GetPoints());
    }
    std::vector<const CStratumProp*> soils;  // one material for each soil, in the order the strata first use them
    for (const CSpStratum* stratum : StrataOf(list, analysisCase)) {
        const CStratumProp* soil = stratum->GetPropPtr();
        // Soils are told apart by address, not by content: two soils with equal values become two
        // materials. Strata with soils A, B, A give materials A, B and the numbers 0, 1, 0.
        auto found = std::find(soils.begin(), soils.end(), soil);
        if (found == soils.end()) {
            soils.push_back(soil);
            const CSeepageProp& p = soil->seepage;
            s.materials.push_back({p.kx, p.ky, p.ss, p.curveKind, ToPoints(p.FirstCurve()), ToPoints(p.SecondCurve())});
            // Adding to the vector invalidates `found`, so it is set anew. Up to here `soils` and
            // `s.materials` grow in step, which makes the position in one the material number in
            // the other.
            found = soils.end() - 1;
        }
        s.strata.push_back(
            {static_cast<int>(found - soils.begin()), MeshSizeOf(soil->seepage), ToPoints(stratum->GetPoints())});
    }
    for (const CHaisuiLayer& layer : set.drains) {
        if (layer.use == 0)
            continue;
        const CSeepageProp& p = layer.prop.seepage;
        // Each drain in use gets a material of its own after those of the soils, even if its
        // values repeat. With two soils, the first drain in use has number 2.
        s.materials.push_back({p.kx, p.ky, p.ss, p.curveKind, ToPoints(p.FirstCurve()), ToPoints(p.SecondCurve())});
        s.drains.push_back({static_cast<int>(s.materials.size()) - 1,
                            {layer.corner1.x, layer.corner1.y},
                            {layer.corner2.x, layer.corner2.y}});
    }
    // Stored only once complete, so `m_input` holds either a whole section or nothing.
    m_input = std::move(s);
    return true;
}

bool CZepseDriver::ConvertCaseToZps(const CString& path) const {
    // Without a successful SetVorneldata before it there is nothing to write, and the result is
    // the same false as for a file that cannot be written.
    if (!m_input)
        return false;
    try {
        seepage::WriteSectionFile(path, *m_input);
        return true;
    } catch (const seepage::FileFault&) {
        return false;
    }
}

// Without `all` the mesh stays, for new results on the same mesh. The settings and the prepared
// input are not touched in either case.
void CZepseDriver::ClearData_Result(bool all) {
    results.clear();
    waterLines.clear();
    stability.clear();
    contours.clear();
    // The current result and the selections are indices into lists that may now be empty, so they
    // go back to -1 together with them.
    currentResult = -1;
    selectedNode = selectedElement = -1;
    if (all) {
        meshNodes.clear();
        meshElements.clear();
    }
}

void CZepseSettings::Serialize(CArchive& ar) {
    ar.ExchangeCode(mode, Mode::Steady, Mode::Transient, Mode::Transient);
    ar.Exchange(rainUnit, waveName, rain, tolerance, maxIterations, suctionBound, waterRule, saturatedDistance,
                smallestStep, largestStep, outputTimes, meshType, meshRegions, addedPoints, faceMode, leftFixed,
                rightFixed, noInfiltration, noExudation);
    // Documents of earlier versions hold no drains. Clearing them keeps the drains of a previous
    // document from staying in settings that are loaded again.
    if (QuillonGetDocVer() >= kFirstVersionWithSeepageSoils)
        ar.Exchange(drains);
    else
        drains.clear();
}

namespace {

/// Loaded results belong to the loaded mesh, as every run leaves them: the nodes lie where the section's points may,
/// each element has a material and three or four nodes of the mesh, each record has a value per node or per element
/// of each quantity it holds, the records follow one another in time, and the water lines, one per record or none,
/// run left to right. The drawing and the tables index by these numbers.
void RequireResultsOfMesh(const CArchive& ar, const CZepseDriver& driver) {
    const size_t nodes = driver.meshNodes.size();
    const size_t elements = driver.meshElements.size();
    for (const CDPoint& node : driver.meshNodes)
        ar.Require(stored_range::kSigned.Contains(node.x) && stored_range::kSigned.Contains(node.y),
                   "メッシュの節点の座標が範囲外です");
    for (const std::vector<int>& element : driver.meshElements) {
        // The material takes the first place, so 4 or 5 numbers mean 3 or 4 nodes.
        ar.Require(element.size() == 4 || element.size() == 5, "要素の節点の数が 3 でも 4 でもありません");
        ar.Require(element[0] >= 0, "要素の材料の番号が範囲外です");
        for (size_t k = 1; k < element.size(); ++k)
            ar.Require(element[k] >= 0 && static_cast<size_t>(element[k]) < nodes, "要素の節点の番号が範囲外です");
    }
    for (size_t i = 0; i < driver.results.size(); ++i) {
        const CZepseRecord& record = driver.results[i];
        // A record may lack a quantity, as those that are made without a run do, but never has a part of one.
        const auto fits = [](const std::vector<double>& values, size_t count) {
            return values.empty() || values.size() == count;
        };
        ar.Require(fits(record.totalHead, nodes) && fits(record.pressureHead, nodes) && fits(record.nodeFlow, nodes) &&
                       fits(record.velocityX, elements) && fits(record.velocityY, elements),
                   "浸透流の結果の数がメッシュと合いません");
        // Equal times are refused as well as falling ones; the first record has none before it to
        // compare with.
        ar.Require(i == 0 || record.time > driver.results[i - 1].time, "浸透流の結果の時刻が順に並んでいません");
    }
    ar.Require(driver.waterLines.empty() || driver.waterLines.size() == driver.results.size(),
               "水位線の数が結果の数と合いません");
    for (const std::vector<CDPoint>& line : driver.waterLines) {
        ar.Require(line.size() >= 2, "水位線の点が足りません");
        for (size_t k = 1; k < line.size(); ++k)
            ar.Require(line[k].x > line[k - 1].x, "水位線の点が左から右に並んでいません");
    }
}

}  // namespace

void CZepseDriver::Serialize(CArchive& ar) {
    // A document of an earlier version has no seepage part: loading gives a fresh driver instead
    // of the previous document's data, and storing writes nothing.
    if (QuillonGetDocVer() < kFirstVersionWithSeepage) {
        if (ar.IsLoading())
            *this = CZepseDriver();
        return;
    }
    ar.Exchange(set, meshNodes, results, currentResult);
    const size_t elements = ar.ExchangeCount(meshElements.size(), 4);
    // On loading, the list gets its length from the count just read, so that the one loop below
    // serves both directions. The water lines are handled in the same way.
    if (ar.IsLoading())
        meshElements.assign(elements, {});
    for (std::vector<int>& element : meshElements)
        ar.Exchange(element);
    const size_t lines = ar.ExchangeCount(waterLines.size(), 4);
    if (ar.IsLoading())
        waterLines.assign(lines, {});
    for (std::vector<CDPoint>& line : waterLines)
        ar.Exchange(line);
    // Has to wait until the mesh, the results and the water lines are all in, since it checks them
    // against each other.
    if (ar.IsLoading())
        RequireResultsOfMesh(ar, *this);
    // With 3 results the index may run from -1, for none, to 2.
    ar.Require(currentResult >= -1 && currentResult < static_cast<int>(results.size()), "結果の番号が範囲外です");
    ar.Exchange(stability, displayMode, contourKind);
    for (std::uint32_t& colour : contourColours)
        ar.Exchange(colour);
    // Fewer than the results is accepted, since the stability may not have been calculated for all
    // the output times.
    ar.Require(stability.size() <= results.size(), "安定計算の結果の数が出力時間の数を越えています");
    ar.Require(displayMode == 0 || displayMode == 1, "表示する条件が範囲外です");
    ar.Require(contourKind == 0 || contourKind == 1, "等値線の種類が範囲外です");
    if (ar.IsLoading()) {
        // Contours and selections are not part of the document; those in memory belong to the mesh
        // that was just replaced.
        contours.clear();
        selectedNode = selectedElement = -1;
    }
}
