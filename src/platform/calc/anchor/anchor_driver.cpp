#include "platform/calc/anchor/anchor_driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/checksum.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/slices/case_section.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

ReinforcedValues ToValues(const ReinforcedSolution& solution, bool geotextile) {
    ReinforcedValues values{.fs = solution.fs, .pr = solution.pr, .strengthAfter = solution.strengthAfter};
    if (geotextile) {
        values.trPull = solution.ph;
        values.trTighten = solution.ps;
    } else {
        values.ph = solution.ph;
        values.ps = solution.ps;
    }
    return values;
}

void ExchangeValues(CArchive& ar, ReinforcedValues& values) {
    ar.Exchange(values.fs, values.pr, values.ph, values.ps, values.trPull, values.trTighten, values.strengthAfter);
}

/// The first `count` of the list; all for -1.
std::vector<CAnchor> Taken(std::span<const CAnchor> list, int count) {
    const std::size_t taken = count < 0 ? list.size() : std::min(list.size(), static_cast<std::size_t>(count));
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(taken)};
}

/// The x range that the overburden of the layers needs, with the slices'.
std::optional<ValueRange> LayerRange(std::span<const CAnchor> layers, const CSliceList& slices) {
    std::optional<ValueRange> range;
    const auto include = [&](double x) {
        if (isvalids(x)) {
            range = range ? ValueRange{std::min(range->low, x), std::max(range->high, x)} : ValueRange{x, x};
        }
    };
    for (const CAnchor& layer : layers) {
        if (layer.head.IsValidPoint() && isvalids(layer.lengthFree)) {
            include(layer.head.x - layer.lengthFree);
            include(layer.head.x + layer.lengthFree);
        }
    }
    const SliceRect rect = slices.GetRect();
    include(rect.left);
    include(rect.right);
    return range;
}

/// Switches anchors of the calculation list off for one step, and on again at the end of it.
class ScopedExclusions {
public:
    ScopedExclusions(CAnchorData& data, const std::vector<unsigned>& excluded) : m_data(data) {
        for (const unsigned index : excluded) {
            if (CAnchor* anchor = data.GetArrayAnchor(static_cast<int>(index)); anchor && anchor->inactive == 0) {
                anchor->inactive = 1;
                m_switched.push_back(index);
            }
        }
    }
    ~ScopedExclusions() {
        for (const unsigned index : m_switched) {
            m_data.GetArrayAnchor(static_cast<int>(index))->inactive = 0;
        }
    }
    ScopedExclusions(const ScopedExclusions&) = delete;
    ScopedExclusions& operator=(const ScopedExclusions&) = delete;

private:
    CAnchorData& m_data;
    std::vector<unsigned> m_switched;
};

}  // namespace

void CConstructionData::Stage::Serialize(CArchive& ar) {
    ar.Exchange(elevation, strata, cutVolume);
    if (QuillonGetDocVer() >= kFirstVersionWithCheckSteps) {
        ar.Exchange(anchorCount, excluded, slipSurface, outline);
        if (anchorCount < -1) {
            throw ArchiveError("掘削段階のアンカー数が正しくありません。");
        }
    }
}

bool CConstructionData::IsCheckCalcFlow_CutAnc(int anchorCount, CString* message) const {
    const auto fail = [&](const char* text) {
        if (message) {
            *message = text;
        }
        return false;
    };
    if (stages.empty()) {
        return fail("掘削標高が設定されていません。");
    }
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!isvalids(stages[i].elevation) || (i > 0 && stages[i].elevation > stages[i - 1].elevation)) {
            return fail("掘削標高は上から順に設定してください。");
        }
    }
    if (anchorCount <= 0) {
        return fail("アンカーが配置されていません。");
    }
    return true;
}

double CConstructionData::GetPlanMinimumHeight() const {
    double lowest = kNotSet;
    for (const Stage& stage : stages) {
        if (isvalids(stage.elevation) && (!isvalids(lowest) || stage.elevation < lowest)) {
            lowest = stage.elevation;
        }
    }
    return lowest;
}

void CConstructionData::GetCutPointAll(const std::vector<CDPoint>& heads, const std::vector<CDPoint>& seconds,
                                       std::vector<CDPoint>& cutPoints) const {
    cutPoints.assign(heads.size(), CDPoint());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const CDPoint& head = heads[i];
        if (!head.IsValidPoint() || !isvalids(cutValue)) {
            continue;
        }
        CDPoint point{head.x, head.y - cutValue};
        if (cutRule == 1) {
            if (i >= seconds.size() || !seconds[i].IsValidPoint()) {
                continue;
            }
            const double length = std::hypot(seconds[i].x - head.x, seconds[i].y - head.y);
            if (!(length > 0.0)) {
                continue;
            }
            point = {head.x + cutValue * (seconds[i].x - head.x) / length,
                     head.y + cutValue * (seconds[i].y - head.y) / length};
        }
        if (isvalids(cutRounding) && cutRounding > 0.0) {
            point.y = std::floor(point.y / cutRounding + 1e-9) * cutRounding;
        }
        cutPoints[i] = point;
    }
}

