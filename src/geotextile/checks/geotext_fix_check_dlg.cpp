#include "geotextile/checks/geotext_fix_check_dlg.h"

#include <cmath>
#include <optional>

#include "common/dialogs/add_case_dlg.h"
#include "common/hub_link.h"
#include "common/planned_fs.h"
#include "common/value_format.h"
#include "geotextile/checks/check_output.h"
#include "geotextile/checks/geotext_sigma_v_dlg.h"
#include "platform/calc/methods/janbu.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kShownBack = 0xC0FFFF;
constexpr COLORREF kOffBack = 0xD0D0D0;
/// A Tr of this size or more is no result worth showing.
constexpr double kLargestTr = 1e10;

using ResultRow = CGeotextFixCheckDlg::ResultRow;
using LayerRow = CGeotextDetailDlg::LayerRow;

CString Quantity(double value, UnitKind unit) {
    return CUnitFilter::ValidValStr(value, unit);
}

/// Tr in the unit of the switch, with the three decimals that the table gives it.
CString TrText(double tr) {
    return isvalids(tr)
               ? FormatFixed(CUnitFilter::ToShown(tr, UnitKind::RestrainingForce), CUnitFilter::ValidDigit(UnitKind::X))
               : CString();
}

InputColumn<ResultRow> ForceColumn(const char* heading, double ResultRow::*member, UnitKind unit,
                                   CString (*text)(double, UnitKind) = Quantity) {
    return ShownColumn<ResultRow>(CString(heading) + "\n" + CUnitFilter::UnitCaption(unit),
                                  [member, unit, text](const ResultRow& row) { return text(row.*member, unit); },
                                  {.backColor = kShownBack})
        .DressedBy(
            [](const ResultRow& row) { return ui::CellDress{.backColor = row.computed ? kShownBack : kOffBack}; });
}

InputColumn<ResultRow> SafetyColumn(const char* heading, double ResultRow::*member, bool dashWhenMissing) {
    return ShownColumn<ResultRow>(heading,
                                  [member, dashWhenMissing](const ResultRow& row) {
                                      if (!row.computed) {
                                          return CString();
                                      }
                                      const double fs = row.*member;
                                      return !isvalids(fs) && dashWhenMissing ? CString("-")
                                                                              : Quantity(fs, UnitKind::SafetyFactor);
                                  },
                                  {.backColor = kShownBack})
        .DressedBy([member](const ResultRow& row) {
            const double fs = row.*member;
            return ui::CellDress{.foreColor = isvalids(fs) ? FsColor(fs, row.plannedFs) : kBlack,
                                 .backColor = row.computed ? kShownBack : kOffBack};
        });
}

CString Fixed(double value, int decimals) {
    return isvalids(value) ? FormatFixed(value, decimals) : CString();
}

/// A value column of the detail table: its heading, value, decimals, unit and whether a used layer that the slip
/// surface does not cut shows a dash in it. The sheet and the clipboard both read it.
struct DetailValue {
    CString heading;
    double LayerRow::*member;
    int decimals;
    bool dashed;
    std::optional<UnitKind> unit = {};
};

std::vector<DetailValue> DetailValues() {
    const CString force = CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
    const CString stress = CUnitFilter::UnitCaption(UnitKind::Cohesion);
    const int angle = CUnitFilter::ValidDigit(UnitKind::FrictionAngle);
    return {
        {"配置\n座標\nY (m)", &LayerRow::y, 3, false},
        {"敷設長\nLi (m)", &LayerRow::li, 2, false},
        {"定着長\nLei (m)", &LayerRow::lei, 3, true},
        {"定着部\n鉛直力\nσvi\n" + stress, &LayerRow::sigmaV, 3, true, UnitKind::Cohesion},
        // The fill's friction against the geotextile: its angle and its cohesion.
        {"盛土材料\n内部摩擦角\nφ(°)", &LayerRow::phi, angle, false},
        {"ジオテキ摩擦抵抗\n粘着力\nC " + stress, &LayerRow::c, CUnitFilter::ValidDigit(UnitKind::Cohesion), false,
         UnitKind::Cohesion},
        {"引抜\n抵抗力\nTp" + force, &LayerRow::tp, 3, true, UnitKind::RestrainingForce},
        {"設計\n引張強さ\nTA" + force, &LayerRow::ta, 1, false, UnitKind::RestrainingForce},
        {"引張強さ\nTavail" + force, &LayerRow::tAvail, 3, true, UnitKind::RestrainingForce},
        {"ジオテキと\nすべり面\nθ(°)", &LayerRow::theta, 2, true},
        {"すべり面\n摩擦角\nφ(°)", &LayerRow::slipPhi, angle, true},
        {"抑止効果\nTr " + force, &LayerRow::tr, 2, true, UnitKind::RestrainingForce},
    };
}

