#pragma once

#include <array>

#include "common/study_ui/study_page.h"
#include "earthwork/road/kiri_mori_base.h"
#include "earthwork/road/road_sheets.h"

/// One row of the centre's place on a road page. `symbol` names the coordinate, like "X =".
struct CentreRow {
    enum class Kind { Fixed, Range, Pitch };

    Kind kind;
    const char* caption = "ピッチ";
    const char* symbol = "";
};

using CentreRows = std::array<CentreRow, 3>;

/// The page of a road study: where the centre lies, the sheet of the carriageway, and a figure that follows it.
class CKiriMoriDlgBase : public CStudyPage {
protected:
    /// Lays the page out with `rows` above the sheet.
    CKiriMoriDlgBase(CKiriMoriBase& study, const CentreRows& rows);

private:
    ui::Row FixedRow(const char* caption, const char* symbol);
    ui::Row RangeRow(const char* caption, const char* symbol);
    ui::Row PitchRow();

    void OnInitDialog() override;

    RoadConditions& m_conditions;
    CFormationSheet m_sheet;
    ui::Canvas m_figure{{.width = 380, .height = 230}};
};

inline constexpr CentreRows kSuiheiRows{{{CentreRow::Kind::Range, "センター位置変化", "X ="},
                                         {CentreRow::Kind::Pitch},
                                         {CentreRow::Kind::Fixed, "道路センター標高", "H ="}}};
inline constexpr CentreRows kHyoukouRows{{{CentreRow::Kind::Fixed, "道路センター位置", "X ="},
                                          {CentreRow::Kind::Range, "センター標高変化", "H ="},
                                          {CentreRow::Kind::Pitch}}};

/// The page "水平距離変化".
using CKiriMoriSuiheiDlg = PageOf<CKiriMoriDlgBase, CKiriMoriSuihei, kSuiheiRows>;
/// The page "標高変化".
using CKiriMoriHyoukouDlg = PageOf<CKiriMoriDlgBase, CKiriMoriHyoukou, kHyoukouRows>;
