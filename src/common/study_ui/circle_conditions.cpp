/*
 * Connects the condition buttons to an editor interface, shows the settings as text, and carries
 * the steps by which checks copy, lend and edit conditions. The display class holds no conditions
 * itself: a click goes out through the editor, and new texts come back through Show. The free
 * functions work directly on the keys and the case that the caller passes in.
 */
#include "common/study_ui/circle_conditions.h"

#include <initializer_list>

#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

// A null crack or copy caption means that the check lacks that button: the control still gets an
// empty caption, and the flag keeps it hidden later. The editor and the text of the group caption
// are not copied, so both must outlive this object.
CCircleConditions::CCircleConditions(CircleConditionEditor& editor, const Captions& captions)
    : crack(captions.crack ? captions.crack : ""),
      filters(captions.filters),
      drawing(captions.drawing),
      copy(captions.copy ? captions.copy : ""),
      m_group(captions.conditions),
      m_withCrack(captions.crack != nullptr),
      m_withCopy(captions.copy != nullptr),
      m_crackLabel(captions.crack ? captions.crack : ""),
      m_strengthText("", {.width = captions.settingChars}),
      m_crackText("", {.width = captions.settingChars}),
      m_formulaText("", {.width = captions.formulaChars}) {
    strength.OnClick([&editor] { editor.OnStrength(); });
    crack.OnClick([&editor] { editor.OnCrack(); });
    formula.OnClick([&editor] { editor.OnFormula(); });
    arcRange.OnClick([&editor] { editor.OnArcRange(); });
    filters.OnClick([&editor] { editor.OnFilters(); });
    drawing.OnClick([&editor] { editor.OnDrawing(); });
    copy.OnClick([&editor] { editor.OnButtonCopyCalcCond(); });
}

// Each condition row holds both its button and its label; ShowEditors leaves one of the two
// visible, so one layout serves both modes.
ui::Item CCircleConditions::Layout() {
    return ui::Row{ui::Group{m_group,
                             ui::Grid{
                                 ui::Row{strength, m_strengthLabel, m_strengthText},
                                 ui::Row{crack, m_crackLabel, m_crackText},
                                 ui::Row{formula, m_formulaLabel, m_formulaText},
                             }},
                   ui::Group{"結果の表示", ui::Grid{
                                               ui::Row{arcRange, m_rangeText},
                                               ui::Row{filters, m_filterText},
                                               ui::Row{drawing, copy},
                                           }}};
}

void CCircleConditions::ShowEditors(bool editable) {
    for (ui::Button* button : {&strength, &crack, &formula}) {
        button->ShowWindow(editable);
    }
    for (ui::Label* label : {&m_strengthLabel, &m_crackLabel, &m_formulaLabel}) {
        label->ShowWindow(!editable);
    }
    // This must follow the loops above, which show the crack button or its label whether or not
    // the check has cracks.
    if (!m_withCrack) {
        crack.ShowWindow(false);
        m_crackLabel.ShowWindow(false);
        m_crackText.ShowWindow(false);
    }
    copy.ShowWindow(m_withCopy);
}

void CCircleConditions::Show(const Texts& texts) {
    m_strengthText.SetWindowText(texts.strength);
    m_crackText.SetWindowText(texts.crack);
    m_formulaText.SetWindowText(texts.formula);
    m_rangeText.SetWindowText(texts.range);
    m_filterText.SetWindowText(texts.filter);
}

bool AskToCopyConditions(bool fromMenu) {
    const CString rule = "\n------------------------";
    // The arc range, filters and drawing stand in both lists; the strength, cracks, formula and
    // planned Fs are named only for the calculation menu. Nothing is copied here, so the lists
    // must be kept in step with what the callers copy.
    const CString text = fromMenu
                             ? "[計算]メニューの繰り返し円弧条件から以下の設定をコピーします。" + rule +
                                   "\n・すべり面強度\n・亀裂の設定\n・計算式の選択\n・計画安全率 "
                                   "p.Fs\n・円弧の制限範囲\n・結果表示条件\n・作図設定" +
                                   rule + "\n\nよろしいですか？"
                             : "計画地形照査の繰り返し円弧条件から以下の設定をコピーします。" + rule +
                                   "\n・円弧の制限範囲\n・結果表示条件\n・作図設定" + rule + "\n\nよろしいですか？";
    return ui::MessageBox(text, {.buttons = ui::Buttons::OkCancel,
                                 .icon = ui::MessageIcon::Information,
                                 .caption = "条件のコピー"}) == IDOK;
}

bool IsRangeChanged(const CRepeateKey& from, const CRepeateKey& to) {
    for (std::size_t i = 0; i < from.limits.size(); ++i) {
        const ArcLimit& a = from.limits[i];
        const ArcLimit& b = to.limits[i];
        // Bounds count only while the limit is on: 10 to 20 against 10 to 30 is no change if both
        // are off. `to` must hold at least as many limits as `from`, whose size bounds the index.
        if (a.enabled != b.enabled || (a.enabled && (a.lower != b.lower || a.upper != b.upper))) {
            return true;
        }
    }
    return false;
}