CString DetailText(const DetailValue& value, const LayerRow& row) {
    if (value.dashed && row.dashes) {
        return "-";
    }
    const double held = row.*(value.member);
    return Fixed(value.unit ? CUnitFilter::ToShown(held, *value.unit) : held, value.decimals);
}

std::vector<InputColumn<LayerRow>> DetailColumns() {
    std::vector<InputColumn<LayerRow>> columns{
        NumberColumn("使\n用", &LayerRow::use, {.decimals = 0}).LockedWhen([](const LayerRow&) { return true; }),
        ShownColumn<LayerRow>("規格名", &LayerRow::name)};
    for (const DetailValue& value : DetailValues()) {
        columns.push_back(
            ShownColumn<LayerRow>(value.heading, [value](const LayerRow& row) { return DetailText(value, row); }));
    }
    // Tr is red where the pull-out resistance governs.
    columns.back() = std::move(columns.back()).DressedBy([](const LayerRow& row) {
        return ui::CellDress{.foreColor = row.pullOutGoverns ? kRed : kBlack};
    });
    return columns;
}

/// A column of the result table: the number by which the formula's visibility rule knows it, its heading in the
/// clipboard text and its cell.
struct FixColumn {
    int number;
    CString copied;  ///< With its unit, as the unit switch gives it.
    std::function<InputColumn<ResultRow>()> make;
    std::function<CString(const ResultRow&)> text;
};

CString ForceText(double value, UnitKind unit) {
    return isvalids(value) ? Quantity(value, unit) : CString();
}

CString FsText(const ResultRow& row, double ResultRow::*member, bool dashWhenMissing) {
    if (!row.computed) {
        return {};
    }
    const double fs = row.*member;
    return !isvalids(fs) && dashWhenMissing ? CString("-") : Quantity(fs, UnitKind::SafetyFactor);
}

CString ByUnit(const char* si, const char* gravitational) {
    return CUnitFilter::IsEnableSIUnit() ? si : gravitational;
}

std::vector<FixColumn> FixColumns() {
    const auto force = [](double ResultRow::*member, UnitKind unit) {
        return [member, unit](const ResultRow& row) { return ForceText(row.*member, unit); };
    };
    return {
        {1, ByUnit(" 地すべり抵抗力S(kN/m)", " 地すべり抵抗力S(tf/m)"),
         [] { return ForceColumn("地すべり\n抵抗力\nS", &ResultRow::s, UnitKind::ResistingForce); },
         force(&ResultRow::s, UnitKind::ResistingForce)},
        {2, ByUnit(" 地すべり抵抗力S(kN/m)", " 地すべり抵抗力S(tf/m)"),
         [] { return ForceColumn("地すべり\n抵抗力\nS", &ResultRow::s, UnitKind::ResistingForce); },
         force(&ResultRow::s, UnitKind::ResistingForce)},
        {3, ByUnit(" 地すべり力T(kN/m)", " 地すべり力T(tf/m)"),
         [] { return ForceColumn("地すべり\n力\nT", &ResultRow::t, UnitKind::DrivingForce); },
         force(&ResultRow::t, UnitKind::DrivingForce)},
        {4, " 修正係数f0",
         [] {
             return ShownColumn<ResultRow>("修正\n係数\nf0\n",
                                           [](const ResultRow& row) {
                                               return row.computed ? GetValidValueStr(row.f0, UnitKind::JanbuFactor)
                                                                   : CString();
                                           },
                                           {.backColor = kShownBack})
                 .DressedBy([](const ResultRow& row) {
                     return ui::CellDress{.backColor = row.computed ? kShownBack : kOffBack};
                 });
         },
         [](const ResultRow& row) {
             return row.computed ? GetValidValueStr(row.f0, UnitKind::JanbuFactor) : CString();
         }},
        {5, ByUnit(" 必要抑止力(kN/m)", " 必要抑止力(tf/m)"),
         [] { return ForceColumn("必要\n抑止力\nPr", &ResultRow::pr, UnitKind::RestrainingForce); },
         force(&ResultRow::pr, UnitKind::RestrainingForce)},
        {6, ByUnit(" 抑止効果Tr(kN/m)", " 抑止効果Tr(tf/m)"),
         [] {
             return ForceColumn("抑止効果\n\nTr", &ResultRow::tr, UnitKind::RestrainingForce,
                                [](double tr, UnitKind) { return TrText(tr); });
         },
         [](const ResultRow& row) { return TrText(row.tr); }},
        {7, " 現状安全率Fs", [] { return SafetyColumn("現状\n安全率\nFs\n", &ResultRow::fsBefore, false); },
         [](const ResultRow& row) { return FsText(row, &ResultRow::fsBefore, false); }},
        {8, " 敷設後安全率Fs", [] { return SafetyColumn("敷設後\n安全率\nFs\n", &ResultRow::fsAfter, true); },
         [](const ResultRow& row) { return FsText(row, &ResultRow::fsAfter, true); }},
    };
}

