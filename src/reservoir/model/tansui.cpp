#include "reservoir/model/tansui.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

// The document versions from which the optional parts of the record are stored.
constexpr int kSinceStrataRatios = 300;
constexpr int kSinceResidualLine = 380;
constexpr int kSinceRatioOfRow3 = 381;
constexpr int kSincePrFormula = 435;

/// What the method pages take for a planned safety factor, and for Kh₁ and Kh₂. A planned Fs may also come from
/// the case, whose fields reach 9.999.
constexpr ValueRange kPlannedFsRange{0.01, 9.999};
constexpr ValueRange kSeismicCoefficientRange{0.0, 9.9999};

/// The bedrock line and its ticks in the section view.
constexpr CPen kBedrockPen = CPen::Solid(RGB(144, 120, 0));

/// Whether a pitch can carry a sweep from one level to the next: 0, or positive and large enough to change it.
bool IsUsablePitch(double pitch, double from) {
    return pitch == 0.0 || (std::isfinite(pitch) && pitch > 0.0 && from + pitch != from && from - pitch != from);
}

struct RisingEntry {
    double level;
    double pitch;
};

struct FallingEntry {
    double level;
    double pitch;
    double ratio;
    int hold;
};

std::unique_ptr<CTansui> NewStage(double level, double kh, const CTansuiBase& method) {
    auto stage = std::make_unique<CTansui>();
    stage->level = level;
    stage->seismicCoefficient = kh;
    stage->plannedFs = method.plannedFs;
    stage->plannedFsSeismic = method.plannedFsSeismic;
    return stage;
}

}  // namespace

void sTansuiLevelRow::Serialize(CArchive& ar) {
    // A pitch that the sheet refuses, or a level or ratio beyond any number, is damage: the stages would take it.
    ExchangeWithin(ar, stored_range::kSigned, level);
    ar.Exchange(rising);
    ExchangeWithin(ar, stored_range::kNotNegative, risingPitch);
    ar.Exchange(falling);
    ExchangeWithin(ar, stored_range::kNotNegative, fallingPitch);
    ExchangeWithin(ar, stored_range::kSigned, residualRatio);
    ar.Exchange(hold);
}

void CTansuiBase::Copy(const CTansuiBase& source) {
    situation = source.situation;
    plannedFs = source.plannedFs;
    coefficientChoice = source.coefficientChoice;
    backFs = source.backFs;
    correction = source.correction;
    kh1 = source.kh1;
    kh2 = source.kh2;
    plannedFsSeismic = source.plannedFsSeismic;
    perStratum = source.perStratum;
}

void CTansuiBase::DeleteTansui() {
    up.clear();
    down.clear();
}

void CTansuiBase::Serialize(CArchive& ar) {
    // The back-calculated Fs and λ may be derived one from the other beyond their fields, so they are only bounded.
    ar.Exchange(situation);
    ExchangeWithin(ar, kPlannedFsRange, plannedFs);
    ar.Exchange(coefficientChoice);
    ExchangeWithin(ar, stored_range::kSigned, backFs, correction);
    ExchangeWithin(ar, kSeismicCoefficientRange, kh1, kh2);
    ExchangeWithin(ar, kPlannedFsRange, plannedFsSeismic);
    ar.Require(situation == 0 || situation == 1, "湛水の計算条件が範囲外です");
    if (QuillonGetDocVer() >= kSinceStrataRatios) {
        ar.Exchange(perStratum);
    }
}

void CTansuiBase::Draw(CDC& dc, const ViewInf& view, bool lineFlag, double left, double right) const {
    if (!drawSwitch) {
        return;
    }
    for (const double level : {currentUp, currentDown}) {
        if (isvalids(level)) {
            DrawWaterStretch(dc, view, lineFlag, {left, level}, {right, level});
        }
    }
}

CTansuiData::CTansuiData() {
    residualLine.SetName("残留水位線");
    residualLineFitted.SetName("残留水位線");
    bedrockLine.SetName("基盤岩線");
}

CTansuiData::~CTansuiData() {
    DeleteAryWL();
}

void CTansuiData::SetData(CWnd* view, CConditionList& list, CCase& workingCase) {
    m_context = {view, &list, &workingCase};
}