void CConstructionData::Serialize(CArchive& ar) {
    ar.Exchange(stages, selectedStage);
    ar.ExchangeCode(cutRule, 0, 1);
    ar.Exchange(cutValue, cutRounding);
    ar.ExchangeCode(useSlipOfCurrent, 0, 1);
    ar.ExchangeCode(useLoadsOfCurrent, 0, 1);
    if (QuillonGetDocVer() >= kFirstVersionWithCheckSteps) {
        ar.ExchangeCode(slipChoice, 0, 2);
    }
    if (QuillonGetDocVer() >= kFirstVersionWithPreCutCase) {
        ar.ExchangeCode(useWaterOfCurrent, 0, 1);
        ar.Exchange(preCutCase, preCutHigh, preCutLow);
        if (!preCutCase) {
            ResetPreCutRange();
        }
    } else if (ar.IsLoading()) {
        useWaterOfCurrent = 1;
        ClearPreCutCase();
    }
}

void CArcAnchorResult::Serialize(CArchive& ar) {
    ar.Exchange(step, anchorsInForce, elevation, before.fs, before.fsSeismic, before.pr, before.prSeismic, sumS, sumT);
    ExchangeValues(ar, normal);
    ExchangeValues(ar, seismic);
    bool hasCircle = circle.has_value();
    ar.Exchange(hasCircle);
    if (hasCircle) {
        SlipCircle& c = ar.IsLoading() ? circle.emplace() : *circle;
        ar.Exchange(c.centreX, c.centreY, c.radius, c.leftX, c.rightX);
    } else {
        circle.reset();
    }
    if (QuillonGetDocVer() >= kFirstVersionWithCheckSteps) {
        ar.Exchange(hidden, hiddenBefore);
    }
    if (QuillonGetDocVer() >= kFirstVersionWithSeismicSums) {
        ar.Exchange(sumSSeismic, sumTSeismic);
    } else {
        sumSSeismic = sumTSeismic = kNotSet;
    }
}

AnchorCircleReinforcement::AnchorCircleReinforcement(const CAnchorData& data, int count,
                                                     std::shared_ptr<const CaseSection> section)
    : m_elements(Taken(data.GetCalcList(), count)),
      m_settings(section ? data.GetElementSettings(section->Loads()) : data.GetElementSettings()),
      m_section(std::move(section)),
      m_onCircles(m_elements, m_settings) {}

ReinforcedValues AnchorCircleReinforcement::Reinforce(const SlidingMass& mass, const CCalcBase& loadedMethod,
                                                      const CCalcInfo& info, double plannedFs, PrForm form) const {
    if (const std::optional<ReinforcedSolution> solution = m_onCircles.Solve(mass, loadedMethod, plannedFs, form)) {
        return ToValues(*solution, m_settings.geotextile);
    }
    const MassReinforcement outcome = ReinforceMass(m_elements, m_settings, mass, loadedMethod, info.quake, plannedFs,
                                                    form, m_section ? &m_section->Strips() : nullptr);
    return ToValues(outcome.solution, m_settings.geotextile);
}

ReinforcedValues AnchorCircleReinforcement::ReinforceCondition(const SlidingMass& mass, const CCalcBase& loadedMethod,
                                                               const CCalcInfo& info, double plannedFs, PrForm form,
                                                               const Solution& unreinforced,
                                                               CircleScratch& scratch) const {
    if (!scratch.placed) {
        const AnchorPlacement placement = m_onCircles.Place(mass, scratch.forces);
        scratch.placed = true;
        scratch.onCircle = placement != AnchorPlacement::NotOnCircle;
        scratch.sound = placement == AnchorPlacement::Placed;
    }
    if (!scratch.onCircle) {
        return Reinforce(mass, loadedMethod, info, plannedFs, form);
    }
    const ReinforcedSolution solution =
        scratch.sound ? loadedMethod.SolveReinforced(scratch.forces, m_settings.form, plannedFs, form, &unreinforced)
                      : ReinforcedSolution{};
    return ToValues(solution, m_settings.geotextile);
}

CAnchorDriver::CAnchorDriver(AnchorCalcMode mode) : m_mode(mode) {
    data.calcMode = static_cast<int>(mode);
    if (mode == AnchorCalcMode::Geotextile) {
        // The geotextile check offers none of these: the force is the layer's own, α is found for each layer, all
        // restraint is added to the resistance, and φ is the slip surface's.
        data.designLoad = 0;
        data.inclinationMode = 3;
        data.perTier = 1;
        data.listChoice = 0;
        data.fsFormula = 1;
        data.frictionFromSlip = 1;
    }
}

