#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/study/study_context.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/water_level.h"

class CArchive;
class CDC;
class CGrpSave;
struct CRect;
class CSliceList;
class ViewInf;

/// One row of the stage table, from the highest level (row 1) to the lowest (row 5).
struct sTansuiLevelRow {
    double level = kNotSet;          ///< Elevation of the reservoir surface, m.
    int rising = 0;                  ///< 1: the level is a stage of the rising reservoir.
    double risingPitch = kNotSet;    ///< Step to the next higher rising level, m; 0 for no stages between.
    int falling = 0;                 ///< 1: the level is a stage of the falling reservoir.
    double fallingPitch = kNotSet;   ///< Step to the next lower falling level, m; 0 for no stages between.
    double residualRatio = kNotSet;  ///< Residual pore-pressure ratio of the drawdown from this level, percent.
    int hold = 0;                    ///< 1: the reservoir is held here before it falls further.

    void Serialize(CArchive& ar);
    bool operator==(const sTansuiLevelRow&) const = default;
};

/// One computed stage of the reservoir.
class CTansui {
public:
    double level = kNotSet;
    double levelBefore = kNotSet;    ///< Falling: where the drawdown started.
    double residualRatio = kNotSet;  ///< Falling: percent.
    int hold = 0;                    ///< The steady stage where the reservoir is held.
    double seismicCoefficient = kNotSet;
    double fs = kNotSet;
    double pr = kNotSet;
    double plannedFs = kNotSet;
    double fsSeismic = kNotSet;
    double prSeismic = kNotSet;
    double plannedFsSeismic = kNotSet;
    int print = 0;  ///< Printed in detail.
    double totalS = kNotSet;
    double totalT = kNotSet;

    /// Repeated circles: the stage's search and its child repetitions; none before it ran or after a stop.
    std::optional<CRepMesh> mesh;
    std::optional<CRepeatArray> children;
    /// The records of the least Fs normal, the greatest Pr normal, the least Fs seismic and the greatest Pr seismic
    /// among the serial results; -1 for none.
    std::array<int, 4> extremes{-1, -1, -1, -1};

    int IsPrint() const { return print; }
    /// Deletes the old results, then keeps the two.
    void SetRepMesh(std::optional<CRepMesh> newMesh, std::optional<CRepeatArray> newChildren);
    void ClearOldResult();
    /// The extremes of the serial results, the first of equal ones; an Fs without any set value is not set.
    void SetFsPr(std::span<const CRepMeshPoint* const> records);
    /// New typical circles and contours of the mesh and of each child under the key. A child whose comparison value
    /// is `value` gets its contour; the others only their typical circles.
    void RemarkConter(double value, const CRepeateKey& key);
    /// The mesh and the children's meshes; nothing for a stage without them.
    void Draw(CDC& dc, const ViewInf& view, const CRepeateKey& key) const;
    /// The stage's water line on layer 2 and its meshes on layer 5.
    int DXFSave(CGrpSave& dxf, const SectionExtent& section, const CRepeateKey& key) const;
};

/// The conditions and the stage results of one reservoir method.
class CTansuiBase {
public:
    CTansuiBase() = default;
    CTansuiBase(CTansuiBase&&) = default;
    CTansuiBase& operator=(CTansuiBase&&) = default;
    virtual ~CTansuiBase() = default;

    int situation = 0;  ///< 0 "常時"; 1 "常時 ＋ 地震時"
    double plannedFs = kNotSet;
    int coefficientChoice = 0;  ///< 0 the back-calculated Fs is given; 1 the correction factor is given.
    double backFs = kNotSet;
    double correction = kNotSet;  ///< λ (standard water surface) or α (fill dam, unused).
    double kh1 = kNotSet;         ///< Ground horizontal seismic coefficient.
    double kh2 = kNotSet;         ///< Seismic coefficient during drawdown.
    double plannedFsSeismic = kNotSet;
    int perStratum = 0;  ///< The residual ratios come from the strata.

