/*
 * Keeps the moment centres with their calculation settings, runs the calculation, and sorts, draws
 * and stores the results. m_results holds the results in calculation order, and m_shown holds
 * indexes into it, filtered by the key and put in display order. Whatever changes m_results must
 * therefore rebuild m_shown through SetSerialResult, which SortResult then reorders. SetData has
 * to supply the list and the case before CalcFs, SlicesAbout or Draw can produce anything; the
 * calculation works on a copy of that case, so its own settings stay as they are.
 */
#include "residential_land/model/takuchi_data.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"
#include "platform/base/color.h"
#include "platform/calc/calc_driver.h"
#include "platform/drawing/search_drawing.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

// In the order of PrintItem: the results, the conditions, the summary and the arbitrary points are
// on.
constexpr std::array<int, CTakuchiData::kPrintItemCount> kPrintDefaults{0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1};

/// Seismic coefficients beyond this are damage.
constexpr ValueRange kKhRange{0.0, 10.0};

/// The oldest layout of the record's own fields that can be read.
constexpr int kFirstLayout = 451;

}  // namespace

void CTakuchiData::Init() {
    centres.clear();
    kh = kNotSet;
    regionIndex = 0;
    formula = Formula::TakuchiReviseUB;
    seismicMode = QuakeMode::NormalOnly;
    k0Index = 1;
    printSettings = kPrintDefaults;
    DeleteResultTakuchi();
}

void CTakuchiData::SetData(CWnd* owner, CConditionList* list, CCase* analysisCase) {
    m_owner = owner;
    m_list = list;
    m_case = analysisCase;
}

void CTakuchiData::Copy(const CTakuchiData& source) {
    DataCopy(source);
    SetData(source.m_owner, source.m_list, source.m_case);
}

void CTakuchiData::DataCopy(const CTakuchiData& source) {
    // Init below would empty the centres and results before they could be copied from the same
    // object.
    if (&source == this) {
        return;
    }
    Init();
    centres = source.centres;
    kh = source.kh;
    mesh.CopyInput(&source.mesh);
    regionIndex = source.regionIndex;
    formula = source.formula;
    seismicMode = source.seismicMode;
    k0Index = source.k0Index;
    printSettings = source.printSettings;
    m_results = source.m_results;
    // The source's shown list is not taken over, since this object filters with its own key, which
    // the copy leaves alone.
    SetSerialResult(false);
    SortResult(static_cast<int>(CTakuchiResult::Key::SeismicFs), false);
}

bool CTakuchiData::IsCheckInput() const {
    return !centres.empty() && !(seismicMode != QuakeMode::NormalOnly && !isvalids(kh));
}

void CTakuchiData::CheckValidPoint() {
    std::erase_if(centres, [](const CDPoint& point) { return !point.IsValidPoint(); });
}

void CTakuchiData::SetCreateMeshPoint() {
    if (mesh.assignment == CMeshPointSet::Assignment::Overwrite) {
        centres.clear();
    }
    const int xCount = mesh.CountOf(true);
    const int yCount = mesh.CountOf(false);
    const bool yFastest = mesh.order == CMeshPointSet::Order::XBase;
    // With x at 0, 5, 10 and y at 20, 22, XBase gives (0, 20), (0, 22), (5, 20) and so on, while
    // YBase gives (0, 20), (5, 20), (10, 20), (0, 22).
    const int outerCount = yFastest ? xCount : yCount;
    const int innerCount = yFastest ? yCount : xCount;
    for (int outer = 0; outer < outerCount; ++outer) {
        for (int inner = 0; inner < innerCount; ++inner) {
            const int i = yFastest ? outer : inner;
            const int j = yFastest ? inner : outer;
            // The last step can pass the end: for 0 to 10 by 3, index 4 gives 12, which is cut to
            // 10.
            centres.emplace_back(std::min(mesh.x.first + i * mesh.x.pitch, mesh.x.last),
                                 std::min(mesh.y.first + j * mesh.y.pitch, mesh.y.last));
            // Appending to a full list still adds one centre, as users of the method have always seen.
            if (static_cast<int>(centres.size()) > kMaxMeshCentres - 1) {
                // The limit covers the whole list, so appending to 990 centres adds 9 and stops at
                // 999.
                return;
            }
        }
    }
}

void CTakuchiData::DeleteResultTakuchi() {
    // Both lists go together: an index left in m_shown would point past the end of m_results.
    m_results.clear();
    m_shown.clear();
    activeResult = -1;
}

// Callers must have checked m_case, which is dereferenced here at once. Without `withSeismicMode`
// the copy keeps the case's own earthquake switch, as in CalcSingleArcFs.
CCase CTakuchiData::CalculationCase(bool withSeismicMode) const {
    CCase calculated = *m_case;
    calculated.kh = kh;
    calculated.SetSikiSelect(formula);
    if (withSeismicMode) {
        calculated.SetQuake(seismicMode);
    }
    return calculated;
}