void CTansuiData::DataCopy(const CTansuiData& source) {
    methodCode = source.methodCode;
    standardWater.Copy(source.standardWater);
    filldam.Copy(source.filldam);
    rows = source.rows;
    printItems = source.printItems;
    repeatedArcMode = source.repeatedArcMode;
    activeIndex = source.activeIndex;
    activeDirection = source.activeDirection;
    residualMode = source.residualMode;
    residualRatio5 = source.residualRatio5;
    residualRatio3 = source.residualRatio3;
    residualLine.CopySuii(source.residualLine);
    residualLineFitted.CopySuii(source.residualLineFitted);
    bedrockLine.CopyStratumLine(source.bedrockLine);
    prFormula = source.prFormula;
    resultDisplay = source.resultDisplay;
    caseRegistered = source.caseRegistered;
}

void CTansuiData::Copy(const CTansuiData& source) {
    DataCopy(source);
    m_context = source.m_context;
}

void CTansuiData::Serialize(CArchive& ar) {
    const int version = QuillonGetDocVer();
    ar.Exchange(standardWater, filldam);
    if (version >= kSinceResidualLine) {
        ar.Exchange(residualLine, residualLineFitted, bedrockLine);
    }
    ar.ExchangeCode(methodCode, 0, 5);
    for (sTansuiLevelRow& row : rows) {
        ar.Exchange(row);
    }
    if (version >= kSinceResidualLine) {
        ar.ExchangeCode(residualMode, 0, 1);
        ExchangeWithin(ar, stored_range::kSigned, residualRatio5);
    } else if (ar.IsLoading()) {
        residualMode = 0;
    }
    if (version >= kSinceRatioOfRow3) {
        ExchangeWithin(ar, stored_range::kSigned, residualRatio3);
    }
    if (version >= kSincePrFormula) {
        ar.ExchangeCode(prFormula, 0, 1);
    }
}

CTansuiBase* CTansuiData::GetTansuiBase(long code) {
    if (code == 0 || code == 2 || code == 4) {
        return &standardWater;
    }
    if (code == 1 || code == 3 || code == 5) {
        return &filldam;
    }
    return nullptr;
}

long CTansuiData::GetBaseCalcMethod(bool fromCase) const {
    long code = methodCode;
    if (fromCase && m_context.workingCase) {
        const CCase& workingCase = *m_context.workingCase;
        if (workingCase.GetSikiSelect() != Formula::Reservoir) {
            return static_cast<long>(workingCase.GetSikiSelect());
        }
        code = static_cast<long>(workingCase.reservoir.method);
    }
    return code == 2 || code == 3 ? 2 : code == 4 || code == 5 ? 8 : 0;
}

int CTansuiData::IsQuake() const {
    const CTansuiBase* method = GetTansuiBase();
    return method && method->situation != 0 ? 1 : 0;
}

void CTansuiData::SetDrawFlag(int code, bool on) {
    if (CTansuiBase* method = GetTansuiBase(code)) {
        method->drawSwitch = on;
    }
}

void CTansuiData::DeleteResultTansui() {
    standardWater.DeleteTansui();
    filldam.DeleteTansui();
}

void CTansui::SetRepMesh(std::optional<CRepMesh> newMesh, std::optional<CRepeatArray> newChildren) {
    ClearOldResult();
    mesh = std::move(newMesh);
    children = std::move(newChildren);
}

void CTansui::ClearOldResult() {
    mesh.reset();
    children.reset();
}

void CTansui::SetFsPr(std::span<const CRepMeshPoint* const> records) {
    constexpr double kLarge = 9e32;
    extremes = {-1, -1, -1, -1};
    std::array<double, 4> best{kLarge, -kLarge, kLarge, -kLarge};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const FsPr values = records[i]->GetFsPr();
        const std::array<double, 4> of{values.fs, values.pr, values.fsSeismic, values.prSeismic};
        for (std::size_t k = 0; k < 4; ++k) {
            const bool least = k % 2 == 0;
            if (isvalids(of[k]) && (least ? of[k] < best[k] : of[k] > best[k])) {
                best[k] = of[k];
                extremes[k] = static_cast<int>(i);
            }
        }
    }
    const auto found = [&](std::size_t k) { return extremes[k] >= 0 ? best[k] : kNotSet; };
    fs = found(0);
    pr = found(1);
    fsSeismic = found(2);
    prSeismic = found(3);
}

const std::vector<std::unique_ptr<CTansui>>* CTansuiData::GetArrayUp() const {
    const CTansuiBase* method = GetTansuiBase();
    return method ? &method->up : nullptr;
}

