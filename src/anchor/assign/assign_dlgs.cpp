#include "anchor/assign/assign_dlgs.h"

#include "platform/input/shapes/shape.h"

namespace {

AssignRows ChoiceOf(const ui::RadioGroup& rows) {
    switch (rows.GetValue()) {
        case 0: return AssignRows::One;
        case 1: return AssignRows::Two;
        default: return AssignRows::None;
    }
}

}  // namespace

CAnchorPosDainyuDlg::CAnchorPosDainyuDlg(CWnd* parent)
    : CDialog(parent, "アンカー位置で代入"),
      m_table(
          {
              NumberColumn("X (m)", &Line::headX, {.decimals = 3}, {.group = "アンカー配置座標"}),
              NumberColumn("Y (m)", &Line::headY, {.decimals = 3}, {.group = "アンカー配置座標"}),
              NumberColumn("X (m)", &Line::cutX, {.decimals = 3}, {.group = "切り下げ丸め配置座標"}),
              NumberColumn("Y (m)", &Line::cutY, {.decimals = 3}, {.group = "切り下げ丸め配置座標"})
                  .DressedBy([](const Line&) { return ::ui::CellDress{.foreColor = kBlue}; }),
          },
          {.corner = "No", .visibleRows = 10, .readOnly = true}) {
    SetKeyRules({ui::EnterKey::Accepts, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        m_table,
        ui::Row{m_rows},
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_rows.SetValue(1);
    m_table.Bind(m_lines);
}

void CAnchorPosDainyuDlg::SetData(const CShape* heads, const CShape* excavationPoints) {
    m_lines.clear();
    const int count = heads ? heads->GetSize() : 0;
    for (int i = 0; i < count; ++i) {
        Line& line = m_lines.emplace_back();
        line.headX = heads->GetAt(i).x;
        line.headY = heads->GetAt(i).y;
        if (excavationPoints && i < excavationPoints->GetSize()) {
            line.cutX = excavationPoints->GetAt(i).x;
            line.cutY = excavationPoints->GetAt(i).y;
        }
    }
    m_table.ShowRecords();
}

void CAnchorPosDainyuDlg::OnOK() {
    m_choice = ChoiceOf(m_rows);
    EndDialog(IDOK);
}

CPitchDainyuDlg::CPitchDainyuDlg(CWnd* parent) : CDialog(parent, "等ピッチで代入") {
    SetKeyRules({ui::EnterKey::PressesFocusedOk, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        ui::Group{"掘削ピッチ",
                  ui::Grid{ui::Row{"照査開始標高", m_start, "(m)"}, ui::Row{"掘削標高のピッチ", m_pitch, "(m)"}}},
        ui::Row{m_rows},
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
}

void CPitchDainyuDlg::OnInitDialog() {
    m_pitch.SetValue(pitch);
    m_start.SetValue(startElevation);
    m_rows.SetValue(1);
}

void CPitchDainyuDlg::OnOK() {
    pitch = m_pitch.GetValue();
    startElevation = m_start.GetValue();
    m_choice = static_cast<int>(ChoiceOf(m_rows));
    EndDialog(IDOK);
}
