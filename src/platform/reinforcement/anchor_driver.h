#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/circle.h"
#include "platform/calc/search/circle_reinforcement.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/calc/search/search_control.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/reinforcement/anchor_data.h"

class CArcCase;
class CCalcBase;
class CaseSection;
class CRepeatList;
class CSliceList;

/// The excavation stages of a check by top-down construction: the section of each stage, from the top down.
class CConstructionData {
public:
    struct Stage {
        double elevation = kNotSet;         ///< Excavation level (m).
        std::optional<CShapeArray> strata;  ///< The cut section; none means the case's own.
        double cutVolume = kNotSet;         ///< m3/m
        /// The first so many anchors of the calculation list, highest head first, are considered at the stage; -1:
        /// those whose cut level lies at or above the stage's.
        int anchorCount = -1;
        std::vector<unsigned> excluded;  ///< Of those, the ones not installed yet, by their index.
        /// Whether anchor `index` of those considered is not installed at the stage.
        bool IsAnchorExcept(unsigned index) const {
            return std::find(excluded.begin(), excluded.end(), index) != excluded.end();
        }
        std::optional<CSpSlideFace> slipSurface;      ///< Fitted to the cut; none means the case's own.
        std::optional<std::vector<CDPoint>> outline;  ///< The ground of the stage, for the drawing.

        void Serialize(CArchive& ar);
    };

    std::vector<Stage> stages;
    int selectedStage = -1;
    /// While the steps are edited: the level of the step being edited, which the view draws; not set otherwise.
    double editedLevel = kNotSet;
    int cutRule = 0;               ///< 0 "アンカーとの比高" H, 1 "アンカーからの斜長" L
    double cutValue = kNotSet;     ///< H or L (m)
    double cutRounding = kNotSet;  ///< "切り下げ丸め" step (m); none when not above 0
    int useSlipOfCurrent = 1;      ///< 1 the current case's slip surface, 0 the pre-cut case's
    /// Which piece of a slip surface that a cut divides a stage keeps: 0 the least Fs, 1 the uppermost, 2 the lowest.
    int slipChoice = 0;
    int useLoadsOfCurrent = 1;
    int useWaterOfCurrent = 1;  ///< 1 the current case's water level, 0 the pre-cut case's

    /// The stored case whose ground stood before the cut, as it was when the user chose it; none until chosen.
    std::optional<CCase> preCutCase;
    /// The highest and the lowest of the points where the ground before the cut and the ground after it part: the top
    /// and the bottom of the cut. Not set without a pre-cut case, or when the two grounds do not make a cut.
    CDPoint preCutHigh;
    CDPoint preCutLow;
    /// Forgets the ends of the cut.
    void ResetPreCutRange() { preCutHigh = preCutLow = CDPoint(); }
    /// Forgets the pre-cut case and the ends of its cut.
    void ClearPreCutCase() {
        preCutCase.reset();
        ResetPreCutRange();
    }

    /// False with a message when the check cannot run: no stage, a stage without its level, levels that do not
    /// fall from stage to stage, or no anchor.
    bool IsCheckCalcFlow_CutAnc(int anchorCount, CString* message = nullptr) const;
    void ClearData_Height() { stages.clear(); }
    /// The lowest excavation level; not set without stages.
    double GetPlanMinimumHeight() const;

    /// One excavation point for each anchor: H below its head, or L along it from its head towards its second point,
    /// the elevation rounded down to the step. Not set where an input is missing.
    void GetCutPointAll(const std::vector<CDPoint>& heads, const std::vector<CDPoint>& seconds,
                        std::vector<CDPoint>& cutPoints) const;

    void Serialize(CArchive& ar);
};

/// The construction height of one step of the top-down check: its excavation level and cut section.
using CConstructionHeight = CConstructionData::Stage;