    std::vector<std::unique_ptr<CTansui>> up;    ///< Rising stages, lowest first.
    std::vector<std::unique_ptr<CTansui>> down;  ///< Falling stages, highest first.
    bool drawSwitch = false;
    double currentUp = kNotSet;
    double currentDown = kNotSet;

    /// The conditions, without the stages.
    void Copy(const CTansuiBase& source);
    void DeleteTansui();
    void Serialize(CArchive& ar);

    void Draw(CDC& dc, const ViewInf& view, bool lineFlag, double left, double right) const;
    /// The repeated circles of a stage, and in a drawdown the line of its start: in residual mode 1 the level of the
    /// first falling stage, else the stage's level before the drawdown.
    void Draw2(CDC& dc, const ViewInf& view, int direction, int index, int residualMode, bool lineFlag,
               const CRepeateKey& key, double left, double right) const;
};

class CTansuiStandardWater : public CTansuiBase {};
class CTansuiFilldam : public CTansuiBase {};

/// The reservoir study: up to five impoundment levels, the method and its conditions, the residual water in the slope
/// after a drawdown, and the stages of the last calculation.
class CTansuiData {
public:
    CTansuiData();
    CTansuiData(CTansuiData&&) = default;
    CTansuiData& operator=(CTansuiData&&) = default;
    virtual ~CTansuiData();

