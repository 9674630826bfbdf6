#include "earthwork/road/kiri_mori_pages.h"

#include "earthwork/road/kiri_mori_figure.h"

CKiriMoriDlgBase::CKiriMoriDlgBase(CKiriMoriBase& study) : CStudyPage(study), m_conditions(study.conditions) {
    m_figure.OnPaint([this](CDC& dc, const CRect& area) { DrawKiriMoriFigure(dc, area, m_conditions); });
}

void CKiriMoriDlgBase::SetCentreRows(const ui::Grid& rows) {
    SetConditionLayout(ui::Row{ui::Column{rows, m_sheet}, m_figure});
}

ui::Row CKiriMoriDlgBase::FixedRow(const char* caption, const char* symbol) {
    return FieldRow(caption, m_conditions.fixedCoordinate, {.format = kCoordinateField.format, .prefix = symbol});
}

ui::Row CKiriMoriDlgBase::RangeRow(const char* caption, const char* symbol) {
    ui::NumberField& start = Field(m_conditions.sweep.start, kCoordinateField.format);
    ui::NumberField& end = Field(m_conditions.sweep.end, kCoordinateField.format);
    return {caption, symbol, start, "(m)", "～", end, "(m)"};
}

ui::Row CKiriMoriDlgBase::PitchRow() {
    return FieldRow("ピッチ", m_conditions.sweep.pitch, kPitchField);
}

void CKiriMoriDlgBase::OnInitDialog() {
    m_sheet.Bind(m_conditions.formation, [this] { m_figure.Invalidate(); });
}

CKiriMoriSuiheiDlg::CKiriMoriSuiheiDlg(CKiriMoriSuihei& study) : CKiriMoriDlgBase(study) {
    SetCentreRows({RangeRow("センター位置変化", "X ="), PitchRow(), FixedRow("道路センター標高", "H =")});
}

CKiriMoriHyoukouDlg::CKiriMoriHyoukouDlg(CKiriMoriHyoukou& study) : CKiriMoriDlgBase(study) {
    SetCentreRows({FixedRow("道路センター位置", "X ="), RangeRow("センター標高変化", "H ="), PitchRow()});
}
