#pragma once

#include <array>
#include <vector>

#include "platform/calc/anchor/element_forces.h"
#include "platform/input/anchor/anchor_areas.h"

class CCase;
class CConditionList;
class CGrpSave;
class CShape;
class CShapeArray;
class CSpSlideFace;
class CSpTopograph;
class ViewInf;

/// Which check an anchor driver runs.
enum class AnchorCalcMode {
    AfterInstallation = 19,  ///< all anchors at once
    ByOrder = 20,            ///< one step per installation order
    TopDown = 21,            ///< one step per excavation stage of a cut
    Geotextile = 24,         ///< geotextile layers
};

/// The print switches of the anchor reports, 1 for a part that is printed.
struct CAnchorPrintFlag {
    std::array<int, 19> flags{};

    bool operator==(const CAnchorPrintFlag&) const = default;
    void Serialize(CArchive& ar);
};

/// One anchor or geotextile design: its settings, placement ranges, step records and the calculation list that
/// carries the results.
class CAnchorData {
public:
    /// The step records of the simplified checks.
    static constexpr int kStepCount = 20;

    CAnchorData();
    CAnchorData(const CAnchorData& other) { Copy(other); }
    CAnchorData& operator=(const CAnchorData& other) {
        Copy(other);
        return *this;
    }

    /// The section and case that the design belongs to; borrowed.
    void SetData(const CConditionList* list, CCase* analysisCase);
    const CConditionList* GetpDATA() const { return m_list; }
    CCase* GetCase() const { return m_case; }

    /// A full copy; the step records then refer to this design's own calculation list.
    void Copy(const CAnchorData& source);

    void SetActiveNum(long number) { activeNum = static_cast<int>(number); }
    long GetActiveNum() const { return activeNum; }
    void SetExceptAnchor(const std::vector<unsigned>* except) {
        exceptAnchors = except ? *except : decltype(exceptAnchors){};
    }

    int GetSizeStep() const { return static_cast<int>(m_steps.size()); }
    /// The i-th step record; null for a negative index or one past the records.
    CAnchorStepInfo* GetAtStep(int index);
    /// Replaces the i-th step record by a copy of `step`; nothing for a record that the design does not have.
    void SetAtStep(int index, const CAnchorStepInfo& step);
    int GetSizeAllAnchor() const { return static_cast<int>(m_calc.size()); }
    /// The anchors of the placement areas that are in use: the anchor columns of the steps of a top-down check, whose
    /// calculation list they make.
    int GetSizeValidAnchor() const;
    /// The i-th anchor of the calculation list; null outside it.
    CAnchor* GetArrayAnchor(int index);
    const CAnchor* GetArrayAnchor(int index) const;
    std::span<const CAnchor> GetCalcList() const { return m_calc; }
    /// The heads of the anchors of the calculation list, in its order.
    void GetAnchorHeadList(CShape& heads) const;

    static CString GetTextKakudo(int code);
    static CString GetTextYokusi(int code);
    static CString GetTextAncType(int code);
    static CString GetTextYokusiGeotext(int code);

    /// Rebuilds the anchors from the settings: a range index lays that range again, -1 all ranges, -2 gives every
    /// anchor the body length La of the model after a change of La, and -3 prepares them before a calculation
    /// (shared settings, tips and, with a slip surface, the free lengths that were not typed). Typed free lengths
    /// always survive.
    void DataConstruct(int which, const SlidingMass* slipSurface = nullptr);

    /// Gives the design its kStepCount step records, keeping those it has.
    void SetStepArrayAdjust();

    /// Builds the calculation list from the step records of the simplified checks (1: the slope rises to the right,
    /// 2 otherwise), or from the placement ranges. Each anchor in use is copied with its results cleared, its
    /// calculated flag set and its list index. The simplified checks list their anchors in installation order, by
    /// `buildOrder`: from the highest head down, from the lowest up (equal heights in range order), or range by range;
    /// each anchor's order is then its place in the list, from 1.
    void SetCalcArrayAnchorFix(int direction);
    void SetCalcArrayAnchorHaiti();
    void RemoveArrayAnchor();

