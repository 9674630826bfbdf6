#pragma once

#include "common/study_ui/study_page.h"
#include "earthwork/road/kiri_mori_base.h"
#include "earthwork/road/road_sheets.h"

/// The page of a road study: where the centre lies, the sheet of the carriageway, and a figure that follows it.
class CKiriMoriDlgBase : public CStudyPage {
protected:
    explicit CKiriMoriDlgBase(CKiriMoriBase& study);

    /// Lays the page out; call it once, in the constructor.
    void SetCentreRows(const ui::Grid& rows);

    /// `symbol` names the coordinate, like "X =".
    ui::Row FixedRow(const char* caption, const char* symbol);
    ui::Row RangeRow(const char* caption, const char* symbol);
    ui::Row PitchRow();

private:
    void OnInitDialog() override;

    RoadConditions& m_conditions;
    CFormationSheet m_sheet;
    ui::Canvas m_figure{{.width = 380, .height = 230}};
};

/// The page "水平距離変化".
class CKiriMoriSuiheiDlg : public CKiriMoriDlgBase {
public:
    explicit CKiriMoriSuiheiDlg(CKiriMoriSuihei& study);
};

/// The page "標高変化".
class CKiriMoriHyoukouDlg : public CKiriMoriDlgBase {
public:
    explicit CKiriMoriHyoukouDlg(CKiriMoriHyoukou& study);
};