    int methodCode = 0;  ///< 0 to 5; even codes the standard water surface, odd codes the fill dam.
    CTansuiStandardWater standardWater;
    CTansuiFilldam filldam;
    std::array<sTansuiLevelRow, 5> rows;
    double lowestLevel = 0.0;
    double highestLevel = 0.0;
    std::vector<double> levels;  ///< Distinct levels of all stages, ascending.
    int calculating = 0;
    /// Print switches of the report items 1 to 11.
    std::array<int, 11> printItems{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    CString prUnitText;
    int repeatedArcMode = 0;
    int activeIndex = -1;
    int activeDirection = 0;  ///< 0 rising, 1 falling
    bool lineFlag = true;
    int residualMode = 1;              ///< 0 residual ratios; 1 a residual water-level line
    double residualRatio5 = 0.0;       ///< Fraction, drawdown to the level of row 5.
    double residualRatio3 = 0.0;       ///< Fraction, drawdown to the level of row 3.
    CSpWaterLevel residualLine;        ///< As entered; the calculation uses it.
    CSpWaterLevel residualLineFitted;  ///< Fitted to the ground; drawn and given to registered cases.
    CSpStratumLine bedrockLine;
    int prFormula = 0;
    bool resultDisplay = false;
    bool caseRegistered = false;

    void SetData(CWnd* view, CConditionList& list, CCase& workingCase);
    const StudyContext& Context() const { return m_context; }

    void DataCopy(const CTansuiData& source);
    void Copy(const CTansuiData& source);
    void Serialize(CArchive& ar);

    CTansuiBase* GetTansuiBase() { return GetTansuiBase(methodCode); }
    const CTansuiBase* GetTansuiBase() const { return const_cast<CTansuiData*>(this)->GetTansuiBase(methodCode); }
    CTansuiBase* GetTansuiBase(long code);
    bool IsTansuiStandardWater() const { return methodCode == 0 || methodCode == 2 || methodCode == 4; }
    bool IsTansuiFilldam() const { return methodCode == 1 || methodCode == 3 || methodCode == 5; }
    /// The formula code of the method of slices: from the model, or from the case when `fromCase`.
    long GetBaseCalcMethod(bool fromCase) const;
    int IsQuake() const;
    void SetDrawFlag(int code, bool on);
    void DeleteResultTansui();

    const std::vector<std::unique_ptr<CTansui>>* GetArrayUp() const;
    const std::vector<std::unique_ptr<CTansui>>* GetArrayDown() const;
    int GetArrayUpNum() const;
    int GetArrayDownNum() const;
    void SetActiveTansui(int direction, int index);
    void GetActiveTansuiIndex(int& direction, int& index) const {
        direction = activeDirection;
        index = activeIndex;
    }
    const CTansui* GetActiveTansui() const;
    void GetWLTansuiIndex(double level, double levelBefore, int& direction, int& index) const;

    /// Builds the stages of the method into its arrays and the level list. False, and nothing built, for a table
    /// that gives no valid stages.
    bool SetDataArray(CTansuiBase& method, int* risingCount, int* fallingCount);
    void SetAryWL();
    void DeleteAryWL();
    /// Computes the stage and returns its level.
    double KeisanUp(int index, CTansuiBase& method);
    double KeisanDown(int index, CTansuiBase& method);
    /// Writes the reservoir values of a stage into a case.
    void SetStageCase(const CTansui& stage, bool falling, const CTansuiBase& method, CCase& target) const;
    /// Divides the slip surface of a case prepared for a stage; the case and the list default to the study's. The
    /// residual line of a falling stage and the stage's water are the case's reservoir values.
    void CreatePeculiarData(bool falling, CSliceList& slices, const CCase* stageCase = nullptr,
                            const CConditionList* list = nullptr) const;

    /// Trial run of the standard water surface between two levels.
    void TryalUpDown(CConditionList& list, CCase& workingCase, double top, double bottom, double pitch, double ratio,
                     double plannedFs);

    int IsPrint(int type) const;
    /// The case prepared for a stage; 0 when the index is outside or (print) the stage is not ticked.
    int GetPrintCase(int index, bool falling, bool onlyTicked, CCase& out) const;
    /// What the host prints of a rising or falling stage that is ticked: its case and its levels; 0 when it is not.
    int GetPrintCaseUp(int index, CCase& out, double* level, bool* falling, double* levelBefore, double* level2,
                       const std::vector<double>*& levelList) const;
    int GetPrintCaseDown(int index, CCase& out, double* level, bool* falling, double* levelBefore, double* level2,
                         const std::vector<double>*& levelList) const;
    /// The case of a stage whether it is ticked or not.
    void GetResultCase(int index, CCase& out, bool falling) const { GetPrintCase(index, falling, false, out); }

    /// The ticks below the bedrock line.
    int GetPeculiarRockDecoLines(std::vector<CShape>& out) const;

    /// Value ranges of the stage results; not set where there are none.
    void GetMinMax(double* fsMin, double* fsMax, double* prMin, double* prMax, int situation) const;
    static void GetScale(double min, double max, double* first, double* last, double* pitch, double minPitch);

    void Draw(CDC& dc, const ViewInf& view) const;
    /// Draws the model over a section that is drawn already; with a key, the circles of the stage that is calculated
    /// or shown.
    void DrawWithoutSection(CDC& dc, const ViewInf& view, const CRepeateKey* key) const;
    /// The fitted residual line, the bedrock line and its ticks, in residual mode 1.
    void DrawResidualLines(CDC& dc, const ViewInf& view) const;
    /// Makes a stage the shown one and puts its mesh into the circle case, with the circle of an extreme (0 to 3, the
    /// order of CTansui::extremes; any other the mesh's least Fs). A stage without a mesh empties the circle case.
    void SetDrawWaterLevel(int index, int extreme, int direction, CArcCase* arcCase);

    // Correlation graphs of level against Fs and against Pr, in rectangles of a device whose y runs upwards. `style` 0
    // is the screen's, 1 printing's in black, 2 Word's. A null device skips its graph.
    void DrawGraph(CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, int code, int style) const;
    void DrawGraphRD(CDC& dc, const CRect& rect, double fsMin, double fsMax, int situation, int style) const;
    void DrawGraphPr(CDC& dc, const CRect& rect, double prMin, double prMax, int situation, int style) const;
    void DrawGraphHanrei(CDC* dc, const CRect& rect, int code, int style) const;

    CCalcResArray& GetArrayCase() { return m_cases; }
    bool GetAddCaseFlag() const { return caseRegistered; }

private:
    void DrawCurves(CDC& dc, const CRect& rect, double a, double b, double valuePitch, bool isFs, int situation,
                    int style) const;
    double Calculate(CTansui& stage, bool falling, const CTansuiBase& method);

    StudyContext m_context;
    CCalcResArray m_cases;
};