    /// Replaces the placement ranges with those of the anchor-design program's file at `path` (docs/anchors.md):
    /// at most 20 ranges of at most 99 anchors, each head laid onto its range's face at its x and its tip built into
    /// the slope, which rises the way `ground` does (to the left without one). The whole file is read first: a file
    /// that cannot be read, more ranges or anchors, a number that is not finite and a range without both ends throw a
    /// DataError that says what is wrong, and the design stays as it was.
    void ReadAnchorXML(const CString& path, const CSpTopograph* ground);

    /// Computes the allowable forces of the model anchor; Get_Td gives the design force per anchor, not set when it
    /// cannot be found.
    void Calc_Td();
    double Get_Td() const { return m_allowable.td; }
    double Get_MinTdForLa() const { return m_allowable.ta2; }
    const AllowableForces& GetAllowable() const { return m_allowable; }

    /// 0 when the anchor's design force exceeds what its tendon allows ("規格外"), else 1.
    int IsSatisfySpecAnchor(const CAnchor& anchor) const;

    /// Whether the placement can be calculated; otherwise `message` says what is missing.
    bool IsHaitiDataCheck(CString* message = nullptr) const;
    /// The index of the first range that holds anchors but does not lie on the ground, whose end the ground has no
    /// point for; -1 when every range does.
    int IsHaitiOnTopograph() const;
    /// For layers, of the normal condition.
    bool IsHaitiDataCheckGeotextile(CString* message = nullptr) const;
    /// The same for the conditions that a check computes (0 normal, 1 normal and seismic, 2 seismic): the strength
    /// and pull-out Fs of each computed condition, which must be above 0, and α1 and α2 where the correction is used.
    bool IsHaitiDataCheckGeotextile(int quakeMode, CString* message) const;
    /// Whether every anchor in use has an installation order, each order once, from 1 up.
    bool IsHaitiOrderCheck(CString* message = nullptr) const;

    /// The fill strength of a layer: its own c and φ, or, while "地層から自動取得" is on, those of the stratum in which
    /// the middle of the layer lies (the one below where it lies on a boundary), c at the layer's elevation. False,
    /// with both not set, when the switch is on and no stratum with a soil holds that point.
    bool GetGeotextCFai(const CAnchor& layer, const CShapeArray& strata, double& c, double& phi) const;
    /// While "地層から自動取得" is on, stores in every layer the fill strength that GetGeotextCFai gives it.
    void StoreFillStrength(const CShapeArray& strata);

    /// The settings that ReinforceMass reads. Layers that consider surcharges take those of `caseLoads` that the
    /// design does not exclude by name.
    ElementSettings GetElementSettings(std::span<const CSpOverLoad* const> caseLoads = {}) const;

    /// Locates every anchor of the calculation list on the mass and stores crossing, state, α, β, tanφ and Po of the
    /// normal condition. Layers also get Lei, σv, Tp and Tavail of both conditions.
    void Refresh_AllAnchorGeoInfoVer6(const SlidingMass& mass, const SectionStrips* strips = nullptr,
                                      std::span<const CSpOverLoad* const> caseLoads = {});

    /// Anchors 0 to `last` on one mass under one condition, with the method loaded for it; stores their values and
    /// returns the sums. GetPoSum then gives ΣPh and ΣPs.
    ReinforcedSolution KeisanVer6(int last, const SlidingMass& mass, const CCalcBase& method, bool quake,
                                  double plannedFs, PrForm prForm, const SectionStrips* strips = nullptr,
                                  std::span<const CSpOverLoad* const> caseLoads = {});
    void GetPoSum(double& ph, double& ps) const {
        ph = m_sumPh;
        ps = m_sumPs;
    }

    /// The staged simplified check of anchor a in place, from S and T stored on the anchors and their Po and β.
    void KeisanVerSimplified(int a);

    /// β of anchor a = its α + its installation angle θ (°); not set when either is.
    void Calc_BetaAngle(int a);
    /// Appends the mark of the end of a staged cut, "切土末端", with its head at `head`. It never acts.
    void AddArrayAnchor(const CDPoint& head);
    bool IsLastCalcArrayAnchor(int index) const { return index >= 0 && index + 1 == GetSizeAllAnchor(); }
    static bool IsCutEnd(const CAnchor& anchor);