/// Which columns the case's formula shows: Bishop and Janbu their own S, and Janbu also f0; the others the
/// Fellenius-form S.
bool IsShown(int number, const CCase* analysisCase) {
    const bool bishopJanbu = analysisCase && analysisCase->IsCalcBishopJanbu();
    const bool janbu = analysisCase && analysisCase->IsCalcJanbu();
    switch (number) {
        case 1: return !bishopJanbu;
        case 2: return bishopJanbu;
        case 4: return janbu;
        default: return true;
    }
}

}  // namespace

CGeotextFixCheckDlg::CGeotextFixCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report)
    : CGeotextStepDlg(parent, "配置後の安全率照査", driver, std::move(report)),
      m_table({}, {.recordHeadings = {"常時", "地震時"}}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_caseTable,
        m_formulaTable,
        m_table,
        ui::Row{ui::Group{"計画安全率", ui::Column{ui::Row{"(常時) p.Fs =", m_plannedNormal},
                                                   ui::Row{"(地震時) p.Fs =", m_plannedSeismic}}},
                m_copyPlanned, ui::Stretch{}},
        ui::Row{m_calculate, m_detail, m_print, m_cad, m_addCase, m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_calculate.OnClick([this] { OnButtonCalc(); });
    m_detail.OnClick([this] { OnDetail(); });
    m_print.OnClick([this] { PrintResult(); });
    m_cad.OnClick([this] { OnCadOut(); });
    m_addCase.OnClick([this] { OnAddCase(); });
    m_copyPlanned.OnClick([this] {
        if (CCase* analysisCase = Design().GetCase()) {
            m_plannedNormal.SetValue(analysisCase->plannedFs.normal);
            m_plannedSeismic.SetValue(analysisCase->plannedFs.seismic);
        }
        OnPlannedFsChanged();
    });
    m_plannedNormal.OnKillFocus([this] { OnPlannedFsChanged(); });
    m_plannedSeismic.OnKillFocus([this] { OnPlannedFsChanged(); });
}

QuakeMode CGeotextFixCheckDlg::Mode() const {
    return Design().GetCase() ? Design().GetCase()->GetQuake() : QuakeMode::NormalOnly;
}

void CGeotextFixCheckDlg::OnInitDialog() {
    const CCase* analysisCase = Design().GetCase();
    std::vector<InputColumn<ResultRow>> columns;
    for (const FixColumn& column : FixColumns()) {
        if (IsShown(column.number, analysisCase)) {
            columns.push_back(column.make());
        }
    }
    m_table.SetColumns(std::move(columns));
    m_caseTable.SetCaseHeaderText(Driver());
    m_formulaTable.SetCalcCondSheetRow(Driver());
    // Until the check has stored its own, it starts from those of the case.
    const ConditionPair stored = Driver().fixPlannedFs;
    const ConditionPair planned =
        isvalids(stored.normal) || isvalids(stored.seismic) || !analysisCase ? stored : analysisCase->plannedFs;
    m_plannedNormal.SetValue(planned.normal);
    m_plannedSeismic.SetValue(planned.seismic);
    m_plannedNormal.EnableWindow(Mode() != QuakeMode::SeismicOnly);
    m_plannedSeismic.EnableWindow(Mode() != QuakeMode::NormalOnly);
    m_table.Bind(m_rows);
    ShowResult();
}

void CGeotextFixCheckDlg::StorePlannedFs() {
    Driver().fixPlannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
}

bool CGeotextFixCheckDlg::CalculateWithPlannedFs(CString& message) {
    CAnchorData& design = Design();
    CCase& analysisCase = *design.GetCase();
    design.direction = analysisCase.IsRightUpper(*design.GetpDATA()) ? 1 : 2;
    design.calcMode = static_cast<int>(AnchorCalcMode::Geotextile);
    // A single p.Fs of the design would stand for both conditions.
    design.plannedFs = kNotSet;
    design.SetCalcArrayAnchorHaiti();
    Driver().ClearData_Result();
    // Pr is that of the check's p.Fs, which the case lends for the calculation and keeps its own.
    const ConditionPair own = analysisCase.plannedFs;
    analysisCase.plannedFs = Driver().fixPlannedFs;
    const bool done = Driver().CalcFsFix(&message);
    analysisCase.plannedFs = own;
    Driver().IsSameFixCalcCondition(true);
    return done;
}

double CGeotextFixCheckDlg::CorrectionFactor() const {
    const CCase* analysisCase = Design().GetCase();
    const CConditionList* list = Design().GetpDATA();
    if (!analysisCase || !list || !analysisCase->IsCalcJanbu()) {
        return kNotSet;
    }
    CSliceList slices;
    if (slices.SetSliceArray(*list, *analysisCase) != CalcFault::None) {
        return kNotSet;
    }
    return JanbuCorrectionFactor(slices.GetMass());
}

void CGeotextFixCheckDlg::ShowResult() {
    const CArcAnchorResult* result = Driver().GetCurrentResult();
    const double normalPlanned = m_plannedNormal.GetValue();
    const double seismicPlanned = m_plannedSeismic.GetValue();
    m_rows.assign(2, {});
    if (result) {
        const double f0 = CorrectionFactor();
        const auto fill = [f0](ResultRow& row, const ReinforcedValues& after, double before, double pr, double planned,
                               double s, double t) {
            const double tr = AllSet(after.trPull, after.trTighten) ? after.trPull + after.trTighten : after.trPull;
            if (!isvalids(before) || !(std::abs(isvalids(tr) ? tr : 0.0) < kLargestTr)) {
                return;
            }
            // ΣS and ΣT are those of the slices before laying.
            row = {.s = s,
                   .t = t,
                   .f0 = f0,
                   .pr = pr,
                   .tr = tr,
                   .fsBefore = before,
                   .fsAfter = after.fs,
                   .plannedFs = planned,
                   .computed = true};
        };
        if (Mode() != QuakeMode::SeismicOnly) {
            fill(m_rows[0], result->normal, result->before.fs, result->before.pr, normalPlanned, result->sumS,
                 result->sumT);
        }
        if (Mode() != QuakeMode::NormalOnly) {
            fill(m_rows[1], result->seismic, result->before.fsSeismic, result->before.prSeismic, seismicPlanned,
                 result->sumSSeismic, result->sumTSeismic);
        }
    }
    m_table.ShowRecords();
    const bool any = Driver().IsResultExistSomewhere();
    for (ui::Control* button : std::initializer_list<ui::Control*>{&m_detail, &m_print, &m_cad, &m_addCase, &m_copy}) {
        button->EnableWindow(any);
    }
}

bool CGeotextFixCheckDlg::Recalculate() {
    CString message;
    if (!Design().IsHaitiDataCheckGeotextile(static_cast<int>(Mode()), &message)) {
        return false;
    }
    return CalculateWithPlannedFs(message);
}

void CGeotextFixCheckDlg::OnButtonCalc() {
    StorePlannedFs();
    CString message;
    if (!Design().IsHaitiDataCheckGeotextile(static_cast<int>(Mode()), &message)) {
        ui::MessageBox(message);
        return;
    }
    if (!isvalids(m_plannedNormal.GetValue()) && Mode() != QuakeMode::SeismicOnly) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedNormal.SetFocus();
        return;
    }
    if (!isvalids(m_plannedSeismic.GetValue()) && Mode() != QuakeMode::NormalOnly) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedSeismic.SetFocus();
        return;
    }
    if (!CalculateWithPlannedFs(message)) {
        ui::MessageBox(message);
    }
    ShowResult();
    ui::NotifyDataChanged();
    RepaintView();
}

