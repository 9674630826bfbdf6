#pragma once

#include "earthwork/planned_line/pages/height_sheet.h"
#include "earthwork/planned_line/pages/project_line_base_dlg.h"
#include "platform/ui/controls.h"

/// The page of the check elevations, which are typed, set at a pitch or taken from the vertices of a terrain.
class CProjectLinePitchDlg : public CProjectLineBaseDlg {
public:
    struct Handlers {
        ui::Handler back;
        ui::Handler next;
    };

    CProjectLinePitchDlg(CProjectLineData& data, const Handlers& handlers);

    void ControlInitialize() override;
    /// Shows the texts of the mode and the elevation at which the works start.
    void SetAutoLabel();
    void HighlightActiveRow() { m_heights.HighlightActiveRow(); }

private:
    /// The elevations that the works pass through; those of the whole line while the ends are unknown.
    ValueRange WorksRange(const CShape& line) const;
    /// Tells the user where the pitch will start; not set when it cannot, or when the user draws back.
    double ConfirmStart();
    void ReplaceHeights(std::vector<double> heights);
    void TakeVertices(const CShape& line);

    void OnKillFocusPitch() { Conditions().pitch = m_pitch.GetValue(); }
    void OnButtonPitch();
    void OnButtonPlanShape();
    void OnButtonBaseShape();
    void OnButtonInsert() { m_heights.InsertSelectedRows(); }
    void OnButtonDelete() { m_heights.DeleteSelectedRows(); }

    CHeightSheet m_heights;
    ui::Button m_insert{"<< 挿入", [this] { OnButtonInsert(); }};
    ui::Button m_delete{">> 削除", [this] { OnButtonDelete(); }};
    ui::Label m_startLabel;
    ui::NumberField m_start;
    ui::NumberField m_pitch;
    ui::Button m_atPitch{"等ピッチで代入", [this] { OnButtonPitch(); }};
    ui::Button m_plannedVertices{"", [this] { OnButtonPlanShape(); }};
    ui::Button m_existingVertices{"", [this] { OnButtonBaseShape(); }};
    ui::Button m_back;
    ui::Button m_next;
};
