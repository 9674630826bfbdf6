#include "anchor/checks/step_conditions.h"

#include "anchor/checks/printing_check.h"
#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/value_format.h"
#include "platform/base/not_set.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/prompts.h"

CString ArcLimitText(const CRepeateKey& key) {
    CString text;
    for (std::size_t i = 0; i < key.limits.size(); ++i) {
        const ArcLimit& limit = key.limits[i];
        if (limit.enabled) {
            text += Format("%s%s %s ～ %s", text.empty() ? "" : "\n", i == 0 ? "末端" : "頭部",
                           GetValidValueStr(limit.lower, UnitKind::X).c_str(),
                           GetValidValueStr(limit.upper, UnitKind::X).c_str());
        }
    }
    return text.empty() ? CString("制限なし") : text;
}

CString FilterText(const CRepeateKey& key) {
    CString text;
    for (const CString& part : {key.filters.fs.enabled ? key.GetHyouji_Fs() : CString(),
                                key.filters.ancFs.enabled ? key.GetHyouji_AncFs() : CString(),
                                key.filters.pr.enabled ? key.GetHyouji_Pr() : CString(),
                                key.filters.t.enabled ? key.GetHyouji_T() : CString(),
                                key.filters.depth.enabled ? key.GetHyouji_Depth() : CString()}) {
        if (!part.empty()) {
            text += (text.empty() ? "" : ", ") + part;
        }
    }
    return text.empty() ? CString("表示条件なし") : text;
}

bool EditStepArcRange(const CAnchorDriver& driver, const AnchorCheckContext&, CWnd* parent) {
    CArcCase* arcCase = driver.GetArcCase();
    if (!arcCase) {
        return false;
    }
    CArcLimitRangeDlg dialog(parent);
    dialog.SetData(arcCase->GetKey(), driver.GetMode() == AnchorCalcMode::TopDown);
    return dialog.DoModal() == IDOK;
}

bool EditStepFilters(const CAnchorDriver& driver, const AnchorCheckContext&, CWnd* parent) {
    CArcCase* arcCase = driver.GetArcCase();
    if (!arcCase) {
        return false;
    }
    CCalcRepeatFilter3Dlg dialog(parent);
    dialog.SetData(arcCase->GetKey());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    return dialog.DoModal() == IDOK;
}

bool EditStepDrawing(const CAnchorDriver& driver, const AnchorCheckContext&, CWnd* parent) {
    CArcCase* arcCase = driver.GetArcCase();
    if (!arcCase) {
        return false;
    }
    CRepGridStyleDlg dialog(parent);
    dialog.SetData(arcCase->GetKey());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    dialog.DoModal();
    return dialog.IsChanged();
}

ConditionCopy CopyPlanConditions(const CAnchorDriver& reference, CAnchorDriver& driver) {
    CArcCase* arcCase = driver.GetArcCase();
    if (!arcCase) {
        return ConditionCopy::Refused;
    }
    const CString rule = "\n------------------------";
    if (ui::MessageBox(
            "計画地形照査の繰り返し円弧条件から以下の設定をコピーします。" + rule +
                "\n・円弧の制限範囲\n・結果表示条件\n・作図設定" + rule + "\n\nよろしいですか？",
            {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Information, .caption = "条件のコピー"}) !=
        IDOK) {
        return ConditionCopy::Refused;
    }
    CRepeateKey from = reference.GetDisplayKey();
    // The Fs and Pr filters of the check after installation do not apply to the steps.
    from.filters.fs.enabled = from.filters.pr.enabled = false;
    CRepeateKey& to = arcCase->GetKey();
    const bool changed = IsRangeChanged(from, to);
    CopyRepeatKeyCond(from, to);
    arcCase->SetKey(to);
    return changed ? ConditionCopy::RangeChanged : ConditionCopy::Kept;
}