/// The outcome of one step of a check on one slip surface.
struct CArcAnchorResult {
    int step = 0;
    int anchorsInForce = 0;      ///< The first this many anchors of the calculation list act.
    double elevation = kNotSet;  ///< Of the stage, top-down checks.
    FsPr before;                 ///< Without the step's new anchors.
    double sumS = kNotSet;       ///< ΣS and ΣT of the slices before installation, normal condition.
    double sumT = kNotSet;
    double sumSSeismic = kNotSet;  ///< The same under the seismic condition, Te included in ΣT.
    double sumTSeismic = kNotSet;
    ReinforcedValues normal;  ///< After installation.
    ReinforcedValues seismic;
    std::optional<SlipCircle> circle;  ///< Over repeated circles: the one of the least Fs after installation.
    int hidden = 0;                    ///< 1 when the user hides the step's Fs after installation in the drawing.
    int hiddenBefore = 0;              ///< The same for the Fs before, which the first step of a check shows.

    void Serialize(CArchive& ar);
};

/// Adds the elements of one design to circles: the first `count` of its calculation list, as they are when it is made.
/// It reads only its own copies and the section prepared for the overburden of layers, so any number of threads may use
/// it at once.
class AnchorCircleReinforcement : public CircleReinforcement {
public:
    AnchorCircleReinforcement(const CAnchorData& data, int count, std::shared_ptr<const CaseSection> section);

    ReinforcedValues Reinforce(const SlidingMass& mass, const CCalcBase& loadedMethod, const CCalcInfo& info,
                               double plannedFs, PrForm form) const override;
    /// The same, with the crossings of anchors on a circle found once for all its conditions.
    ReinforcedValues ReinforceCondition(const SlidingMass& mass, const CCalcBase& loadedMethod, const CCalcInfo& info,
                                        double plannedFs, PrForm form, const Solution& unreinforced,
                                        CircleScratch& scratch) const override;

private:
    std::vector<CAnchor> m_elements;
    ElementSettings m_settings;
    std::shared_ptr<const CaseSection> m_section;
    AnchorsOnCircles m_onCircles;
};

/// One anchor or geotextile check: its mode, design, construction stages and results.
class CAnchorDriver {
public:
    explicit CAnchorDriver(AnchorCalcMode mode = AnchorCalcMode::AfterInstallation);
    virtual ~CAnchorDriver();
    CAnchorDriver(const CAnchorDriver& other) { Copy(other); }
    CAnchorDriver& operator=(const CAnchorDriver& other) {
        Copy(other);
        return *this;
    }

    AnchorCalcMode GetMode() const { return m_mode; }
    void SetMode(AnchorCalcMode mode);

    /// The case and section that the check belongs to, and the arc case whose conditions and display filters its
    /// searches take (none: those of the case); borrowed.
    void SetVornelData(CCase* analysisCase, const CConditionList* list, CArcCase* arcCase = nullptr,
                       CRepeatList* repeats = nullptr);
    CCase* GetCase() const { return m_case; }
    const CConditionList* GetList() const { return m_list; }
    CArcCase* GetArcCase() const { return m_arcCase; }
    CRepeatList* GetRepeatList() const { return m_repeats; }

    /// The view's coordinates that the check's dialogs draw in; borrowed, and copied with the driver.
    void SetViewInfo(const ViewInf* view) { m_view = view; }
    const ViewInf* GetViewInfo() const { return m_view; }

    void Copy(const CAnchorDriver& source);

    /// Every step on the case's own slip surface; false, with the results cleared, when the data cannot be
    /// calculated (the placement check names why).
    bool CalcFsFix(CString* message = nullptr);
    /// Calculates one construction step of a top-down check again, on the section of that step, so that the anchors
    /// of the calculation list hold what they give there, under the normal condition (the seismic one for a case
    /// without it). `into`, when given, receives the step's result; the stored results stay. False outside a top-down
    /// check or without the step.
    bool CalcFsFixModeManual(int stage, CArcAnchorResult* into = nullptr);

    /// Every step over the repeated circles of the case's search, each with the anchors in force after it. A step's
    /// result is its circle of the least Fs after installation, under the normal condition (the seismic one for a case
    /// without it); its Fs before installation is that of the circle without the step's new anchors. The steps on one
    /// ground share one search; a check by top-down construction searches each step on the ground of that step (its
    /// strata must have been made first), with the anchors installed at it. After a stop the steps run to their end
    /// are kept, and the first one cut short as far as it went. `onSearch` hears of each search as it starts, counted
    /// from 1 of all the searches of the check, so that a progress window can say which one it is at.
    bool CalcFsRepeat(CString* message = nullptr, SearchControl control = {},
                      const std::function<void(int search, int searches)>& onSearch = {});
    /// The section on which a step of a top-down check is searched: the case's section with the step's ground as its
    /// active topography, and the water level and the loads of the case before the cut where the user chose them.
    struct StepSection {
        CConditionList list;
        CCase analysisCase;
    };
    /// The section of construction step `stage`; none outside a top-down check or before the step has its ground.
    std::optional<StepSection> GetStepSection(int stage) const;
    /// Makes the water level and the loads of the case before the cut those of a step's case where the user chose them.
    void TakePreCutShapes(CCase& stepCase) const;
    /// The circles of each step of the last CalcFsRepeat.
    const std::vector<CRepMesh>& GetStepMeshes() const { return m_meshes; }

