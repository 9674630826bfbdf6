#include "earthwork/planned_line/pages/project_line_result_dlg.h"

#include "common/dialogs/slip_face_choice_dlg.h"
#include "common/planned_fs.h"
#include "common/study_ui/trial_columns.h"

namespace {

const Placeholder kNoValue{.sheet = "---  "};

/// Dashes for a stage that cannot be built, whatever the column would show.
ResultColumn DashedWhereInvalid(const CProjectLineBase& study, ResultColumn column) {
    column.cell = [&study, cell = std::move(column.cell)](int row) {
        return study.GetAt(row).IsCalculated()
                   ? cell(row)
                   : ResultCell{.text = kNoValue.sheet, .clipboard = " - ", .align = ui::HAlign::Center};
    };
    return column;
}

}  // namespace

CProjectLineResultDlg::CProjectLineResultDlg(CProjectLineData& data, const Handlers& handlers)
    : CProjectLineBaseDlg(data),
      m_plannedFs(PlannedFsFormat()),
      m_calculate("計算開始", handlers.calculate),
      m_output(
          *this, data.Context(), [this] { return MakeTable().GetClipboardText(); }, "Word 出力"),
      m_back("<< 戻る", handlers.back) {
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    SetLayout(ui::Column{
        ui::Row{"施工時の計画安全率 p.Fs =", m_plannedFs, m_calculate, ui::Stretch{}, m_slipCondition},
        ui::Row{"－計算結果－", ui::Stretch{}, m_output.copy},
        m_results,
        ui::Row{m_register, m_output.print, m_output.word, ui::Stretch{}, m_back},
    });
    m_results.OnSelectRow([this](std::optional<int> row) { SelectStage(row); });
}

void CProjectLineResultDlg::ControlInitialize() {
    m_slipCondition.ShowWindow(!Conditions().IsFill());
    m_plannedFs.SetValue(Data().plannedFs.normal);
    m_results.Show(MakeTable());
    m_register.EnableWindow(Data().study.CanAddCase());
}

void CProjectLineResultDlg::SelectActiveRow() {
    SelectStage(m_results.GetActiveRecord());
}

ResultTable CProjectLineResultDlg::MakeTable() const {
    const CProjectLineData& data = Data();
    const CProjectLineBase& study = data.study;
    const CString force = CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
    const auto fs = [&study](int row) { return study.GetAt(row).result.fs; };
    const auto pr = [&study](int row) { return study.GetAt(row).result.pr; };
    const auto volume = [&data](int row) { return data.GetVolume(data.study.GetAt(row)); };

    ResultTable table{.rowCount = study.GetSize()};
    table.Add(TrialColumn(Terms().heightColumn, study, &CProjectLine::height));
    for (const ResultColumn& column : {
             FsColumn({"施工時\n安全率 Fs", "施工時安全率Fs"}, fs, data.plannedFs.normal),
             QuantityColumn({"抑止力 Pr\n" + force, "抑止力Pr" + force}, UnitKind::RestrainingForce, pr, kNoValue),
             QuantityColumn(Terms().volumeColumn, UnitKind::Volume, volume, kNoValue),
         }) {
        table.Add(DashedWhereInvalid(study, column));
    }
    return table;
}

void CProjectLineResultDlg::SelectStage(std::optional<int> stage) {
    Data().SelectStage(stage);
    m_register.EnableWindow(Data().study.CanAddCase());
    InvalidateView();
}

void CProjectLineResultDlg::OnButtonSFC() {
    EditSlipFaceChoice(GetSafeOwner(this), Data().slipFaceChoice);
}
