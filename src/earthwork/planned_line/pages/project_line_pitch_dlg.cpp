#include "earthwork/planned_line/pages/project_line_pitch_dlg.h"

#include "common/study_ui/study_page.h"
#include "earthwork/planned_line/study/check_heights.h"
#include "platform/ui/prompts.h"

namespace {

void Inform(std::string_view text) {
    ui::MessageBox(text, {.icon = ui::MessageIcon::Information});
}

}  // namespace

CProjectLinePitchDlg::CProjectLinePitchDlg(CProjectLineData& data, const Handlers& handlers)
    : CProjectLineBaseDlg(data),
      m_heights(data, "", false),
      m_start(kCoordinateField.format),
      m_pitch(kCoordinateField.format),
      m_back("<< 戻る", handlers.back),
      m_next("次へ >>", handlers.next) {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        ui::Row{
            m_heights,
            ui::Column{m_insert, m_delete, ui::Stretch{}},
            ui::Column{
                ui::Group{"等ピッチ", ui::Grid{{m_startLabel, m_start, "(m)"}, {"ピッチ", m_pitch, "(m)"}}, m_atPitch},
                ui::Group{"地形の変化点", m_plannedVertices, m_existingVertices},
                ui::Stretch{},
            },
        },
        ui::Row{ui::Stretch{}, m_back, m_next},
    });
    m_pitch.OnKillFocus([this] { OnKillFocusPitch(); });
}

void CProjectLinePitchDlg::ControlInitialize() {
    SetAutoLabel();
    m_heights.SetSpreadInitialize();
    m_pitch.SetValue(Conditions().pitch);
}

void CProjectLinePitchDlg::SetAutoLabel() {
    m_startLabel.SetWindowText(Terms().startLabel);
    m_plannedVertices.SetWindowText(Terms().plannedVerticesButton);
    m_existingVertices.SetWindowText(Terms().existingVerticesButton);
    m_heights.SetFieldHeading(0, Terms().heightSheetHeading);
    m_start.SetValue(Conditions().StartEnd().y);
}

ValueRange CProjectLinePitchDlg::WorksRange(const CShape& line) const {
    const ValueRange works{Data().study.GetPlanMinimumHeight(), Conditions().ends.upper.y};
    return AllSet(works.low, works.high) ? works : ValueRange{line.GetMinimumHeight(), line.GetMaximumHeight()};
}

double CProjectLinePitchDlg::ConfirmStart() {
    const std::vector<double> heights = m_heights.ReadHeights();
    const double firstRow = heights.empty() ? kNotSet : heights.front();
    if (!isvalids(firstRow)) {
        Inform(isvalids(m_start.GetValue()) ? Terms().pitchFromStart : "先頭行に開始標高を指定してください。");
        return m_start.GetValue();
    }
    if (heights.size() == 1) {
        Inform("先頭行から等ピッチで代入します。");
        return firstRow;
    }
    const DialogResult answer =
        ui::MessageBox("先頭行から等ピッチで代入します。2行目以降はすべて更新されますがよろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question});
    return answer == IDOK ? firstRow : kNotSet;
}

void CProjectLinePitchDlg::ReplaceHeights(std::vector<double> heights) {
    Conditions().heights = std::move(heights);
    m_heights.SetSpreadInitialize();
    Data().study.highlightedHeight.reset();
    InvalidateView();
}

void CProjectLinePitchDlg::TakeVertices(const CShape& line) {
    ReplaceHeights(HeightsOfVertices(line, WorksRange(line), ChangeOf(Conditions().mode)));
}

void CProjectLinePitchDlg::OnButtonPitch() {
    if (!CheckControls()) {
        return;
    }
    const double pitch = m_pitch.GetValue();
    if (!isvalids(pitch) || pitch <= 0.0) {
        ui::MessageBox("ピッチが指定されていません。");
        return;
    }
    const double start = ConfirmStart();
    if (!isvalids(start)) {
        return;
    }
    std::vector<double> heights =
        HeightsAtPitch(start, pitch, WorksRange(Data().study.PlannedGround()), ChangeOf(Conditions().mode));
    if (heights.empty()) {
        ui::MessageBox("照査標高の数が多すぎます。開始標高とピッチを確認してください。");
        return;
    }
    ReplaceHeights(std::move(heights));
}

void CProjectLinePitchDlg::OnButtonPlanShape() {
    TakeVertices(Data().study.PlannedGround());
}

void CProjectLinePitchDlg::OnButtonBaseShape() {
    if (Conditions().existingCase) {
        TakeVertices(Data().study.ExistingGround());
    }
}