const std::vector<std::unique_ptr<CTansui>>* CTansuiData::GetArrayDown() const {
    const CTansuiBase* method = GetTansuiBase();
    return method ? &method->down : nullptr;
}

int CTansuiData::GetArrayUpNum() const {
    const CTansuiBase* method = GetTansuiBase();
    return method ? static_cast<int>(method->up.size()) : 0;
}

int CTansuiData::GetArrayDownNum() const {
    const CTansuiBase* method = GetTansuiBase();
    return method ? static_cast<int>(method->down.size()) : 0;
}

void CTansuiData::SetActiveTansui(int direction, int index) {
    activeDirection = direction;
    activeIndex = index;
}

const CTansui* CTansuiData::GetActiveTansui() const {
    const CTansuiBase* method = GetTansuiBase();
    if (!method) {
        return nullptr;
    }
    const auto& stages = activeDirection != 0 ? method->down : method->up;
    return activeIndex >= 0 && activeIndex < static_cast<int>(stages.size()) ? stages[activeIndex].get() : nullptr;
}

void CTansuiData::GetWLTansuiIndex(double level, double levelBefore, int& direction, int& index) const {
    direction = index = -1;
    const CTansuiBase* method = GetTansuiBase();
    if (!method) {
        return;
    }
    for (std::size_t i = 0; i < method->up.size(); ++i) {
        if (method->up[i]->level == level) {
            direction = 0;
            index = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < method->down.size(); ++i) {
        if (method->down[i]->level == level && method->down[i]->levelBefore == levelBefore) {
            direction = 1;
            index = static_cast<int>(i);
        }
    }
}

bool CTansuiData::SetDataArray(CTansuiBase& method, int* risingCount, int* fallingCount) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (AllSet(rows[i].level, rows[j].level) && !(rows[i].level > rows[j].level)) {
                return false;
            }
        }
    }
    std::vector<RisingEntry> rising;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->rising == 1) {
            rising.push_back({row->level, row->risingPitch});
        }
    }
    std::vector<FallingEntry> falling;
    for (const sTansuiLevelRow& row : rows) {
        if (row.falling == 1) {
            const bool byLine = residualMode == 1;
            falling.push_back({row.level, row.fallingPitch, byLine ? 0.0 : row.residualRatio, byLine ? 0 : row.hold});
        }
    }
    for (std::size_t k = 0; k < rising.size(); ++k) {
        const bool last = k + 1 == rising.size();
        if (!isvalids(rising[k].level) ||
            (!last && !(isvalids(rising[k].pitch) && IsUsablePitch(rising[k].pitch, rising[k].level)))) {
            return false;
        }
    }
    for (std::size_t k = 0; k < falling.size(); ++k) {
        const bool last = k + 1 == falling.size();
        if (!isvalids(falling[k].level)) {
            return false;
        }
        if (!last && !(isvalids(falling[k].pitch) && IsUsablePitch(falling[k].pitch, falling[k].level))) {
            return false;
        }
        if (!last && method.perStratum == 0 && !isvalids(falling[k].ratio)) {
            return false;
        }
    }
    if (rising.empty() && falling.empty()) {
        return false;
    }

    if (!rising.empty()) {
        lowestLevel = rising.front().level;
        highestLevel = rising.back().level;
    }
    if (!falling.empty()) {
        if (!rising.empty()) {
            lowestLevel = std::min(lowestLevel, falling.back().level);
            highestLevel = std::max(highestLevel, falling.front().level);
        } else {
            lowestLevel = falling.back().level;
            highestLevel = falling.front().level;
        }
    }

    if (!rising.empty()) {
        method.up.push_back(NewStage(rising.front().level, method.kh1, method));
        for (std::size_t k = 0; k + 1 < rising.size(); ++k) {
            const double pitch = rising[k].pitch;
            const double next = rising[k + 1].level;
            // Levels come from repeated addition and end exactly at the upper level; stored results rely on the count.
            double h = (pitch == 0.0 ? next : rising[k].level) + pitch;
            while (h < next) {
                method.up.push_back(NewStage(h, method.kh1, method));
                h = (pitch == 0.0 ? next : h) + pitch;
            }
            method.up.push_back(NewStage(next, method.kh1, method));
        }
    }
    if (!falling.empty()) {
        const auto add = [&](double level, double before, double ratio, int hold, double kh) {
            auto stage = NewStage(level, kh, method);
            stage->levelBefore = before;
            stage->residualRatio = ratio;
            stage->hold = hold;
            method.down.push_back(std::move(stage));
        };
        double start = falling.front().level;
        add(start, start, falling.front().ratio, 0, method.kh1);
        for (std::size_t k = 0; k + 1 < falling.size(); ++k) {
            const double pitch = falling[k].pitch;
            const double next = falling[k + 1].level;
            const double ratio = falling[k].ratio;
            double h = (pitch == 0.0 ? next : falling[k].level) - pitch;
            while (h > next) {
                add(h, start, ratio, 0, method.kh2);
                h = (pitch == 0.0 ? next : h) - pitch;
            }
            add(next, start, ratio, 0, method.kh2);
            if (falling[k + 1].hold == 1) {
                // A hold stage takes the ratio of the segment just ended.
                add(next, next, ratio, 1, method.kh1);
                start = next;
            }
        }
    }
    DeleteAryWL();
    SetAryWL();
    if (risingCount) {
        *risingCount = static_cast<int>(method.up.size());
    }
    if (fallingCount) {
        *fallingCount = static_cast<int>(method.down.size());
    }
    return true;
}

