#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/calc/slices/slice_list.h"
#include "platform/input/geometry/point.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/view/section_extent.h"
#include "residential_land/model/mesh_point_set.h"
#include "residential_land/model/takuchi_key.h"
#include "residential_land/model/takuchi_result.h"

class CArchive;
class CCase;
class CConditionList;
class CDC;
class CWnd;
class ViewInf;

/// What a calculation over many centres reports to, and what stops it. The progress is called on the calling thread.
struct CentreRunControl {
    const std::function<bool(int done, int total)>* progress = nullptr;  ///< returns true to stop
    int threads = 0;                                                     ///< 0 for every core
};

/// The residential-land method (kind 23): the moment centres, the conditions under which Fs = MR / MD is taken about
/// each of them, and the results. The hub owns one; its dialog edits it in place.
class CTakuchiData {
public:
    /// The print settings, in their stored order.
    enum PrintItem {
        kInputCoordinates,
        kLoadsGeology,
        kSliceSummary,
        kSliceDetail,
        kSliceCoordinates,
        kResults,
        kConditions,
        kSummary,
        kResultList,
        kCaseName,
        kArbitraryPoints,
        kPrintItemCount
    };
    /// More centres than this are never generated.
    static constexpr int kMaxMeshCentres = 999;
    /// The layout of the record's own fields that this program writes (the versions that added them).
    static constexpr int kLayout = 463;

    CTakuchiData() { Init(); }
    virtual ~CTakuchiData() = default;
    CTakuchiData(const CTakuchiData&) = default;
    CTakuchiData& operator=(const CTakuchiData&) = default;

    /// The conditions and results to their defaults; the mesh, key, pointers and selection stay.
    void Init();
    void SetData(CWnd* owner, CConditionList* list, CCase* analysisCase);
    void Copy(const CTakuchiData& source);
    /// Everything but the key, the pointers and the selection.
    void DataCopy(const CTakuchiData& source);

    /// There are centres, and Kh wherever an earthquake is calculated.
    bool IsCheckInput() const;
    /// Removes the centres that lack a coordinate.
    void CheckValidPoint();
    /// Generates centres from the mesh, overwriting or appending, up to kMaxMeshCentres.
    void SetCreateMeshPoint();

    void DeleteResultTakuchi();
    /// Calculates every centre, unless the case searches circles. Cancel keeps what was done.
    void CalcFs(const CentreRunControl& control = {});
    /// One result about the centre of the slip surface's first arc; nothing for a surface without an arc.
    void CalcSingleArcFs();

    /// The slices of the slip surface with their forces and moments about one centre, under the data's conditions;
    /// none where the surface cannot be divided.
    std::optional<CSliceList> SlicesAbout(const CDPoint& centre) const;

    /// Rebuilds the shown list from all results, last first when `reverse`; returns their number.
    int SetSerialResult(bool reverse);
    /// Orders the shown list by a key code of CTakuchiResult, ties by the centre; -1 is calculation order, reversed
    /// when `descending` is false.
    void SortResult(int key, bool descending);
    /// The shown result i, or the active result for -1; null outside.
    const CTakuchiResult* GetActiveRes(int i = -1) const;
    int GetShownCount() const { return static_cast<int>(m_shown.size()); }
    const std::vector<CTakuchiResult>& GetAllResults() const { return m_results; }
    int IsPrint(int item) const;

    void Draw(CDC& dc, const ViewInf& viewInfo) const;
    /// What the view must show besides the section: the centres, or the mesh while it is edited.
    std::optional<SectionExtent> DrawnExtent() const;

    void Serialize(CArchive& ar);

    CCase* GetCase() const { return m_case; }
    CConditionList* GetList() const { return m_list; }
    CWnd* GetOwner() const { return m_owner; }

    std::vector<CDPoint> centres;
    double kh = kNotSet;
    int regionIndex = 0;
    Formula formula = Formula::TakuchiReviseUB;
    QuakeMode seismicMode = QuakeMode::NormalOnly;
    int k0Index = 1;
    CMeshPointSet mesh;
    CTakuchiKey key;
    std::array<int, kPrintItemCount> printSettings{};

    int activeResult = -1;
    int currentPage = 0;
    int selectedCentre = -1;
    int selectedResult = -1;
    bool meshShown = false;
    bool drawSlipLine = true;
    bool printView = false;

private:
    /// The case as the method calculates it: the data's Kh, formula and seismic mode in place of the case's own.
    CCase CalculationCase(bool withSeismicMode) const;
    void DrawResPoint(CDC& dc, const ViewInf& viewInfo, bool selectedOnly) const;

    std::vector<CTakuchiResult> m_results;  ///< in calculation order
    std::vector<std::size_t> m_shown;       ///< into m_results, in display order
    CWnd* m_owner = nullptr;
    CConditionList* m_list = nullptr;
    CCase* m_case = nullptr;
};

/// MR, MD and Fs of both conditions about each centre, on every core: the slip surface is divided once, and the
/// moments are taken about each centre in turn. The case gives the formula, seismic switch and Kh. Results of
/// centres not reached after a stop are left out.
std::vector<CTakuchiResult> CalculateCentres(const CConditionList& list, const CCase& analysisCase,
                                             const std::vector<CDPoint>& centres, const CentreRunControl& control);