    /// The anchors of the calculation list as the view draws them: free length and anchor body as two lines each, and
    /// on a step of the checks by order and by construction those still to come as one dashed line.
    /// False when one could not be written.
    bool DXFSave(CGrpSave& cad) const;

    // The simplified check by installation order.

    /// Locates every anchor of the calculation list on the case's slip surface: crossing, state, α, β and Po, and
    /// the slip surface's ΣS, ΣT and Fs without anchors on each anchor. A free length that was not typed becomes the
    /// required one. The anchors are left outside, without those values, when the slip surface cannot be calculated.
    /// The staged cut locates them on the slip surface of another case: `onCase` (the design's own case when null),
    /// with `slipSurface` (that case's active one when null) in place of its own.
    void Refresh_AllAnchorGeoInfoVerSimplified(const CSpSlideFace* slipSurface = nullptr,
                                               const CCase* onCase = nullptr);
    /// The least free length of an anchor that reaches the slip surface: from its head to the slip surface, plus the
    /// margin measured across the slip surface, rounded up to `freeRounding` (a step of 0 or less rounds nothing).
    /// Not set for an anchor that does not reach it.
    double RequiredFreeLength(const CAnchor& anchor) const;
    /// The same length without the rounding, as the free-length dialog holds a typed length against it.
    double UnroundedFreeLength(const CAnchor& anchor) const;
    /// The anchors of the calculation list, located on the slip surface, for the free-length dialog.
    void CreateArrayDataFromEditingArea(std::vector<CAnchor*>& list);

    void Serialize(CArchive& ar);
    bool IsSameSettings(const CAnchorData& other) const;

    // Settings.
    double plannedFs = kNotSet;         ///< p.Fs during construction
    int inclinationMode = 3;            ///< 0 "作図平均", 1 "単純平均", 2 "角度指定", 3 "各段で算出"
    double inclinationAngle = kNotSet;  ///< α (°) for mode 2
    int perTier = 1;
    int listChoice = 0;
    int fsFormula = 0;         ///< 0: (ΣS + ΣPs)/(ΣT − ΣPh); 1: (ΣS + ΣPh + ΣPs)/ΣT
    int effect = 2;            ///< anchors 0 to 2; layers 0 to 3
    int frictionFromSlip = 0;  ///< tanφ of the slip surface
    double tanPhi = kNotSet;   ///< entered tanφ of the simplified checks
    double spacing = kNotSet;  ///< horizontal spacing a of the simplified checks (m)
    double dy = kNotSet;       ///< height of an anchor's cut level below its head (m)
    int designLoad = 1;        ///< 1 the allowable force, 0 the entered force
    int direction = 1;         ///< 1 the slope rises to the right, 2 otherwise
    int buildOrder = 0;  ///< the simplified checks: 0 "上段から下段へ", 1 "下段から上段へ", 2 in range order
    int calcMode = 19;
    /// The margin behind the slip surface of a free length, measured across the slip surface (m).
    double freeMargin = 1.5;
    /// The step to which free lengths are rounded up (m); 0 or less rounds nothing.
    double freeRounding = 0.5;
    int activeNum = -1;
    std::vector<unsigned> exceptAnchors;
    CAnchor model;  ///< The settings that every new anchor or layer starts from.
    /// The values of the last batch input, which the batch dialogs start from the next time.
    CAnchor batchTemplate;
    CAnchorHaitiAreaArray areas;
    CAnchorPrintFlag printFlag;

    // Geotextile.
    int surchargeOn = 1;
    CStringArray excludedSurcharges;
    int strengthFromStrata = 0;  ///< "地層から自動取得"
    double roundDownUnit = kNotSet;
    int currentArea = -1;
    int selectedResult = -1;

private:
    void PointSteps();
    void StoreOutcome(CAnchor& anchor, const ElementOutcome& where, bool quake) const;

    const CConditionList* m_list = nullptr;
    CCase* m_case = nullptr;
    std::vector<CAnchorStepInfo> m_steps;
    std::vector<CAnchor> m_calc;
    AllowableForces m_allowable;
    double m_sumPh = kNotSet;
    double m_sumPs = kNotSet;
};