CAnchorDriver::~CAnchorDriver() = default;

void CAnchorDriver::SetMode(AnchorCalcMode mode) {
    m_mode = mode;
    data.calcMode = static_cast<int>(mode);
}

void CAnchorDriver::SetVornelData(CCase* analysisCase, const CConditionList* list, CArcCase* arcCase,
                                  CRepeatList* repeats) {
    m_case = analysisCase;
    m_list = list;
    m_arcCase = arcCase;
    m_repeats = repeats;
    data.SetData(list, analysisCase);
}

void CAnchorDriver::Copy(const CAnchorDriver& source) {
    if (&source == this) {
        return;
    }
    m_mode = source.m_mode;
    m_case = source.m_case;
    m_list = source.m_list;
    m_arcCase = source.m_arcCase;
    m_repeats = source.m_repeats;
    m_view = source.m_view;
    m_window = source.m_window;
    m_dc = source.m_dc;
    data.Copy(source.data);
    construction = source.construction;
    m_results = source.m_results;
    m_meshes = source.m_meshes;
    m_children = source.m_children;
    m_serial.clear();
    m_serialStep = -1;
    currentResult = source.currentResult;
    m_lastFixCondition = source.m_lastFixCondition;
    lastArcCondition = source.lastArcCondition;
    searchKey = source.searchKey;
    m_lastArcCase = source.m_lastArcCase;
}

void CAnchorDriver::ClearData_Result() {
    m_results.clear();
    m_meshes.clear();
    m_children.clear();
    m_serial.clear();
    m_serialStep = -1;
    currentResult = -1;
}

void CAnchorDriver::SetResultHidden(int step, bool hide, bool before) {
    if (step >= 0 && step < static_cast<int>(m_results.size())) {
        CArcAnchorResult& result = m_results[static_cast<std::size_t>(step)];
        (before ? result.hiddenBefore : result.hidden) = hide ? 1 : 0;
    }
}

const CArcAnchorResult* CAnchorDriver::GetCurrentResult() const {
    return currentResult >= 0 && currentResult < static_cast<int>(m_results.size())
               ? &m_results[static_cast<std::size_t>(currentResult)]
               : nullptr;
}

const CRepMesh* CAnchorDriver::GetCurrentMesh() const {
    return currentResult >= 0 && currentResult < static_cast<int>(m_meshes.size())
               ? &m_meshes[static_cast<std::size_t>(currentResult)]
               : nullptr;
}

const CRepeatArray* CAnchorDriver::GetCurrentChildren() const {
    return currentResult >= 0 && currentResult < static_cast<int>(m_children.size()) &&
                   m_children[static_cast<std::size_t>(currentResult)]
               ? &*m_children[static_cast<std::size_t>(currentResult)]
               : nullptr;
}

CRepeateKey CAnchorDriver::GetDisplayKey() const {
    if (m_arcCase && m_arcCase->HasOwnKey()) {
        return m_arcCase->GetKey();
    }
    return m_case ? CRepeateKey::FromCase(*m_case) : CRepeateKey{};
}

std::vector<const CRepMeshPoint*> CAnchorDriver::GetCurrentSerial() const {
    return GetSerialOf(currentResult);
}

std::vector<const CRepMeshPoint*> CAnchorDriver::GetSerialOf(int step) const {
    if (step < 0 || step >= static_cast<int>(m_meshes.size())) {
        return {};
    }
    const auto at = static_cast<std::size_t>(step);
    const CRepeateKey key = GetDisplayKey();
    std::vector<const CRepMeshPoint*> list = m_meshes[at].SerialResult(key);
    if (at < m_children.size() && m_children[at]) {
        for (const CChildRepetition& child : *m_children[at]) {
            const std::vector<const CRepMeshPoint*> own = child.mesh.SerialResult(key);
            list.insert(list.end(), own.begin(), own.end());
        }
    }
    return list;
}

void CAnchorDriver::ResetDanmenPage(int mode) {
    if (mode != static_cast<int>(m_mode) || (m_mode != AnchorCalcMode::ByOrder && m_mode != AnchorCalcMode::TopDown)) {
        return;
    }
    RemakeContour(true);
    for (std::size_t i = 0; i < m_meshes.size(); ++i) {
        CRepMesh& mesh = m_meshes[i];
        const CRepMeshPoint* governing = GoverningOf(FindMinMaxResult(GetSerialOf(static_cast<int>(i)))).point;
        const bool own =
            governing && governing >= mesh.circles.data() && governing < mesh.circles.data() + mesh.circles.size();
        mesh.SetCurrentIndex(own ? static_cast<int>(governing - mesh.circles.data()) : -1);
    }
    if (m_mode == AnchorCalcMode::TopDown) {
        construction.selectedStage = currentResult;
    }
}