void CTansuiData::SetAryWL() {
    const CTansuiBase* method = GetTansuiBase();
    if (!method) {
        return;
    }
    const auto insert = [this](double level) {
        const auto at = std::lower_bound(levels.begin(), levels.end(), level);
        if (at == levels.end() || *at != level) {
            levels.insert(at, level);
        }
    };
    for (const auto& stage : method->up) {
        insert(stage->level);
    }
    for (const auto& stage : method->down) {
        insert(stage->level);
    }
}

void CTansuiData::DeleteAryWL() {
    levels.clear();
    activeIndex = -1;
}

void CTansuiData::SetStageCase(const CTansui& stage, bool falling, const CTansuiBase& method, CCase& target) const {
    ReservoirSetting& reservoir = target.reservoir;
    reservoir.level = stage.level;
    reservoir.direction = falling ? ReservoirStageDirection::Falling : ReservoirStageDirection::Rising;
    reservoir.levelBefore = falling ? stage.levelBefore : stage.level;
    // A ratio that is not set (per-stratum ratios, the last falling row) counts as none.
    reservoir.residualRatio = falling && isvalids(stage.residualRatio) ? stage.residualRatio / 100 : 0.0;
    reservoir.seismicCoefficient = stage.seismicCoefficient;
    reservoir.ratiosOfStrata = method.perStratum != 0;
    reservoir.residualLine.clear();
    if (falling && residualMode == 1 && m_context.list) {
        const CSpTopograph* ground = target.GetActiveTopograph(*m_context.list);
        CSpWaterLevel fitted;
        const bool fits = m_context.list->GetFitWtoG() && ground && fitted.CreateFitSuii(*ground, residualLine);
        reservoir.residualLine = fits ? fitted.GetPoints() : residualLine.GetValidPoints();
    }
}

double CTansuiData::Calculate(CTansui& stage, bool falling, const CTansuiBase& method) {
    if (!m_context.list || !m_context.workingCase) {
        return stage.level;
    }
    CCase& workingCase = *m_context.workingCase;
    SetStageCase(stage, falling, method, workingCase);
    CSliceList slices;
    CreatePeculiarData(falling, slices);
    CCalcDriver driver;
    if (driver.CreateCalc(workingCase)) {
        driver.SetDataPtr(workingCase);
        const FsPr result = driver.KeisanFsPr({stage.plannedFs, stage.plannedFsSeismic}, slices);
        stage.fs = result.fs;
        stage.pr = result.pr;
        stage.fsSeismic = result.fsSeismic;
        stage.prSeismic = result.prSeismic;
        stage.totalS = slices.GetTotalS();
        stage.totalT = slices.GetTotalT();
    }
    return stage.level;
}

void CTansuiData::CreatePeculiarData(bool /*falling*/, CSliceList& slices, const CCase* stageCase,
                                     const CConditionList* list) const {
    stageCase = stageCase ? stageCase : m_context.workingCase;
    list = list ? list : m_context.list;
    if (stageCase && list) {
        slices.SetSliceArray(*list, *stageCase);
    }
}

double CTansuiData::KeisanUp(int index, CTansuiBase& method) {
    return Calculate(*method.up.at(static_cast<std::size_t>(index)), false, method);
}