    /// The reinforcement that a search applies for the step that has `count` anchors in force; -1 for all.
    std::unique_ptr<AnchorCircleReinforcement> MakeCircleReinforcement(int count = -1) const;

    void ClearData_Result();
    bool IsResultExistSomewhere() const { return !m_results.empty(); }
    const std::vector<CArcAnchorResult>& GetResults() const { return m_results; }
    /// Sets the hide switch of a step after installation, or before it; nothing for a step that has no result.
    void SetResultHidden(int step, bool hidden, bool before = false);
    const CArcAnchorResult* GetCurrentResult() const;
    int currentResult = -1;

    /// The circles of the current step of the last CalcFsRepeat; null without one.
    const CRepMesh* GetCurrentMesh() const;
    /// The same, for the display switches and the selected circle.
    CRepMesh* GetCurrentMesh() {
        return const_cast<CRepMesh*>(static_cast<const CAnchorDriver*>(this)->GetCurrentMesh());
    }
    /// The children of the current step's search; null without them (a search by radii has none).
    const CRepeatArray* GetCurrentChildren() const;
    /// The list of the current step that the result tables show and sort: the circles of its mesh and children that
    /// pass the key (the arc case's, else the case's), in mesh order until sorted. It is made again when the current
    /// step has changed since, or by RemakeNewestResult; empty without a current mesh.
    std::vector<const CRepMeshPoint*>& GetCurrentSerial();
    /// The same list made afresh, in mesh order.
    std::vector<const CRepMeshPoint*> GetCurrentSerial() const;
    /// Makes the current step's list again under the key as it is now, after a change of its filters.
    void RemakeNewestResult();
    /// The construction height of the current step result of a top-down check; null in the other modes or without one.
    const CConstructionHeight* GetCurrentHeightLine() const;
    /// The key by which the lists and contours choose their circles: the arc case's, else one made from the case.
    CRepeateKey GetDisplayKey() const;
    /// The extremes of a list of circles.
    static sMeshDataMinMaxInfo FindMinMaxResult(std::span<const CRepMeshPoint* const> list) {
        return ::FindMinMaxResult(list);
    }
    /// Chooses again the typical circle of each centre by the case's key and remakes the contours, of every step or
    /// of the current one only; the circles stay as they are.
    void RemakeContour(bool all);
    /// After a calculation of check `mode` (20 by installation order, 21 by top-down construction; nothing for another
    /// mode or another driver's): each step's drawing starts from its governing circle, the one of the least Fs after
    /// installation among the circles the display key passes, with its contours remade by that key; the step of a
    /// top-down check that the view draws is the current step.
    void ResetDanmenPage(int mode);
    /// Of the extremes of a step's circles, the least Fs after installation by which the step is judged: the seismic
    /// one for a case checked under the seismic condition only.
    const sPointValue& GoverningOf(const sMeshDataMinMaxInfo& extremes) const {
        return m_case && !m_case->HasNormalCondition() ? extremes.minFsAfterSeismic : extremes.minFsAfter;
    }
    /// The circles of step `step` that pass the display key, in mesh order; empty without that step's mesh.
    std::vector<const CRepMeshPoint*> GetSerialOf(int step) const;