std::vector<const CRepMeshPoint*>& CAnchorDriver::GetCurrentSerial() {
    if (m_serialStep != currentResult || (currentResult >= 0 && !GetCurrentMesh())) {
        RemakeNewestResult();
    }
    return m_serial;
}

void CAnchorDriver::RemakeNewestResult() {
    m_serial = std::as_const(*this).GetCurrentSerial();
    m_serialStep = currentResult;
}

const CConstructionHeight* CAnchorDriver::GetCurrentHeightLine() const {
    return m_mode == AnchorCalcMode::TopDown && GetCurrentResult() &&
                   currentResult < static_cast<int>(construction.stages.size())
               ? &construction.stages[static_cast<std::size_t>(currentResult)]
               : nullptr;
}

void CAnchorDriver::RemakeContour(bool all) {
    if (!m_case) {
        return;
    }
    const CRepeateKey key = GetDisplayKey();
    for (std::size_t i = 0; i < m_meshes.size(); ++i) {
        if (all || static_cast<int>(i) == currentResult) {
            m_meshes[i].MovTypicalFromResarray(key);
            m_meshes[i].CreateContour(key);
        }
    }
}

std::vector<CAnchorDriver::StepPlan> CAnchorDriver::PlanSteps() const {
    const std::span<const CAnchor> list = data.GetCalcList();
    const int count = static_cast<int>(list.size());
    std::vector<StepPlan> plans;
    switch (m_mode) {
        case AnchorCalcMode::AfterInstallation:
        case AnchorCalcMode::Geotextile: plans.push_back({0, count}); break;
        case AnchorCalcMode::ByOrder:
            for (int k = 0; k < count; ++k) {
                if (list[static_cast<std::size_t>(k)].IsInUse() && list[static_cast<std::size_t>(k)].order > 0) {
                    plans.push_back({k, k + 1});
                }
            }
            break;
        case AnchorCalcMode::TopDown: {
            const double drop = SetOr(data.dy, 0.0);
            const StepPlan* previous = nullptr;
            for (const CConstructionData::Stage& stage : construction.stages) {
                StepPlan plan{.elevation = stage.elevation,
                              .strata = stage.strata ? &*stage.strata : nullptr,
                              .outline = stage.outline ? &*stage.outline : nullptr,
                              .slipSurface = stage.slipSurface ? &*stage.slipSurface : nullptr};
                if (stage.anchorCount >= 0) {
                    // The steps name their anchors: what acts before a step is what acted after the one above it.
                    plan.after = std::min(stage.anchorCount, count);
                    plan.excluded = stage.excluded;
                    if (previous) {
                        plan.before = std::min(previous->after, plan.after);
                        plan.excludedBefore = previous->excluded;
                    }
                    previous = &plans.emplace_back(plan);
                    continue;
                }
                for (const CAnchor& anchor : list) {
                    const double level = anchor.head.y - drop;  // the cut level at which it is installed
                    plan.before += level > stage.elevation + kRoundOff ? 1 : 0;
                    plan.after += level >= stage.elevation - kRoundOff ? 1 : 0;
                }
                previous = &plans.emplace_back(plan);
            }
            break;
        }
    }
    return plans;
}

bool CAnchorDriver::Prepare(CString* message) {
    ClearData_Result();
    if (!m_case || !m_list) {
        return false;
    }
    data.calcMode = static_cast<int>(m_mode);
    const bool geotextile = m_mode == AnchorCalcMode::Geotextile;
    data.direction = m_case->IsRightUpper(*m_list) ? 1 : 2;
    if (geotextile) {
        if (const CSpTopograph* ground = m_case->GetActiveTopograph(*m_list)) {
            data.StoreFillStrength(ground->GetPolyArray());
        }
    }
    if (geotextile ? !data.IsHaitiDataCheckGeotextile(message) : !data.IsHaitiDataCheck(message)) {
        return false;
    }
    if (m_mode == AnchorCalcMode::ByOrder && !data.IsHaitiOrderCheck(message)) {
        return false;
    }
    data.direction = m_case->IsRightUpper(*m_list) ? 1 : 2;
    // The anchors of the checks each carry their own tendon and body values, which the tendon step edits one by
    // one: the rebuild lays tips and free lengths and leaves those as they are.
    CAnchorArray anchors;
    data.areas.GetFullAreaAnchor(anchors);
    std::vector<TendonSettings> own;
    for (const CAnchor* anchor : anchors) {
        own.push_back(anchor->tendonSettings);
    }
    data.DataConstruct(-3);
    if (!geotextile) {
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            anchors[i]->tendonSettings = own[i];
        }
    }
    data.SetCalcArrayAnchorHaiti();
    return m_mode != AnchorCalcMode::TopDown || construction.IsCheckCalcFlow_CutAnc(data.GetSizeAllAnchor(), message);
}