void CTakuchiData::CalcFs(const CentreRunControl& control) {
    DeleteResultTakuchi();
    // The old results are already gone here, so a case that searches circles is left with none.
    if (!m_case || !m_list || m_case->IsRepeatCaseSetting()) {
        return;
    }
    m_results = CalculateCentres(*m_list, CalculationCase(true), centres, control);
    SetSerialResult(false);
    SortResult(static_cast<int>(CTakuchiResult::Key::SeismicFs), false);
}

void CTakuchiData::CalcSingleArcFs() {
    const CSpSlideFace* surface = m_case && m_list ? m_case->GetActiveSlideFace(*m_list) : nullptr;
    const CArc* arc = surface ? surface->GetFirstArc() : nullptr;
    if (!arc) {
        return;  // nothing to take moments about
    }
    DeleteResultTakuchi();
    m_results = CalculateCentres(*m_list, CalculationCase(false), {arc->centre}, {.threads = 1});
    SetSerialResult(false);
}

std::optional<CSliceList> CTakuchiData::SlicesAbout(const CDPoint& centre) const {
    if (!m_case || !m_list || !centre.IsValidPoint()) {
        return std::nullopt;
    }
    const CCase calculated = CalculationCase(true);
    CSliceList slices;
    CCalcDriver driver;
    // The check divides the surface into the slices that KeisanFsBoth later fills with forces, so
    // it has to come first.
    if (slices.CheckFsCalculatable(*m_list, calculated) != CalcFault::None || !driver.CreateCalc(calculated)) {
        return std::nullopt;
    }
    driver.SetDataPtr(calculated);
    driver.momentCentre = Point2D{centre.x, centre.y};
    driver.KeisanFsBoth(slices);
    return slices;
}

int CTakuchiData::SetSerialResult(bool reverse) {
    m_shown.clear();
    for (std::size_t k = 0; k < m_results.size(); ++k) {
        const std::size_t i = reverse ? m_results.size() - 1 - k : k;
        // With index 1 of four results filtered out, the list becomes 0, 2, 3, or 3, 2, 0 in
        // reverse.
        if (m_results[i].IsValid(&key)) {
            m_shown.push_back(i);
        }
    }
    return GetShownCount();
}

void CTakuchiData::SortResult(int code, bool descending) {
    if (code < -1) {
        return;
    }
    if (code == -1) {
        SetSerialResult(!descending);
        return;
    }
    // An exchange sort, as the order of equal values has always been: ties by the centre, equal centres kept.
    const auto value = [this, code](std::size_t at) { return m_results[m_shown[at]].GetKeyValue(code); };
    const auto unique = [this](std::size_t at) { return m_results[m_shown[at]].GetUniqueKey(); };
    // The bound is written as i + 1 because size() - 1 would wrap round to a huge value on an
    // empty list. Ascending, 1.2, 1.0, 1.1 becomes 1.0, 1.2, 1.1 after the first pass and 1.0,
    // 1.1, 1.2 after the second.
    for (std::size_t i = 0; i + 1 < m_shown.size(); ++i) {
        for (std::size_t j = i + 1; j < m_shown.size(); ++j) {
            double a = value(i);
            double b = value(j);
            if (a == b) {
                a = unique(i);
                b = unique(j);
            }
            if (descending ? a < b : a > b) {
                std::swap(m_shown[i], m_shown[j]);
            }
        }
    }
}

const CTakuchiResult* CTakuchiData::GetActiveRes(int i) const {
    // The index is a position in m_shown, so the same number can mean another result after a sort.
    // With no active result both values are -1 and null is returned.
    const int index = i == -1 ? activeResult : i;
    return index >= 0 && index < GetShownCount() ? &m_results[m_shown[static_cast<std::size_t>(index)]] : nullptr;
}

int CTakuchiData::IsPrint(int item) const {
    // The host's item numbers, from the overall summary down.
    static constexpr std::array<PrintItem, 11> kByNumber{
        kSummary,      kConditions,  kResults,          kResultList, kInputCoordinates, kLoadsGeology,
        kSliceSummary, kSliceDetail, kSliceCoordinates, kCaseName,   kArbitraryPoints};
    // Item 3, for example, is kResults, stored at index 5 and on by default; numbers outside 1 to
    // 11 count as off.
    return item >= 1 && item <= 11 ? printSettings[kByNumber[static_cast<std::size_t>(item - 1)]] : 0;
}

void CTakuchiData::Draw(CDC& dc, const ViewInf& viewInfo) const {
    if (!m_case || !m_list || m_case->IsRepeatCaseSetting()) {
        return;
    }
    DrawCase(dc, viewInfo, *m_list, *m_case);
    // Results are drawn only on page 1 and when some are shown; otherwise the mesh, while it is
    // shown, replaces the centres.
    if (currentPage != 1 || m_shown.empty()) {
        if (meshShown) {
            DrawCentreMesh(dc, viewInfo, mesh);
            return;
        }
        for (std::size_t i = 0; i < centres.size(); ++i) {
            DrawPoint(dc, viewInfo, centres[i], static_cast<int>(i) == selectedCentre);
        }
        return;
    }
    const bool printing = viewInfo.IsPrinting() || printView;
    if (!printing || printSettings[kArbitraryPoints] != 0) {
        DrawResPoint(dc, viewInfo, false);
    }
}