    /// Whether the conditions of the last fixed-surface calculation are those now; `update` records them.
    bool IsSameFixCalcCondition(bool update);
    /// Whether a search now, on the driver's case with this key and these weak-layer and crack settings, would
    /// calculate what the last recorded one did: false before any, or when the case (by its name), the formula, pore
    /// water, seismic mode, limits, strength or crack settings differ.
    bool IsSameArcCondition(const CRepeateKeyVer6& key, const CRepWeakCrackKey& crack) const;
    /// Records the conditions of a search on the driver's case.
    void SetLastArcCondition(const CRepeateKeyVer6& key, const CRepWeakCrackKey& crack);
    /// The conditions that SetLastArcCondition recorded; Init forgets them.
    CLastArcCondition lastArcCondition;
    /// The check's own search conditions, which its search takes while it is the one worked on; none until the check
    /// first takes those of a search.
    std::optional<CRepeateKeyVer6> searchKey;

    void Serialize(CArchive& ar);

    CAnchorData data;
    CConstructionData construction;

private:
    /// How many anchors each step has in force before and after installation.
    struct StepPlan {
        int before = 0;
        int after = 0;
        double elevation = kNotSet;
        const CShapeArray* strata = nullptr;
        const std::vector<CDPoint>* outline = nullptr;
        const CSpSlideFace* slipSurface = nullptr;
        std::vector<unsigned> excludedBefore;  ///< Anchors below `before` that do not act before installation.
        std::vector<unsigned> excluded;        ///< Those below `after` that do not act after it.
    };
    StepSection SectionOfStep(const StepPlan& plan, const CCase& base) const;
    /// The design with the excluded anchors of its calculation list switched off.
    CAnchorData WithExcluded(const std::vector<unsigned>& excluded) const;
    std::vector<StepPlan> PlanSteps() const;
    /// One step on the case's own slip surface, or on that of the step's section.
    CArcAnchorResult CalcFixStep(const StepPlan& plan, int step, CCalcBase& method);
    bool Prepare(CString* message);
    std::uint32_t FixConditionKey() const;

    AnchorCalcMode m_mode;
    CCase* m_case = nullptr;
    const CConditionList* m_list = nullptr;
    CArcCase* m_arcCase = nullptr;
    CRepeatList* m_repeats = nullptr;
    const ViewInf* m_view = nullptr;
    std::vector<CArcAnchorResult> m_results;
    std::vector<CRepMesh> m_meshes;
    std::vector<std::optional<CRepeatArray>> m_children;  ///< by step, beside m_meshes
    std::vector<const CRepMeshPoint*> m_serial;           ///< the current list, of step m_serialStep
    int m_serialStep = -1;
    std::uint32_t m_lastFixCondition = 0;  ///< CRC-32 of the conditions; 0 before any calculation
    CString m_lastArcCase;                 ///< The name of the case of the last recorded search.
};

/// What the view shows while the table of the anchorage vertical force is open: the soil column over each layer, in
/// the table's order, and the layer, slice and stratum part chosen in it (-1 none).
struct GeotextSigmaVDisplay {
    /// A column: for each slice, the outlines of its parts.
    using Column = std::vector<std::vector<std::vector<CDPoint>>>;

    bool on = false;
    int layer = -1;
    int slice = -1;
    int part = -1;
    std::vector<Column> columns;  ///< Empty for a layer that the slip surface does not cut.

    void Off() { *this = {}; }
};

/// The geotextile check: an anchor driver in mode 24, with the repeated-circle conditions of its own check, which the
/// flow gives the arc case while it is open and takes back after the check.
class CGeotextDriver : public CAnchorDriver {
public:
    CGeotextDriver() : CAnchorDriver(AnchorCalcMode::Geotextile) {}

    void Copy(const CGeotextDriver& source) {
        CAnchorDriver::Copy(source);
        searchChoice = source.searchChoice;
        repeatKey = source.repeatKey;
        crackKey = source.crackKey;
        fixPlannedFs = source.fixPlannedFs;
    }

    GeotextSigmaVDisplay sigmaVDisplay;
    /// Which of the arc case's three special search switches was on when the flow began: 1, 2 or 3; 0 none.
    int searchChoice = 0;
    /// The key and strength of the last repeated-circle check; none before the first.
    std::optional<CRepeateKeyVer6> repeatKey;
    CRepWeakCrackKey crackKey;
    /// p.Fs of the check on the case's own slip surface, normal and seismic, which that check edits apart from the
    /// case's; not set before the check first stores them.
    ConditionPair fixPlannedFs;

    /// The driver with its own keys; the keys only in documents that have them.
    void Serialize(CArchive& ar);
};