bool CAnchorDriver::CalcFsRepeat(CString* message, SearchControl control,
                                 const std::function<void(int search, int searches)>& onSearch) {
    if (!Prepare(message)) {
        return false;
    }
    const auto fail = [&](const char* text) {
        if (message) {
            *message = text;
        }
        return false;
    };
    if (!m_case->IsRepeatCaseSetting()) {
        return fail("繰返し円弧の条件が設定されていません。");
    }
    const bool topDown = m_mode == AnchorCalcMode::TopDown;
    const bool seismicOnly = !m_case->HasNormalCondition();
    // Pr is required for the planned safety factor of the check, which the case's own stands in for until it is set.
    CCase planned = *m_case;
    if (isvalids(data.plannedFs)) {
        planned.plannedFs = {data.plannedFs, data.plannedFs};
    }
    const auto ranking = [&](const ReinforcedValues& normal, const ReinforcedValues& seismic) {
        return seismicOnly ? seismic.fs : normal.fs;
    };
    // The reinforcement of each step is made in turn, since it reads the design as that step sees it. The steps on
    // one ground share one search, which divides and solves each circle once for all of them; a step of a top-down
    // check is searched on its own ground: the section that the cut has reached.
    const std::vector<StepPlan> plans = PlanSteps();
    std::vector<std::optional<StepSection>> sections(plans.size());
    std::vector<std::unique_ptr<AnchorCircleReinforcement>> reinforcements;
    reinforcements.reserve(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (topDown) {
            if (!plans[i].strata) {
                return fail("施工Stepの地形が計算されていません。");
            }
            sections[i] = SectionOfStep(plans[i], planned);
        }
        const ScopedExclusions exclusions(data, plans[i].excluded);
        reinforcements.push_back(MakeCircleReinforcement(plans[i].after));
    }
    CArcCase search;
    if (m_arcCase) {
        // The check searches under the arc case's conditions, strength and crack settings.
        if (m_arcCase->HasOwnKey()) {
            search.SetKey(m_arcCase->GetKey());
        }
        search.GetStrength() = m_arcCase->GetStrength();
        search.SetCrackDepth(m_arcCase->GetCrackDepth());
    }
    const std::size_t perSearch = topDown ? 1 : std::max<std::size_t>(plans.size(), 1);
    std::vector<CRepMesh> meshes;
    for (std::size_t first = 0; first < plans.size() && !(control.stop && control.stop->load()); first += perSearch) {
        const std::size_t count = std::min(perSearch, plans.size() - first);
        if (onSearch) {
            const std::size_t searches = (plans.size() + perSearch - 1) / perSearch;
            onSearch(static_cast<int>(first / perSearch) + 1, static_cast<int>(searches));
        }
        std::vector<const CircleReinforcement*> these;
        for (std::size_t i = first; i < first + count; ++i) {
            these.push_back(reinforcements[i].get());
        }
        const CConditionList& searchedList = sections[first] ? sections[first]->list : *m_list;
        const CCase& searched = sections[first] ? sections[first]->analysisCase : planned;
        for (CRepMesh& mesh : search.SearchEach(searchedList, searched, control, these)) {
            meshes.push_back(std::move(mesh));
        }
    }

    // The steps are kept in order up to the first that a stop cut short, which is kept as far as it went.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const StepPlan& plan = plans[i];
        const CConditionList& searchedList = sections[i] ? sections[i]->list : *m_list;
        const CCase& searched = sections[i] ? sections[i]->analysisCase : planned;
        const CRepMesh* mesh = &meshes[i];
        CArcAnchorResult result{
            .step = static_cast<int>(m_results.size()), .anchorsInForce = plan.after, .elevation = plan.elevation};
        const CRepMeshPoint* governing = nullptr;
        static const std::vector<CRepMeshPoint> kNoCircles;
        for (const CRepMeshPoint& point : mesh ? mesh->circles : kNoCircles) {
            const double fs = ranking(point.ReinforcedOf(Condition::Normal), point.ReinforcedOf(Condition::Seismic));
            if (isvalids(fs) && (!governing || fs < ranking(governing->ReinforcedOf(Condition::Normal),
                                                            governing->ReinforcedOf(Condition::Seismic)))) {
                governing = &point;
            }
        }
        if (governing) {
            result.circle = governing->circle;
            result.normal = governing->ReinforcedOf(Condition::Normal);
            result.seismic = governing->ReinforcedOf(Condition::Seismic);
            result.sumS = governing->Of(Condition::Normal).resisting;
            result.sumT = governing->Of(Condition::Normal).driving;
            result.sumSSeismic = governing->Of(Condition::Seismic).resisting;
            result.sumTSeismic = governing->Of(Condition::Seismic).driving;
            if (plan.before == 0) {
                result.before = governing->GetFsPr();
            } else {
                std::unique_ptr<AnchorCircleReinforcement> earlier;
                {
                    const ScopedExclusions exclusions(data, plan.excludedBefore);
                    earlier = MakeCircleReinforcement(plan.before);
                }
                const CSpSlideFace surface = governing->circle.ToSlideFace();
                CSliceList slices;
                const std::unique_ptr<CCalcBase> method =
                    MakeMethod(m_case->GetSikiSelect(), m_case->janbuVariant, m_case->shinJanbuVariant);
                if (method &&
                    slices.SetSliceArray(searchedList, searched, nullptr, nullptr, &surface) == CalcFault::None) {
                    for (const bool quake : {false, true}) {
                        const CCalcInfo info{quake, m_case->kh, m_case->IsEnableU()};
                        if ((quake ? m_case->HasSeismicCondition() : m_case->HasNormalCondition()) &&
                            method->Load(slices.GetMass(), info)) {
                            const double plannedFs = quake ? planned.plannedFs.seismic : planned.plannedFs.normal;
                            const ReinforcedValues values =
                                earlier->Reinforce(slices.GetMass(), *method, info, plannedFs, m_case->GetIsBunbo());
                            (quake ? result.before.fsSeismic : result.before.fs) = values.fs;
                            (quake ? result.before.prSeismic : result.before.pr) = values.pr;
                        }
                    }
                }
            }
        }
        m_results.push_back(result);
        m_meshes.push_back(std::move(meshes[i]));
        m_children.emplace_back();
        if (m_meshes.back().cancelled) {
            break;
        }
    }
    currentResult = m_results.empty() ? -1 : static_cast<int>(m_results.size()) - 1;
    return true;
}