double CTansuiData::KeisanDown(int index, CTansuiBase& method) {
    return Calculate(*method.down.at(static_cast<std::size_t>(index)), true, method);
}

void CTansuiData::TryalUpDown(CConditionList& list, CCase& workingCase, double top, double bottom, double pitch,
                              double ratio, double plannedFs) {
    m_context.list = &list;
    m_context.workingCase = &workingCase;
    workingCase.SetSikiSelect(Formula::Reservoir);
    workingCase.reservoir.method = ReservoirMethod::ReviseUBStandard;
    residualMode = 0;
    const auto rowAt = [&](double level) { return sTansuiLevelRow{level, 1, pitch, 1, pitch, ratio, 0}; };
    rows[0] = rowAt(top);
    if (std::abs(std::fmod(top, pitch)) > 0.00001) {
        rows[1] = rowAt(std::trunc(top / pitch) * pitch);
    }
    if (std::abs(std::fmod(bottom, pitch)) > 0.00001) {
        const double n = std::trunc(bottom / pitch) + (bottom > 0 ? 1 : 0);
        // Compared with what row 2 holds now: a row 2 without a level takes no row 4.
        if (n * pitch < rows[1].level) {
            rows[3] = rowAt(n * pitch);
        }
    }
    rows[4] = rowAt(bottom);
    methodCode = 4;
    standardWater.situation = 0;
    standardWater.perStratum = 0;
    standardWater.plannedFs = plannedFs;
    // The previous trial's stages are dropped first, and a table that gives none computes nothing.
    standardWater.DeleteTansui();
    if (!SetDataArray(standardWater, nullptr, nullptr)) {
        return;
    }
    for (std::size_t i = 0; i < standardWater.up.size(); ++i) {
        KeisanUp(static_cast<int>(i), standardWater);
    }
    for (std::size_t i = 0; i < standardWater.down.size(); ++i) {
        KeisanDown(static_cast<int>(i), standardWater);
    }
}

int CTansuiData::IsPrint(int type) const {
    return type >= 1 && type <= 11 ? printItems[static_cast<std::size_t>(type - 1)] : 0;
}

int CTansuiData::GetPrintCase(int index, bool falling, bool onlyTicked, CCase& out) const {
    const CTansuiBase* method = GetTansuiBase();
    if (!method || !m_context.workingCase) {
        return 0;
    }
    const auto& stages = falling ? method->down : method->up;
    if (index < 0 || index >= static_cast<int>(stages.size()) || (onlyTicked && stages[index]->print == 0)) {
        return 0;
    }
    out.Copy(*m_context.workingCase);
    SetStageCase(*stages[index], falling, *method, out);
    out.plannedFs = {method->plannedFs, method->plannedFsSeismic};
    return 1;
}

int CTansuiData::GetPrintCaseUp(int index, CCase& out, double* level, bool* falling, double* levelBefore,
                                double* level2, const std::vector<double>*& levelList) const {
    if (!GetPrintCase(index, false, true, out)) {
        return 0;
    }
    const CTansui& stage = *GetTansuiBase()->up[static_cast<std::size_t>(index)];
    *level = *levelBefore = *level2 = stage.level;
    *falling = false;
    levelList = &levels;
    return 1;
}

int CTansuiData::GetPrintCaseDown(int index, CCase& out, double* level, bool* falling, double* levelBefore,
                                  double* level2, const std::vector<double>*& levelList) const {
    if (!GetPrintCase(index, true, true, out)) {
        return 0;
    }
    const CTansui& stage = *GetTansuiBase()->down[static_cast<std::size_t>(index)];
    *level = *level2 = stage.level;
    *levelBefore = stage.levelBefore;
    *falling = true;
    levelList = &levels;
    return 1;
}

int CTansuiData::GetPeculiarRockDecoLines(std::vector<CShape>& out) const {
    out.clear();
    if (bedrockLine.IsEmpty() || !m_context.list) {
        return 0;
    }
    const double x1 = bedrockLine.GetPoints().front().x;
    const double x2 = bedrockLine.GetPoints().back().x;
    const double width = m_context.list->GetWidth();
    const double step = std::min(width / 30, (x2 - x1) / 5);
    const double tick = std::max(width, m_context.list->GetHight()) / 60;
    // No ticks unless both ends are set and the step moves on: a vertical or one-point line would never end.
    if (!AllSet(x1, x2) || !(step > 0.0) || !std::isfinite(step)) {
        return 0;
    }
    const int count = static_cast<int>(std::floor((x2 + 1e-9 - x1) / step)) + 1;
    for (int i = 0; i < count; ++i) {
        const double x = x1 + i * step;
        if (x >= x2 + 1e-9) {
            break;
        }
        const double y = bedrockLine.GetY(x);
        if (isvalids(y)) {
            out.push_back(CShape({{x, y}, {x, y - tick}}));
        }
    }
    return static_cast<int>(out.size());
}