void CGeotextFixCheckDlg::OnPlannedFsChanged() {
    StorePlannedFs();
    if (!isvalids(m_plannedNormal.GetValue()) || !isvalids(m_plannedSeismic.GetValue())) {
        // Kept as it is: leaving a field while the other is empty clears the results, even for an unused condition.
        Driver().ClearData_Result();
    } else if (Driver().GetCurrentResult()) {
        Recalculate();
    }
    ShowResult();
}

void CGeotextFixCheckDlg::OnDetail() {
    CString message;
    if (!Driver().IsResultExistSomewhere() ||
        !Design().IsHaitiDataCheckGeotextile(static_cast<int>(Mode()), &message)) {
        return;
    }
    Design().SetActiveNum(Design().GetSizeAllAnchor());
    RepaintView();
    CGeotextDetailDlg(this, Driver(), Mode(), View()).DoModal();
    Design().SetActiveNum(-1);
    RepaintView();
}

CString CGeotextFixCheckDlg::GetClipboardText() const {
    const CCase* analysisCase = Design().GetCase();
    const std::vector<FixColumn> columns = FixColumns();
    CString text = "\t";
    for (const FixColumn& column : columns) {
        if (IsShown(column.number, analysisCase)) {
            text += column.copied + " \t";
        }
    }
    text += "\n";
    const char* labels[] = {"常時\t", "地震時\t"};
    for (std::size_t r = 0; r < m_rows.size() && r < 2; ++r) {
        text += labels[r];
        for (const FixColumn& column : columns) {
            if (IsShown(column.number, analysisCase)) {
                text += " " + column.text(m_rows[r]) + " \t";
            }
        }
        text += "\n";
    }
    return text;
}