bool CAnchorDriver::CalcFsFix(CString* message) {
    if (!Prepare(message)) {
        return false;
    }
    const std::unique_ptr<CCalcBase> method =
        MakeMethod(m_case->GetSikiSelect(), m_case->janbuVariant, m_case->shinJanbuVariant);
    if (!method) {
        return false;
    }
    const std::vector<StepPlan> plans = PlanSteps();
    for (std::size_t step = 0; step < plans.size(); ++step) {
        m_results.push_back(CalcFixStep(plans[step], static_cast<int>(step), *method));
    }
    currentResult = m_results.empty() ? -1 : static_cast<int>(m_results.size()) - 1;
    IsSameFixCalcCondition(true);
    return true;
}

bool CAnchorDriver::CalcFsFixModeManual(int stage, CArcAnchorResult* into) {
    if (m_mode != AnchorCalcMode::TopDown || !m_case || !m_list) {
        return false;
    }
    const std::unique_ptr<CCalcBase> method =
        MakeMethod(m_case->GetSikiSelect(), m_case->janbuVariant, m_case->shinJanbuVariant);
    const std::vector<StepPlan> plans = PlanSteps();
    if (!method || stage < 0 || stage >= static_cast<int>(plans.size())) {
        return false;
    }
    const CArcAnchorResult result = CalcFixStep(plans[static_cast<std::size_t>(stage)], stage, *method);
    if (into) {
        *into = result;
    }
    return true;
}

