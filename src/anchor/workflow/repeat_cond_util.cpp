#include "anchor/workflow/repeat_cond_util.h"

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/calc_formula_select_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/shape_names.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

constexpr char kRepeatedCircles[] = "(繰返し円弧)";

template <class Row>
InputColumn<Row> Shown(const char* heading, CString Row::*member, int minChars = 12) {
    return ShownColumn<Row>(heading, member, {.align = ui::HAlign::Center, .minChars = minChars});
}

}  // namespace

CheckCaseNames CRepeatCondUtil::CaseNames(const CAnchorDriver& driver) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return {};
    }
    const CString slip = analysisCase->IsRepeatCaseSetting()
                             ? CString(kRepeatedCircles)
                             : NameOf(analysisCase->GetActiveSlideFace(*list), kNoSlipSurfaceName);
    return {analysisCase->GetCaseName(), NameOf(analysisCase->GetActiveTopograph(*list)), slip,
            NameOf(analysisCase->GetActiveWaterLevel(*list), kNoWaterName)};
}

CheckFormulaRow CRepeatCondUtil::FormulaRow(const CAnchorDriver& driver) {
    return CheckFormulaRowOf(driver);
}

CCheckCaseSheet::CCheckCaseSheet()
    : InputTable({Shown("ケース", &CheckCaseNames::caseName), Shown("地形", &CheckCaseNames::ground),
                  Shown("すべり面", &CheckCaseNames::slipSurface), Shown("水位", &CheckCaseNames::waterLevel)},
                 {.leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckCaseSheet::Show(const CAnchorDriver& driver) {
    m_rows = {CRepeatCondUtil::CaseNames(driver)};
    Bind(m_rows);
}

// The heading of the cohesion stays in kN whatever the unit switch says.
const CCheckFormulaSheet::Headings CCheckFormulaSheet::kHeadings = {"計算式", "C,φ\n番号", "由来", "粘着力\nC(kN/㎡)",
                                                                    "内部摩擦角\nφ(°)"};

CCheckFormulaSheet::CCheckFormulaSheet(const Headings& headings)
    : InputTable(
          {Shown(headings[0], &CheckFormulaRow::formula, 14), Shown(headings[1], &CheckFormulaRow::strengthNumber, 4),
           Shown(headings[2], &CheckFormulaRow::origin, 4), Shown(headings[3], &CheckFormulaRow::cohesion, 6),
           Shown(headings[4], &CheckFormulaRow::friction, 6)},
          {.leastRows = 1, .showRecordHeadings = false, .readOnly = true}) {}

void CCheckFormulaSheet::Show(const CAnchorDriver& driver) {
    m_rows = {CRepeatCondUtil::FormulaRow(driver)};
    Bind(m_rows);
}

void CRepeatCondUtil::SetCaseHeaderSheet(const CAnchorDriver& driver, CCheckCaseSheet& sheet) {
    sheet.Show(driver);
}

void CRepeatCondUtil::SetCalcCondSheetTitle(CCheckFormulaSheet& sheet) {
    for (std::size_t field = 0; field < CCheckFormulaSheet::kHeadings.size(); ++field) {
        sheet.SetFieldHeading(static_cast<int>(field), CCheckFormulaSheet::kHeadings[field]);
    }
}

void CRepeatCondUtil::SetCalcCondSheetRow(const CAnchorDriver& driver, CCheckFormulaSheet& sheet) {
    sheet.Show(driver);
}

CString CRepeatCondUtil::GetRepeatStrengthText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    return arc && driver.GetList() ? arc->GetStrength().StrengthText(driver.GetList()->specifiedStrengths) : CString();
}

CString CRepeatCondUtil::GetRepeatCrackText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    return arc ? arc->GetStrength().CrackText() : CString();
}

CString CRepeatCondUtil::GetCrackDepthText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    return arc ? arc->GetCrackDepth().Text() : CString();
}

CString CRepeatCondUtil::GetPorePressureText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    return arc ? GetPorePressureText(arc->GetKey()) : CString();
}