void CTansuiData::GetMinMax(double* fsMin, double* fsMax, double* prMin, double* prMax, int situation) const {
    double values[4] = {9e32, -9e32, 9e32, -9e32};
    const CTansuiBase* method = GetTansuiBase();
    const auto take = [&](double value, int low) {
        if (isvalids(value)) {
            values[low] = std::min(values[low], value);
            values[low + 1] = std::max(values[low + 1], value);
        }
    };
    if (method) {
        for (const auto* stages : {&method->up, &method->down}) {
            for (const auto& stage : *stages) {
                take(stage->fs, 0);
                take(stage->pr, 2);
                if (situation == 1) {
                    take(stage->fsSeismic, 0);
                    take(stage->prSeismic, 2);
                }
            }
        }
    }
    for (double& value : values) {
        if (value == 9e32 || value == -9e32) {
            value = kNotSet;
        }
    }
    *fsMin = values[0];
    *fsMax = values[1];
    *prMin = values[2];
    *prMax = values[3];
}

void CTansuiData::GetScale(double min, double max, double* first, double* last, double* pitch, double minPitch) {
    constexpr double kPitches[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,    2,    5,
                                   10,   20,   50,   100, 200, 500, 1000, 2000, 5000};
    const double d = (max - min) / 6;
    double chosen = 10000;
    for (const double candidate : kPitches) {
        if (candidate >= d) {
            chosen = candidate;
            break;
        }
    }
    chosen = std::max(chosen, minPitch);
    *pitch = chosen;
    *first = std::ceil(min / chosen) * chosen;
    *last = std::floor(max / chosen) * chosen;
}

CCase CTansuiData::ShownCase() const {
    CCase shown = m_context.workingCase ? *m_context.workingCase : CCase{};
    if (calculating != 0 || !m_context.workingCase) {
        return shown;
    }
    const CTansuiBase* method = GetTansuiBase();
    const CTansui* stage = resultDisplay && activeIndex >= 0 ? GetActiveTansui() : nullptr;
    if (stage && method) {
        SetStageCase(*stage, activeDirection != 0, *method, shown);
    } else {
        // The case keeps the values of the last stage computed, which the view does not show.
        shown.reservoir.level = kNotSet;
    }
    return shown;
}

void CTansuiData::Draw(CDC& dc, const ViewInf& view) const {
    if (!m_context.list || !m_context.workingCase) {
        return;
    }
    const CConditionList& list = *m_context.list;
    DrawCase(dc, view, list, ShownCase());
    const SectionExtent shown = view.GetVisibleRange();
    const double left = shown.left;
    const double right = shown.right;
    const auto line = [&](double level) {
        if (isvalids(level)) {
            DrawWaterStretch(dc, view, lineFlag, {left, level}, {right, level});
        }
    };
    const CTansuiBase& method = IsTansuiStandardWater() ? static_cast<const CTansuiBase&>(standardWater) : filldam;
    if (calculating != 0) {
        method.Draw(dc, view, lineFlag, left, right);
    } else if (resultDisplay && activeIndex >= 0) {
        if (const CTansui* stage = GetActiveTansui()) {
            line(stage->level);
            line(stage->levelBefore);
        }
    } else {
        for (const sTansuiLevelRow& row : rows) {
            line(row.level);
        }
    }
    DrawResidualLines(dc, view);
}

void CTansuiData::DrawResidualLines(CDC& dc, const ViewInf& view) const {
    if (residualMode == 1) {
        DrawShape(dc, view, residualLineFitted);
        // The line and its ticks in one pen, that of the bedrock in the residual-line editor.
        const auto pen = dc.Select(kBedrockPen);
        DrawShapeLine(dc, view, bedrockLine);
        std::vector<CShape> ticks;
        GetPeculiarRockDecoLines(ticks);
        for (const CShape& tick : ticks) {
            DrawShapeLine(dc, view, tick);
        }
    }
}