// The seismic condition goes first, so that the anchors keep what they give under the normal condition, or under the
// seismic one for a case without it, which the details of a step show.
CArcAnchorResult CAnchorDriver::CalcFixStep(const StepPlan& plan, int step, CCalcBase& method) {
    const bool geotextile = m_mode == AnchorCalcMode::Geotextile;
    CArcAnchorResult result{.step = step, .anchorsInForce = plan.after, .elevation = plan.elevation};
    // A check by top-down construction takes the water level and the loads of the case before the cut where the user
    // chose them.
    const CCase* sliced = m_case;
    std::optional<CCase> withPreCutLoads;
    const CSpWaterLevel* water = nullptr;
    const CSpWaterLevel dry;
    if (m_mode == AnchorCalcMode::TopDown && construction.preCutCase) {
        const CCase& preCut = *construction.preCutCase;
        if (construction.useLoadsOfCurrent == 0) {
            withPreCutLoads = *m_case;
            withPreCutLoads->SetInActiveAll(ShapeKind::OverLoad);
            for (int i = 0; i < m_list->GetShapeCount(ShapeKind::OverLoad); ++i) {
                if (preCut.IsActive(ShapeKind::OverLoad, i)) {
                    withPreCutLoads->SetActive(ShapeKind::OverLoad, i);
                }
            }
            sliced = &*withPreCutLoads;
        }
        if (construction.useWaterOfCurrent == 0) {
            const CSpWaterLevel* before = preCut.GetActiveWaterLevel(*m_list);
            water = before ? before : &dry;
        }
    }
    CSliceList slices;
    if (slices.SetSliceArray(*m_list, *sliced, plan.strata, water, plan.slipSurface) != CalcFault::None) {
        return result;
    }
    std::shared_ptr<const CaseSection> section;
    const CSpTopograph* ground = m_case->GetActiveTopograph(*m_list);
    const std::optional<ValueRange> range = LayerRange(data.GetCalcList(), slices);
    if (geotextile && range && (plan.strata || ground)) {
        section = std::make_shared<CaseSection>(*m_list, *m_case, plan.strata ? *plan.strata : ground->GetPolyArray(),
                                                m_case->GetActiveWaterLevel(*m_list), *range);
    }
    const AnchorCircleReinforcement before(WithExcluded(plan.excludedBefore), plan.before, section);
    const ScopedExclusions exclusions(data, plan.excluded);
    for (const bool quake : {true, false}) {
        if (quake ? !m_case->HasSeismicCondition() : !m_case->HasNormalCondition()) {
            continue;
        }
        const CCalcInfo info{quake, m_case->kh, m_case->IsEnableU()};
        if (!method.Load(slices.GetMass(), info)) {
            continue;
        }
        const double planned =
            isvalids(data.plannedFs) ? data.plannedFs : (quake ? m_case->plannedFs.seismic : m_case->plannedFs.normal);
        const PrForm prForm = m_case->GetIsBunbo();
        double fsBefore = kNotSet;
        double prBefore = kNotSet;
        if (plan.before == 0) {
            const Solution plain = method.Solve(planned, prForm);
            fsBefore = plain.fs;
            prBefore = plain.pr;
        } else {
            const ReinforcedValues values = before.Reinforce(slices.GetMass(), method, info, planned, prForm);
            fsBefore = values.fs;
            prBefore = values.pr;
        }
        (quake ? result.before.fsSeismic : result.before.fs) = fsBefore;
        (quake ? result.before.prSeismic : result.before.pr) = prBefore;
        if (isvalids(fsBefore)) {
            double& sumS = quake ? result.sumSSeismic : result.sumS;
            double& sumT = quake ? result.sumTSeismic : result.sumT;
            sumS = sumT = 0.0;
            for (int i = 0; i < slices.GetSize(); ++i) {
                const SliceForces forces = method.GetForces(static_cast<std::size_t>(i), fsBefore);
                sumS = isvalids(forces.resisting) && isvalids(sumS) ? sumS + forces.resisting : kNotSet;
                // Te is 0 under the normal condition.
                sumT += forces.driving + forces.seismicDriving;
            }
        }
        const ReinforcedSolution after = data.KeisanVer6(
            plan.after - 1, slices.GetMass(), method, quake, planned, prForm, section ? &section->Strips() : nullptr,
            section ? section->Loads() : std::span<const CSpOverLoad* const>{});
        (quake ? result.seismic : result.normal) = ToValues(after, geotextile);
    }
    return result;
}

std::optional<CAnchorDriver::StepSection> CAnchorDriver::GetStepSection(int stage) const {
    if (m_mode != AnchorCalcMode::TopDown || !m_case || !m_list || stage < 0 ||
        stage >= static_cast<int>(construction.stages.size())) {
        return std::nullopt;
    }
    const CConstructionData::Stage& step = construction.stages[static_cast<std::size_t>(stage)];
    if (!step.strata) {
        return std::nullopt;
    }
    const StepPlan plan{.strata = &*step.strata, .outline = step.outline ? &*step.outline : nullptr};
    return SectionOfStep(plan, *m_case);
}

CAnchorDriver::StepSection CAnchorDriver::SectionOfStep(const StepPlan& plan, const CCase& base) const {
    StepSection section{*m_list, base};
    CSpTopograph ground(plan.outline ? *plan.outline : std::vector<CDPoint>{});
    ground.SetPolyArray(*plan.strata);
    ground.SetName("施工Step");
    const int index = section.list.Add(ground);
    CCase& stepCase = section.analysisCase;
    stepCase.SetInActiveAll(ShapeKind::Topograph);
    stepCase.SetActive(ShapeKind::Topograph, index);
    TakePreCutShapes(stepCase);
    return section;
}

void CAnchorDriver::TakePreCutShapes(CCase& stepCase) const {
    if (construction.preCutCase && m_list) {
        const CCase& preCut = *construction.preCutCase;
        for (const auto& [kind, own] : {std::pair{ShapeKind::OverLoad, construction.useLoadsOfCurrent},
                                        std::pair{ShapeKind::WaterLevel, construction.useWaterOfCurrent}}) {
            if (own != 0) {
                continue;
            }
            stepCase.SetInActiveAll(kind);
            for (int i = 0; i < m_list->GetShapeCount(kind); ++i) {
                if (preCut.IsActive(kind, i)) {
                    stepCase.SetActive(kind, i);
                }
            }
        }
    }
}