void TakeChangedPlannedFs(ui::NumberField& field, double& planned, bool results,
                          const std::function<void()>& recalculate) {
    const double entered = field.GetValue();
    // Without an earlier value the entry is taken unasked, even a blank one. With 1.2 planned, a
    // blank puts 1.2 back in the field; 1.3 is taken at once if there are no results, and only
    // after the question if there are.
    if (!isvalids(planned)) {
        planned = entered;
    } else if (!isvalids(entered)) {
        field.SetValue(planned);
    } else if (entered == planned || !results) {
        planned = entered;
    } else if (ui::MessageBox(
                   "計画安全率を変更しているため、再計算が必要です。\nよろしいですか？",
                   {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "計算"}) == IDOK) {
        // The Fs after reinforcement was judged against the old p.Fs, and the Pr was solved for it.
        planned = entered;
        // `recalculate` gets no argument, so the new value has to be in `planned` before it runs.
        recalculate();
    } else {
        field.SetValue(planned);
    }
}

ConditionsCopy CopyMenuConditions(const CRepeateKey& from, const CRepStrengthKey& fromStrength, CRepeateKey& to,
                                  CRepStrengthKey& toStrength, bool withQuake) {
    // Compared after the assignments below, the copied settings would already match and their
    // changes would go unnoticed.
    const ConditionsCopy changed{
        .conditions = !toStrength.IsSame(fromStrength) || to.formula != from.formula || to.prForm != from.prForm ||
                      to.poreWater != from.poreWater ||
                      (withQuake && (to.GetQuake() != from.GetQuake() || !(to.kh == from.kh))),
        .range = IsRangeChanged(from, to),
    };
    toStrength = fromStrength;
    if (from.formula == Formula::Tschebotarioff) {
        ui::MessageBox("チェボタリオフ法は非対応のため、計算式・間隙水圧設定のコピーは行いません。",
                       {.icon = ui::MessageIcon::Information});
    } else {
        to.formula = from.formula;
        to.poreWater = from.poreWater;
    }
    to.prForm = from.prForm;
    if (withQuake) {
        to.SetQuake(from.GetQuake());
        to.kh = from.kh;
    }
    CopyRepeatKeyCond(from, to);
    return changed;
}

void WithCheckConditions(CCase& analysisCase, const CRepeateKey& key, const ConditionPair& plannedFs, bool search,
                         const std::function<void()>& use) {
    // Only the fields lent here are put back, one by one, so anything else that `use` changes in
    // the case stays changed. Without `search`, `use` works with the case's own pore water and
    // form of Pr.
    const CCase kept = analysisCase;
    analysisCase.SetSikiSelect(key.formula);
    analysisCase.SetQuake(key.GetQuake());
    analysisCase.kh = key.kh;
    analysisCase.plannedFs = plannedFs;
    if (search) {
        analysisCase.SetEnableU(key.poreWater);
        analysisCase.SetIsBunbo(key.prForm);
    }
    use();
    analysisCase.SetSikiSelect(kept.GetSikiSelect());
    analysisCase.SetQuake(kept.GetQuake());
    analysisCase.kh = kept.kh;
    analysisCase.plannedFs = kept.plannedFs;
    if (search) {
        analysisCase.SetEnableU(kept.IsEnableU());
        analysisCase.SetIsBunbo(kept.GetIsBunbo());
    }
}

bool EditCircleStrength(CWnd* parent, StrengthType& type, const CConditionList& list, bool askBeforeClearing,
                        bool residual) {
    CRepeateStrengthDlg dialog(parent);
    dialog.SetData(type, list);
    dialog.SetConfirmMessage(askBeforeClearing);
    dialog.SetResidual(residual);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    // The type is taken on OK even if it is the same; the result tells separately whether the
    // dialog saw a change.
    type = dialog.GetType();
    return dialog.IsChanged();
}

bool EditCircleFilters(CWnd* parent, CRepeateKey& key, bool si, int mode) {
    CCalcRepeatFilter3Dlg dialog(parent);
    dialog.m_mode = mode;
    dialog.SetData(key);
    dialog.SetSi(si);
    // OK alone counts as a change, even if the user altered nothing.
    return dialog.DoModal() == IDOK;
}

bool EditCircleDrawing(CWnd* parent, CRepeateKey& key, bool si) {
    CRepGridStyleDlg dialog(parent);
    dialog.SetData(key);
    dialog.SetSi(si);
    const bool ok = dialog.DoModal() == IDOK;
    // Leaving the dialog without OK still counts when it reports a change, so a false result means
    // neither happened.
    return ok || dialog.IsChanged();
}
