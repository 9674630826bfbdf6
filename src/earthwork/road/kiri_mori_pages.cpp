/*
 * Lays out a road page from a table of three rows, so the two studies differ only in their rows.
 * The fields and the sheet edit the study's conditions directly, and the figure reads the same
 * conditions whenever it is painted.
 */
#include "earthwork/road/kiri_mori_pages.h"

#include "earthwork/road/kiri_mori_figure.h"

CKiriMoriDlgBase::CKiriMoriDlgBase(CKiriMoriBase& study, const CentreRows& rows)
    : CStudyPage(study), m_conditions(study.conditions) {
    m_figure.OnPaint([this](CDC& dc, const CRect& area) { DrawKiriMoriFigure(dc, area, m_conditions); });
    const auto row = [this](const CentreRow& centre) {
        switch (centre.kind) {
            case CentreRow::Kind::Fixed: return FixedRow(centre.caption, centre.symbol);
            case CentreRow::Kind::Range: return RangeRow(centre.caption, centre.symbol);
            case CentreRow::Kind::Pitch: break;
        }
        // A pitch row has its own fixed caption, so the caption and symbol in the table are not
        // used.
        return PitchRow();
    };
    // Items in braces are evaluated from left to right, so the fields are made in the order of the
    // rows.
    SetConditionLayout(ui::Row{ui::Column{ui::Grid{row(rows[0]), row(rows[1]), row(rows[2])}, m_sheet}, m_figure});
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