std::optional<SectionExtent> CTakuchiData::DrawnExtent() const {
    if (meshShown && mesh.IsSettingNormal() == 0) {
        return mesh.GetExtent();
    }
    std::optional<SectionExtent> extent;
    for (const CDPoint& centre : centres) {
        if (centre.IsValidPoint()) {
            // Each centre starts as a box of no size: (2, 10) and (5, 8) unite to x from 2 to 5
            // and y from 8 to 10.
            const SectionExtent point{centre.x, centre.x, centre.y, centre.y};
            extent = extent ? extent->United(point) : point;
        }
    }
    return extent;
}

void CTakuchiData::DrawResPoint(CDC& dc, const ViewInf& viewInfo, bool selectedOnly) const {
    for (int i = 0; i < GetShownCount(); ++i) {
        const bool selected = i == selectedResult;
        if (!selectedOnly || selected) {
            DrawPoint(dc, viewInfo, GetActiveRes(i)->centre, selected);
        }
    }
    // With nothing selected, selectedResult is -1, which GetActiveRes takes as the active result,
    // so the lines then go to that one.
    const CTakuchiResult* chosen = GetActiveRes(selectedResult);
    const CSpSlideFace* surface = m_case->GetActiveSlideFace(*m_list);
    const CSpTopograph* ground = m_case->GetActiveTopograph(*m_list);
    if (!chosen || !chosen->centre.IsValidPoint() || !surface || !drawSlipLine || surface->GetSize() < 2) {
        return;
    }
    // The lines from the centre to the ends of the surface as it meets the ground.
    CDPoint from = surface->GetAt(0);
    CDPoint to = surface->GetAt(surface->GetSize() - 1);
    if (ground) {
        // No piece, or a first piece with fewer than two points, leaves the raw ends of the
        // surface in use.
        const std::vector<CSlideDrawObj> pieces = surface->CorrectSlideObj(*ground);
        if (!pieces.empty() && pieces.front().GetSize() >= 2) {
            from = pieces.front().GetAt(0);
            to = pieces.front().GetAt(pieces.front().GetSize() - 1);
        }
    }
    const auto tools = dc.Select(CPen::Dotted(kBlue));
    DrawPolyline(dc, viewInfo, std::array<CDPoint, 3>{from, chosen->centre, to});
}

void CTakuchiData::Serialize(CArchive& ar) {
    int layout = kLayout;
    ar.Exchange(layout);
    ar.Require(ar.IsStoring() || (layout >= kFirstLayout && layout <= kLayout), "宅地データの形式が不明です");
    if (ar.IsLoading()) {
        // Defaults come first, so that fields an older layout lacks do not keep values of the
        // previous document.
        Init();
        selectedCentre = selectedResult = -1;
    }
    const std::size_t count = ar.ExchangeCount(centres.size(), 2 * sizeof(double));
    if (ar.IsLoading()) {
        centres.resize(count);
    }
    for (CDPoint& centre : centres) {
        ExchangeWithin(ar, stored_range::kSigned, centre.x, centre.y);
    }
    ExchangeWithin(ar, kKhRange, kh);
    if (layout >= 452) {
        ar.Exchange(regionIndex);
        ar.Require(ar.IsStoring() || (regionIndex >= 0 && regionIndex <= 3), "地域区分の値が範囲外です");
    }
    // Layout 463 reads both codes, 455 gets Takuchi with SeismicOnly, and 451 keeps Init's
    // TakuchiReviseUB with NormalOnly.
    if (layout >= 460) {
        ar.ExchangeCode(formula, Formula::Takuchi, Formula::TakuchiReviseUB);
        ar.ExchangeCode(seismicMode, QuakeMode::NormalOnly, QuakeMode::SeismicOnly);
    } else if (layout >= 452) {
        formula = Formula::Takuchi;
        seismicMode = QuakeMode::SeismicOnly;
    }
    if (layout >= 463) {
        ar.Exchange(k0Index);
        ar.Require(ar.IsStoring() || (k0Index == 0 || k0Index == 1), "標準設計水平震度の値が範囲外です");
    }
    // Ten print settings are stored, and a loaded document prints with the defaults, as the method always has.
    std::array<int, kPrintItemCount - 1> stored{};
    // The last item, kArbitraryPoints, is left out. On loading, the ten numbers are read into this
    // array only to move past them.
    std::copy_n(printSettings.begin(), stored.size(), stored.begin());
    for (int& setting : stored) {
        ar.Exchange(setting);
    }
    const std::size_t results = ar.ExchangeCount(m_results.size(), 5 * sizeof(double));
    if (ar.IsLoading()) {
        m_results.resize(results);
    }
    for (CTakuchiResult& result : m_results) {
        result.Serialize(ar, layout);
    }
    if (ar.IsLoading()) {
        SetSerialResult(false);
        SortResult(static_cast<int>(CTakuchiResult::Key::SeismicFs), false);
    }
    mesh.Serialize(ar);
}