CAnchorData CAnchorDriver::WithExcluded(const std::vector<unsigned>& excluded) const {
    CAnchorData copy(data);
    for (const unsigned index : excluded) {
        if (CAnchor* anchor = copy.GetArrayAnchor(static_cast<int>(index))) {
            anchor->inactive = 1;
        }
    }
    return copy;
}

std::unique_ptr<AnchorCircleReinforcement> CAnchorDriver::MakeCircleReinforcement(int count) const {
    std::shared_ptr<const CaseSection> section;
    if (m_mode == AnchorCalcMode::Geotextile && m_case && m_list) {
        const CSpTopograph* ground = m_case->GetActiveTopograph(*m_list);
        CSliceList none;
        const std::optional<ValueRange> range = LayerRange(data.GetCalcList(), none);
        if (ground && range) {
            section = std::make_shared<CaseSection>(*m_list, *m_case, ground->GetPolyArray(),
                                                    m_case->GetActiveWaterLevel(*m_list), *range);
        }
    }
    return std::make_unique<AnchorCircleReinforcement>(data, count, std::move(section));
}

std::uint32_t CAnchorDriver::FixConditionKey() const {
    CAnchorData settings(data);
    settings.RemoveArrayAnchor();
    settings.SetActiveNum(-1);
    CArchive ar = CArchive::ForStoring();
    settings.Serialize(ar);
    construction.stages.empty() ? ar.Store(0) : ar.Store(static_cast<int>(construction.stages.size()));
    if (m_mode == AnchorCalcMode::TopDown) {
        ar.Store(construction.preCutCase ? construction.preCutCase->GetCaseName() : CString());
        ar.Store(construction.useSlipOfCurrent);
        ar.Store(construction.useWaterOfCurrent);
        ar.Store(construction.useLoadsOfCurrent);
    }
    if (m_case) {
        ar.Store(static_cast<int>(m_case->GetSikiSelect()));
        ar.Store(static_cast<int>(m_case->GetQuake()));
        ar.Store(m_case->kh);
        ar.Store(m_case->plannedFs.normal);
        ar.Store(m_case->plannedFs.seismic);
    }
    return Crc32(ar.Bytes()) | 1u;  // never 0
}

bool CAnchorDriver::IsSameFixCalcCondition(bool update) {
    const std::uint32_t key = FixConditionKey();
    const bool same = key == m_lastFixCondition;
    if (update) {
        m_lastFixCondition = key;
    }
    return same;
}

bool CAnchorDriver::IsSameArcCondition(const CRepeateKeyVer6& key, const CRepWeakCrackKey& crack) const {
    return m_case && m_case->GetCaseName() == m_lastArcCase && lastArcCondition.IsSameArcCondition(key, crack);
}

void CAnchorDriver::SetLastArcCondition(const CRepeateKeyVer6& key, const CRepWeakCrackKey& crack) {
    lastArcCondition.Set(key, crack);
    m_lastArcCase = m_case ? m_case->GetCaseName() : CString{};
}

void CAnchorDriver::Serialize(CArchive& ar) {
    ar.Require(ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithAnchors, "アンカーの記録の版が古すぎます");
    int mode = static_cast<int>(m_mode);
    ar.Exchange(mode);
    ar.Require(mode == 19 || mode == 20 || mode == 21 || mode == 24, "アンカーの照査区分が範囲外です");
    m_mode = static_cast<AnchorCalcMode>(mode);
    ar.Exchange(data, construction, m_results, m_meshes, currentResult, m_lastFixCondition, lastArcCondition,
                m_lastArcCase);
    if (ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithBuildOrder) {
        ar.Exchange(m_children);
        ar.Require(m_children.size() == m_meshes.size(), "探索結果の子の数が一致しません");
    } else {
        m_children.assign(m_meshes.size(), std::nullopt);
    }
    if (QuillonGetDocVer() >= kFirstVersionWithPreCutCase) {
        ar.Exchange(searchKey);
    } else if (ar.IsLoading()) {
        searchKey.reset();
    }
    m_serial.clear();
    m_serialStep = -1;
    ar.Require(currentResult >= -1 && currentResult < static_cast<int>(m_results.size()), "現在の結果が範囲外です");
    ar.Require(data.calcMode == mode, "アンカーの照査区分が一致しません");
}

void CGeotextDriver::Serialize(CArchive& ar) {
    CAnchorDriver::Serialize(ar);
    if (QuillonGetDocVer() >= kFirstVersionWithGeotextileKeys) {
        ar.Exchange(repeatKey, crackKey.crackDepth, crackKey.weakSoil);
    } else {
        repeatKey.reset();
        crackKey = {};
    }
    if (QuillonGetDocVer() >= kFirstVersionWithGeotextileFixPlannedFs) {
        ExchangeWithin(ar, ValueRange{0.0, 99.99}, fixPlannedFs.normal, fixPlannedFs.seismic);
    } else {
        fixPlannedFs = {};
    }
}