CString CRepeatCondUtil::GetPorePressureText(const CRepeateKey& key) {
    const CString prefix = key.formula == Formula::Tschebotarioff ? CString()
                           : key.poreWater                        ? CString("間隙水圧考慮-")
                                                                  : CString("間隙水圧無視-");
    return prefix + CCalcDriver::CalcNameFromID(key.formula);
}

CString CRepeatCondUtil::GetRepeatRangeText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    return arc ? arc->GetKey().GetHyoujiRangeXY() : CString();
}

CString CRepeatCondUtil::GetRepeatFilterText(const CAnchorDriver& driver) {
    const CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return {};
    }
    return RepeatFilterText(arc->GetKey());
}

DialogResult CRepeatCondUtil::EditRepeatStrength(const CAnchorDriver& driver, bool& changed) {
    changed = false;
    CArcCase* arc = driver.GetArcCase();
    if (!arc || !driver.GetList()) {
        return IDCANCEL;
    }
    CRepeateStrengthDlg dialog;
    dialog.SetData(arc->GetStrength().type, *driver.GetList());
    const DialogResult result = dialog.DoModal();
    if (result == IDOK) {
        arc->GetStrength().type = dialog.GetType();
        changed = dialog.IsChanged();
    }
    return result;
}

DialogResult CRepeatCondUtil::EditRepeatCrack(const CAnchorDriver& driver) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CrackDepthSetting depth = arc->GetCrackDepth();
    CRepeateCrackDlg dialog;
    dialog.SetData(arc->GetStrength(), depth);
    const DialogResult result = dialog.DoModal();
    if (result == IDOK) {
        arc->SetCrackDepth(std::move(depth));
    }
    return result;
}

// Every check over repeated circles takes the same choice of formula.
DialogResult CRepeatCondUtil::SelectCalcFormula(const CAnchorDriver& driver) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CCalcFormulaSelectDlg dialog;
    dialog.SetData(arc->GetKey());
    const DialogResult result = dialog.DoModal();
    if (result == IDOK) {
        dialog.GetData(arc->GetKey());
    }
    return result;
}

DialogResult CRepeatCondUtil::EditSlideRange(const CAnchorDriver& driver) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CCalcSetSliderangeDlg dialog;
    dialog.SetData(arc->GetKey());
    return dialog.DoModal();
}

DialogResult CRepeatCondUtil::EditArcLimitRange(const CAnchorDriver& driver) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CRepeateKey& key = arc->GetKey();
    CArcLimitRangeDlg dialog;
    dialog.SetData(key, key.excludeLowHeads);
    const DialogResult result = dialog.DoModal();
    if (result == IDOK) {
        key.excludeLowHeads = dialog.GetExcludeLowHeads();
    }
    return result;
}

DialogResult CRepeatCondUtil::EditResultFilter(const CAnchorDriver& driver, bool si) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CCalcRepeatFilter3Dlg dialog;
    dialog.m_mode = static_cast<int>(driver.GetMode());
    dialog.SetData(arc->GetKey());
    dialog.SetSi(si);
    return dialog.DoModal();
}

DialogResult CRepeatCondUtil::EditRepeatGridStyle(const CAnchorDriver& driver, bool si) {
    CArcCase* arc = driver.GetArcCase();
    if (!arc) {
        return IDCANCEL;
    }
    CRepGridStyleDlg dialog;
    dialog.SetData(arc->GetKey());
    dialog.SetSi(si);
    dialog.m_throughPoints = arc->GetSpecialSwitches().throughPoints;
    return dialog.DoModal();
}

void CRepeatCondUtil::CopyPlanKeyCondToArcCase(const CAnchorDriver& source, const CAnchorDriver& target) {
    const CArcCase* from = source.GetArcCase();
    CArcCase* to = target.GetArcCase();
    if (!from || !to) {
        return;
    }
    const CRepeateKey plan = from->GetKey();
    CRepeateKey& key = to->GetKey();
    CopyRepeatKeyCond(plan, key);
    key.filters.fs.enabled = false;
    key.filters.pr.enabled = false;
    key.filters.fs.lower = key.filters.fs.upper = kNotSet;
    key.filters.pr.lower = key.filters.pr.upper = kNotSet;
}
