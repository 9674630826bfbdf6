/*
 * Lets the user choose the items and the figure of a study's report, and sends the request to
 * print it or write it to Word. Opening copies the model's print settings into the controls, and a
 * change of figure enables just the items that apply to it. Output first checks that some item
 * counts, then stores the settings, and only then makes the request, because the report is built
 * from the stored settings and not from the controls.
 */
#include "newmark/dialog/newmark_print_dlg.h"

#include "common/study_ui/output_buttons.h"
#include "newmark/dialog/newmark_report.h"
#include "newmark/model/newmark_common.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

namespace {

using Item = PrintNewmarkSet::Item;

// A model without a case counts as not repeated.
bool IsRepeatedCase(const CNewmarkCommon& model) {
    return model.GetCase() && model.GetCase()->IsRepeatCaseSetting();
}

/// The captions of the item boxes, in the order of the settings; one differs without a search.
std::array<const char*, PrintNewmarkSet::kItemCount> ItemCaptions(bool repeated) {
    // The position of a caption is the index of its box, so this order must match
    // PrintNewmarkSet::Item.
    return {"概要書",
            "総括表",
            "計算条件",
            "繰り返し円弧計算結果一覧",
            repeated ? "累積変形量結果一覧表" : "変位量結果一覧表",
            "入力座標・ボーリング",
            "荷重・地質・指定強度",
            "スライス集計表",
            "スライス詳細集計表/\n上載荷重集計表",
            "スライス座標一覧"};
}

}  // namespace

CNewmarkPrintDlg::CNewmarkPrintDlg(CWnd* parent, CNewmarkCommon& model, const StudyContext& context)
    : CDialog(parent, "印刷 (ニューマーク法の計算)"),
      m_model(model),
      m_context(context),
      m_repeated(IsRepeatedCase(model)),
      m_items([captions = ItemCaptions(m_repeated)] {
          // The captions are picked by m_repeated, which must therefore stay declared before
          // m_items: members are initialised in the order of declaration.
          return std::array<ui::CheckBox, PrintNewmarkSet::kItemCount>{
              ui::CheckBox{captions[0]}, ui::CheckBox{captions[1]}, ui::CheckBox{captions[2]},
              ui::CheckBox{captions[3]}, ui::CheckBox{captions[4]}, ui::CheckBox{captions[5]},
              ui::CheckBox{captions[6]}, ui::CheckBox{captions[7]}, ui::CheckBox{captions[8]},
              ui::CheckBox{captions[9]}};
      }()) {
    m_figure.SetItems(m_repeated ? std::vector<std::string>{"降伏震度を求めた円弧", "すべり変形後の円弧"}
                                 : std::vector<std::string>{"すべり変形前の図", "すべり変形後の図"});
    SetLayout(ui::Column{
        ui::Row{
            ui::Group{"印刷項目", ui::Column{m_items[Item::Overview], m_items[Item::Summary], m_items[Item::Conditions],
                                             m_items[Item::CircleList], m_items[Item::DisplacementList],
                                             m_items[Item::Coordinates], m_items[Item::LoadsAndSoils]}},
            ui::Column{ui::Row{m_repeated ? "出力円弧図" : "出力図", m_figure},
                       ui::Group{m_repeated ? "スライス情報" : "詳細情報",
                                 ui::Column{m_items[Item::SliceSummary], m_items[Item::SliceDetail],
                                            m_items[Item::SliceCoordinates]}},
                       m_caseName, m_pageNumber, ui::Stretch{}},
        },
        ui::Row{m_allOn, m_allOff, ui::Stretch{}, m_print, m_word, CancelButton("ｷｬﾝｾﾙ")},
    });
    m_figure.OnChange([this] { OnFigureChange(); });
    m_allOn.OnClick([this] { SetAll(true); });
    m_allOff.OnClick([this] { SetAll(false); });
    m_print.OnClick([this] { OnOutput(ui::ReportOutput::Print); });
    m_word.OnClick([this] { OnOutput(ui::ReportOutput::Word); });
}

void CNewmarkPrintDlg::OnInitDialog() {
    const PrintNewmarkSet& set = m_model.printSet;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].SetValue(set.items[i]);
    }
    // The list of circles has no meaning without a search, so a tick stored earlier is dropped
    // here.
    if (!m_repeated) {
        m_items[Item::CircleList].SetValue(false);
    }
    // A stored figure other than 1 falls back to the first entry, so the box always has a valid
    // selection.
    m_figure.SetValue(set.figure == 1 ? 1 : 0);
    m_caseName.SetValue(set.caseName);
    m_pageNumber.SetValue(CCase::GetPrintPageNum());
    OnFigureChange();
}

void CNewmarkPrintDlg::OnFigureChange() {
    const int figure = m_figure.GetValue();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Only the enabling changes; the tick stays, so going back to the earlier figure brings
        // the user's choice back.
        m_items[i].EnableWindow(IsPrintItemApplicable(m_model, static_cast<Item>(i), figure));
    }
}

bool CNewmarkPrintDlg::IsItemOn(PrintNewmarkSet::Item item) const {
    const ui::CheckBox& box = m_items[static_cast<std::size_t>(item)];
    return box.GetValue() && box.IsWindowEnabled();
}

void CNewmarkPrintDlg::SetAll(bool on) {
    for (ui::CheckBox& box : m_items) {
        box.SetValue(on);
    }
}

void CNewmarkPrintDlg::OnOutput(ui::ReportOutput output) {
    bool any = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // A ticked but disabled box does not count, so ticks left over from the other figure
        // cannot start an empty report.
        any = any || IsItemOn(static_cast<Item>(i));
    }
    if (!any) {
        ui::MessageBox("印刷項目がありません。");
        return;
    }
    PrintNewmarkSet& set = m_model.printSet;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // The bare tick is stored, even that of a disabled box; the report tests again whether the
        // item applies.
        set.items[i] = m_items[i].GetValue();
    }
    set.figure = m_figure.GetValue() == 1 ? 1 : 0;
    set.caseName = m_caseName.GetValue();
    CCase::SetPrintPageNum(m_pageNumber.GetValue());
    // The section is printed as the view shows it: the mass before displacement, or where it came to rest.
    const double shown = m_model.GetMoveData();
    const DatNewmark* last = m_model.GetFinalResult();
    // Without a final result the rotation is 0.0 even for the second figure.
    m_model.SetMoveData(set.figure == 1 && last != nullptr ? last->GetRot() : 0.0);
    // The request is made and run at once, between the two SetMoveData calls, so that it sees the
    // movement of the chosen figure; afterwards the view's own movement is put back.
    ReportRequest(*this, m_context, output)();
    m_model.SetMoveData(shown);
}