ReportContent CGeotextFixCheckDlg::GetReportContent() const {
    ReportContent content{.title = "配置後の安全率照査"};
    ReportTable result{.caption = "照査結果", .headings = {"条件"}};
    const CCase* analysisCase = Design().GetCase();
    const std::vector<FixColumn> columns = FixColumns();
    for (const FixColumn& column : columns) {
        if (IsShown(column.number, analysisCase)) {
            result.headings.push_back(column.copied.substr(1));
        }
    }
    const char* labels[] = {"常時", "地震時"};
    for (std::size_t r = 0; r < m_rows.size() && r < 2; ++r) {
        std::vector<ReportCell> cells{{labels[r]}};
        for (const FixColumn& column : columns) {
            if (IsShown(column.number, analysisCase)) {
                const bool fs = column.number >= 7;
                const double value = column.number == 7 ? m_rows[r].fsBefore : m_rows[r].fsAfter;
                cells.push_back(
                    {column.text(m_rows[r]), fs && isvalids(value) ? FsColor(value, m_rows[r].plannedFs) : kBlack});
            }
        }
        result.rows.push_back(std::move(cells));
    }
    content.tables.push_back(std::move(result));
    for (const bool seismic : {false, true}) {
        if (seismic ? Mode() == QuakeMode::NormalOnly : Mode() == QuakeMode::SeismicOnly) {
            continue;
        }
        double total = 0.0;
        const std::vector<LayerRow> layers = CGeotextDetailDlg::Rows(Driver(), seismic, total);
        ReportTable printed{.caption = seismic ? "補強材（地震時）" : "補強材（常時）"};
        printed.headings.push_back("No");
        printed.headings.push_back("規格名");
        for (const DetailValue& value : DetailValues()) {
            printed.headings.push_back(value.heading);
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            std::vector<ReportCell> cells{{Format("%d", static_cast<int>(i + 1))}, {layers[i].name}};
            for (const DetailValue& value : DetailValues()) {
                cells.push_back({DetailText(value, layers[i])});
            }
            printed.rows.push_back(std::move(cells));
        }
        content.tables.push_back(std::move(printed));
    }
    return content;
}

