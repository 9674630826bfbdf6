#pragma once

#include <optional>
#include <vector>

#include "platform/input/geometry/point.h"
#include "platform/input/shapes/shape.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/record_sheet.h"

class CAnchorDriver;

/// The message by which the excavation dialog tells the top-down check that it has ended: wParam 1 when the steps
/// changed, 2 when not.
inline constexpr unsigned kExcavationEndedMessage = 0x0400 + 71;

/// One construction step as the excavation dialog edits it.
struct ExcavationStep {
    double elevation = kNotSet;  ///< m; not set for an empty row
    std::vector<bool> marks;     ///< By anchor column, highest head first: installed at the step.

    /// The position, counted from 1, of the last marked anchor; 0 when none is.
    int MarkCount() const;
    bool operator==(const ExcavationStep&) const = default;
};

/// The elevations from `start` down by `pitch` while they stay above the plan's lowest ground, at most 99 of them,
/// and then that lowest ground: at most 100, and only the lowest ground for a start at or below it.
std::vector<double> EqualPitchElevations(double start, double pitch, double planMinimum);

/// "掘削標高の設定": the construction steps of the top-down check, each an excavation elevation with the anchors
/// installed when the cut has reached it. Elevations are typed, assigned at an equal pitch or at the anchors' cut
/// points, or clicked in the view; anchors are marked by clicking their cells. The excavation settings (H or L and the
/// rounding) go into the construction data at once; the steps reach it only through the receiver, which OK tells of
/// a change.
class CKussakuHyoukouDlg : public ui::CDialog, private ui::RecordList {
public:
    /// The table has at least this many rows, and the assignments never make more than it holds.
    static constexpr int kRows = 200;

    /// `topOfCut` and `planMinimum` bound the band in which a head below the excavation cannot take its anchor yet;
    /// `view`, the host's view, is repainted as the edited step changes (none: nothing is repainted).
    CKussakuHyoukouDlg(CAnchorDriver& driver, CWnd* receiver, CWnd* view, double topOfCut, double planMinimum,
                       int activeRow = -1);

    std::optional<CRect> savedRect;

    /// A click in the view: the cut point of the anchor whose head it hits, or the clicked elevation rounded to a
    /// millimetre, becomes a step (two in two-row mode), in falling order.
    void SetMousePoint(const CDPoint& point);

    /// The steps with an elevation, in table order, each with its anchor count and the anchors below the count that
    /// are not installed, as the lists were last rebuilt.
    struct Result {
        double elevation;
        int count;
        std::vector<unsigned> excluded;
        bool operator==(const Result&) const = default;
    };
    std::vector<Result> GetSteps() const;
    /// The step list: for each step (count, elevation); and for each step the anchors not installed, (index, 0).
    const CShape& GetStepList() const { return m_stepList; }
    const std::vector<CShape>& GetExcludedLists() const { return m_excludedLists; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override { OnCancel(); }

    int Count() const override { return static_cast<int>(m_rows.size()); }
    ui::CellValue Read(int record, int field) const override;
    void Write(int record, int field, const ui::CellValue& value) override;
    bool IsLocked(int record, int field) const override;
    bool Applies(int, int) const override { return true; }
    ui::CellDress Dress(int record, int field) const override;
    void Insert(int record, int count) override;
    void Erase(int record, int count) override;

    int AnchorCount() const { return m_anchorColumns; }
    /// Whether the first `count` anchors can all be installed at `elevation`; the dialog bounds the band by the plan's
    /// lowest ground.
    bool IsAnchorColumnAvailable(int count, double elevation) const;
    int GetRowMarkCount(int row) const { return m_rows[static_cast<std::size_t>(row)].MarkCount(); }
    void SetAnchorHeads();
    /// How many heads lie at or above `elevation`: the anchors that the excavation has reached; 0 when it is not set.
    int CountHeadsAbove(double elevation) const;
    /// One excavation point per anchor, by the elevation rule.
    std::vector<CDPoint> GetCutPoints() const;
    void OnInsertRows();
    void OnDeleteRows();
    void SetRowMarks(int row, int count);
    /// Removes the marks of the anchors that cannot be installed at the row's elevation, whose cells are grey.
    void SetRowColors(int row);
    /// Placement scope 0: an anchor installed at row `row` stays at every deeper step, and no step above holds more.
    void PropagateMarks(int row);
    void OnCellClick(int row, int field);
    /// Makes the step list and the excluded-anchor lists from the rows.
    void RebuildLists();
    /// Has the view draw the step of the row: the last step at or above it; none above the first.
    void ShowStep(int row);
    void SetStageNumbers();
    void SetHeightDiffs();
    void StoreCutSettings();
    void AssignElevations(const std::vector<double>& elevations);
    void OnEqualPitch();
    void OnAnchorPositions();
    void OnClearAll();
    void OnAllMarks();
    void OnClearMarks();
    void OnRule();
    void Refresh();

    CAnchorDriver& m_driver;
    CWnd* m_receiver;
    CWnd* m_view;  ///< borrowed; may be null
    double m_topOfCut;
    double m_planMinimum;
    int m_activeRow;
    std::vector<CDPoint> m_heads;  ///< Of the calculation list, highest first.
    int m_anchorColumns = 0;       ///< The anchors in use.
    std::vector<ExcavationStep> m_rows;
    std::vector<int> m_stages;               ///< By row; -1 for a row without elevation.
    std::vector<std::string> m_differences;  ///< By row.
    CShape m_stepList;
    std::vector<CShape> m_excludedLists;
    CShape m_stepListAtOpening;
    std::vector<CShape> m_excludedAtOpening;
    /// While an assign dialog's choice holds: the rows each assigned elevation gives.
    std::optional<int> m_rowsPerElevation;

    ui::RadioGroup m_insertMode{"2行挿入 (打設前後を設定)", "1行挿入"};
    ui::RadioGroup m_scope{"全施工ステップも自動配置", "指定ポイントのみ個別に配置"};
    ui::RadioGroup m_rule{"アンカーとの比高", "アンカーからの斜長"};
    ui::NumberField m_h{{.decimals = 3, .min = 0.0, .max = 999.999}};
    ui::NumberField m_l{{.decimals = 3, .min = 0.0, .max = 999.999}};
    ui::ComboBox m_rounding{"なし", "1.0", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
    ui::Button m_equalPitch{"等ピッチで代入"};
    ui::Button m_atAnchors{"アンカー位置で代入"};
    ui::Button m_clearAll{"すべてクリア"};
    ui::Button m_allMarks{"●印 全設置"};
    ui::Button m_clearMarks{"●印 全クリア"};
    ui::Button m_insertRows{"行挿入"};
    ui::Button m_deleteRows{"行削除"};
    CRecordSheet m_sheet;
};
