#include "common/study_ui/circle_conditions.h"

#include <initializer_list>

#include "platform/calc/search/repeate_key.h"
#include "platform/ui/prompts.h"

CCircleConditions::CCircleConditions(const Captions& captions)
    : crack(captions.crack),
      copy(captions.copy),
      m_group(captions.conditions),
      m_crackLabel(captions.crack),
      m_strengthText("", {.width = captions.settingChars}),
      m_crackText("", {.width = captions.settingChars}),
      m_formulaText("", {.width = captions.formulaChars}) {}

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
        if (a.enabled != b.enabled || (a.enabled && (a.lower != b.lower || a.upper != b.upper))) {
            return true;
        }
    }
    return false;
}

void TakeChangedPlannedFs(ui::NumberField& field, double& planned, bool results,
                          const std::function<void()>& recalculate) {
    const double entered = field.GetValue();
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
        recalculate();
    } else {
        field.SetValue(planned);
    }
}