void CGeotextFixCheckDlg::PrintResult() {
    CCase* analysisCase = Design().GetCase();
    if (!Driver().GetCurrentResult()) {
        ui::MessageBox("出力する結果がありません");
        return;
    }
    if (!analysisCase || !View()) {
        return;
    }
    const CSpSlideFace* active = analysisCase->GetActiveSlideFace(*Design().GetpDATA());
    if (active) {
        CSpSlideFace representative;
        representative.CopySuberi(*active);
        analysisCase->SetRepSlideFace(representative);
    }
    const ConditionPair planned = analysisCase->plannedFs;
    analysisCase->plannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
    ui::RequestReport(*this, *View(), *analysisCase, ui::ReportOutput::Print);
    analysisCase->plannedFs = planned;
    analysisCase->SetRepSlideFace(std::nullopt);
}

const CCase& CGeotextFixCheckDlg::SectionCase() const {
    return *Design().GetCase();
}

// The section holds the case's slip surface, fitted to the ground; its Fs after laying goes above its upper end, under
// the seismic condition only in a case that checks that one alone.
bool CGeotextFixCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    bool written = WriteLayersCad(Design(), cad);
    const CArcAnchorResult* result = Driver().GetCurrentResult();
    const CConditionList* list = Design().GetpDATA();
    const CCase* analysisCase = Design().GetCase();
    const CSpSlideFace* face = list && analysisCase ? analysisCase->GetActiveSlideFace(*list) : nullptr;
    if (!result || !face) {
        return written;
    }
    const CSpSlideFace fitted = FittedToGround(*face, *analysisCase, *list);
    const double fs = Mode() == QuakeMode::SeismicOnly ? result->seismic.fs : result->normal.fs;
    return WriteSurfaceCad(cad, fitted, FsAfterLayingLabel(fs), false) && written;
}

void CGeotextFixCheckDlg::OnCadOut() {
    if (!Driver().GetCurrentResult()) {
        ui::MessageBox("出力する結果がありません");
        return;
    }
    if (View()) {
        ui::RequestCadOutput(*this, *View(), this);
    }
    EnableWindow(true);
    SetFocus();
}

void CGeotextFixCheckDlg::OnAddCase() {
    if (!Driver().IsResultExistSomewhere()) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CCase* working = Design().GetCase();
    CAddCaseDlg ask(this);
    ask.SetData(*Design().GetpDATA(), *working, ui::GetCaseNames(), {});
    if (ask.DoModal() != IDOK) {
        return;
    }
    HubLink::SetMovingCase(true);
    if (CCase* added = ui::CreateCase(ask.GetCaseName())) {
        const CString name = ask.GetCaseName();
        added->Copy(*working);
        added->SetCaseName(name);
        ui::NotifyCaseAdded();
    } else {
        ui::MessageBox("ケースの登録に失敗しました。");
    }
    HubLink::SetMovingCase(false);
}

void CGeotextFixCheckDlg::OnOK() {
    StorePlannedFs();
    Report(true);
}

std::vector<LayerRow> CGeotextDetailDlg::Rows(const CGeotextDriver& driver, bool seismic, double& total) {
    const CAnchorData& design = driver.data;
    total = 0.0;
    const CShapeArray* strata = nullptr;
    if (design.GetCase() && design.GetpDATA()) {
        if (const CSpTopograph* ground = design.GetCase()->GetActiveTopograph(*design.GetpDATA())) {
            strata = &ground->GetPolyArray();
        }
    }
    std::vector<LayerRow> rows;
    for (const CAnchor& layer : design.GetCalcList()) {
        const sRESULTANCHOR& values = layer.Result(seismic);
        double c = layer.fillC;
        double phi = layer.fillPhi;
        if (strata) {
            design.GetGeotextCFai(layer, *strata, c, phi);
        }
        LayerRow row{.use = layer.IsInUse() ? 1 : 0,
                     .name = layer.name,
                     .y = layer.head.y,
                     .li = layer.lengthFree,
                     .lei = values.lei,
                     .sigmaV = values.sigmaV,
                     .phi = phi,
                     .c = c,
                     .tp = values.tp,
                     .ta = layer.GetTA(seismic ? 1 : 0),
                     .tAvail = values.tAvail};
        if (isvalids(values.tAvail)) {
            row.theta = isvalids(values.beta) ? std::abs(values.beta) : kNotSet;
            row.slipPhi = isvalids(layer.tanPhiSlip) ? std::atan(layer.tanPhiSlip) / 3.1415926536 * 180 : kNotSet;
            row.tr = values.tr;
            row.pullOutGoverns = AllSet(values.tp, row.ta) && values.tp < row.ta;
            if (isvalids(values.tr)) {
                total += values.tr;
            }
        } else {
            row.dashes = row.use == 1;
        }
        rows.push_back(row);
    }
    return rows;
}