void RecordArcCondition(CAnchorDriver& driver) {
    if (const CArcCase* arc = driver.GetArcCase()) {
        CRepeateKeyVer6 key;
        key.Copy(arc->GetKey(), arc->GetStrength());
        CRepWeakCrackKey crack;
        crack.SetData(*arc);
        driver.SetLastArcCondition(key, crack);
    }
}

void PrintStep(CAnchorDriver& driver, const AnchorCheckContext& context, bool repeat, AnchorCheckMode mode,
               CString title, ReportTable chosenStep) {
    CCase* analysisCase = driver.GetCase();
    if (!analysisCase || !context.view) {
        return;
    }
    const CArcAnchorResult* result = driver.GetCurrentResult();
    const CRepMesh* mesh = driver.GetCurrentMesh();
    if (repeat && mesh && mesh->GetCurrentPoint()) {
        analysisCase->SetRepSlideFace(mesh->GetCurrentPoint()->TransSpSlide());
    } else if (!repeat && result && driver.GetList()) {
        if (const CSpSlideFace* surface = analysisCase->GetActiveSlideFace(*driver.GetList())) {
            // A step of a top-down check was calculated on the surface fitted to its cut, which the report shows
            // under the name of the case's.
            const CConstructionHeight* stage = driver.GetCurrentHeightLine();
            CSpSlideFace reported = stage && stage->slipSurface ? *stage->slipSurface : *surface;
            reported.SetName(surface->GetName());
            analysisCase->SetRepSlideFace(std::move(reported));
        }
    }
    const Formula formula = analysisCase->GetSikiSelect();
    const QuakeMode quake = analysisCase->GetQuake();
    const double kh = analysisCase->kh;
    const ConditionPair planned = analysisCase->plannedFs;
    std::optional<ConditionPair> keyPlanned;
    CArcCase* arcCase = driver.GetArcCase();
    if (repeat && arcCase) {
        CRepeateKey& key = arcCase->GetKey();
        keyPlanned = key.plannedFs;
        analysisCase->SetSikiSelect(key.formula);
        analysisCase->kh = key.kh;
        key.plannedFs = {driver.data.plannedFs, driver.data.plannedFs};
    }
    analysisCase->SetQuake(QuakeMode::NormalOnly);
    analysisCase->plannedFs = {driver.data.plannedFs, driver.data.plannedFs};
    const SlipCircle* circle = repeat && mesh && mesh->GetCurrentPoint() ? &mesh->GetCurrentPoint()->circle : nullptr;
    const PrintingCheck printing([&] {
        const int inForce = result ? result->anchorsInForce : 0;
        if (!repeat && result && driver.GetMode() == AnchorCalcMode::TopDown) {
            // A step on the slip surface stands on its own ground, with the surface fitted to it, as its row does.
            driver.data.SetCalcArrayAnchorHaiti();
            driver.CalcFsFixModeManual(result->step);
            return DetailReport(driver, std::move(title), std::move(chosenStep), inForce);
        }
        return CheckReport(driver, std::move(title), std::move(chosenStep), circle, inForce, inForce);
    });
    ui::RequestCheckDetailsPrint(*context.view, CodeOf(repeat ? mode : AnchorCheckMode::FixedSlipSurface), true);
    analysisCase->SetSikiSelect(formula);
    analysisCase->SetQuake(quake);
    analysisCase->kh = kh;
    analysisCase->plannedFs = planned;
    if (keyPlanned) {
        arcCase->GetKey().plannedFs = *keyPlanned;
    }
    // The surface of a step's cut belongs to the step, not to the case.
    if (!repeat && mode == AnchorCheckMode::TopDown) {
        analysisCase->SetRepSlideFace(std::nullopt);
    }
}

bool TakePlannedFs(ui::NumberField& field, double& planned) {
    const double entered = field.GetValue();
    if (isvalids(planned) && !isvalids(entered)) {
        field.SetValue(planned);
        return false;
    }
    planned = entered;
    return true;
}