CGeotextDetailDlg::CGeotextDetailDlg(CWnd* parent, CGeotextDriver& driver, QuakeMode mode, CWnd* view)
    : CDialog(parent, "ジオテキスタイル補強材詳細"),
      m_driver(driver),
      m_mode(mode),
      m_view(view),
      m_table(DetailColumns(), {.visibleRows = 10, .readOnly = true, .lockBackColor = RGB(255, 255, 192)}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_table,
        ui::Row{m_condition[0], m_condition[1], ui::Stretch{}, m_note, m_total},
        ui::Row{m_sigmaV, m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    m_condition.OnChange([this] { Fill(); });
    m_sigmaV.OnClick([this] { CGeotextSigmaVDlg(this, m_driver, m_condition.GetValue() == 1, m_view).DoModal(); });
}

void CGeotextDetailDlg::OnInitDialog() {
    m_condition[0].EnableWindow(m_mode != QuakeMode::SeismicOnly);
    m_condition[1].EnableWindow(m_mode != QuakeMode::NormalOnly);
    m_condition.SetValue(m_mode == QuakeMode::SeismicOnly ? 1 : 0);
    m_note.SetWindowText(m_driver.data.effect == 3 ? "※ Tr = Tavail" : "※ Tr = Tavail(cosθ+sinθ･tanφ)");
    m_table.Bind(m_rows);
    Fill();
}

void CGeotextDetailDlg::Fill() {
    m_rows = Rows(m_driver, m_condition.GetValue() == 1, m_sum);
    m_table.ShowRecords();
    // Formula code 1 sums no restraint effect, so the table shows no total for it, as the clipboard does.
    m_total.SetWindowText(m_driver.data.effect == 1
                              ? CString("合計  -")
                              : "合計  " + FormatFixed(CUnitFilter::ToShown(m_sum, UnitKind::RestrainingForce), 2) +
                                    " " + CUnitFilter::UnitCaption(UnitKind::RestrainingForce));
}

CString CGeotextDetailDlg::GetClipboardText() const {
    const CString u1 = "(" + CUnitFilter::ForceUnitText() + "/m)";
    const CString u2 = "(" + CUnitFilter::ForceUnitText() + "/m2)";
    // The headings of the anchorage stress and the pull-out resistance keep the texts that users' sheets expect.
    CString text = "No. \t 使用 \t 規格名 \t 配置位置 Y(m) \t 敷設長 Li(m) \t 定着長 Lei(m) \t";
    text += " 定着部粘着力 σvi" + u2 + " \t";
    text += " 盛土材料の摩擦角 内部摩擦角φ(°) \t";
    text += " 粘着力 C" + u2 + " \t";
    text += " 引張抵抗力 Tp" + u1 + " \t";
    text += " 設計引張強さ TA" + u1 + " \t";
    text += " 引張強さ Tavail" + u1 + " \t";
    text += " ジオテキとすべり面θ(°) \t";
    text += " すべり面摩擦角 φ(°) \t";
    text += " ジオテキ抑止効果 Tr" + u1 + " \n";
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        text += Format("%d\t", r + 1) + (m_rows[static_cast<std::size_t>(r)].use == 1 ? "○\t" : "\t");
        const LayerRow& row = m_rows[static_cast<std::size_t>(r)];
        text += row.name;
        for (const DetailValue& value : DetailValues()) {
            text += "\t" + DetailText(value, row);
        }
        text += "\n";
    }
    text += " \t \t \t \t \t \t \t \t \t \t \t \t \t 合計 \t" +
            (m_driver.data.effect == 1 ? CString("-")
                                       : FormatFixed(CUnitFilter::ToShown(m_sum, UnitKind::RestrainingForce), 2)) +
            "\t";
    return text;
}
