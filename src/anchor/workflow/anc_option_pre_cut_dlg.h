#pragma once

#include <optional>
#include <vector>

#include "anchor/workflow/anc_option_step_dlg.h"
#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/canvas.h"

class CDC;

class CCalcResArray;
class CCaseArray;

/// A line of the list of cases that can stand before the cut.
struct PreCutListRow {
    bool checked = false;
    CString caseName;
    bool selectable = false;
};

/// A line of the comparison of the case before the cut with the current one: what each names, and which is used.
struct PreCutCompareRow {
    CString preCutMark;
    CString preCutName;
    CString currentMark;
    CString currentName;
    bool darkMarks = false;  ///< Nothing is chosen in this line.
};

/// "切土前地形ケースの選択": the step of the top-down check in which the user ticks the stored case whose ground stood
/// before the cut, sees its section, and says for the slip surface, the water level and the loads whether the check
/// takes those of that case or of the current one. The choice lives in the check's construction data; Cancel, and
/// OK without a change, bring back what it was.
class CAncOptionPreCutDlg : public CAncOptionStepDlg {
public:
    /// `results` and `cases` are the document's stored results and cases, among which the case is chosen.
    CAncOptionPreCutDlg(CWnd* parent, CAnchorDriver& driver, const CCalcResArray* results, const CCaseArray* cases);

    void Fill() override;

    /// Clears the check's selected anchor and construction step, which belong to results about to go.
    void ResetDriverSelection();

    /// The cases listed, in the order of the rows.
    const std::vector<const CCase*>& GetListedCases() const { return m_listed; }

private:
    enum CompareRow { kCaseRow, kTopographyRow, kSlipRow, kWaterRow, kLoadRow, kCompareRowCount };
    enum CompareField { kPreCutMarks, kPreCutNames, kCurrentMarks, kCurrentNames };

    void OnOK() override;
    void OnCancel() override;

    void FillCandidateList();
    /// Greys out and locks the rows of the cases that cannot be chosen; whether any can.
    bool MarkUnselectable();
    void MarkCurrentPreCut();
    void FillCompareTable();
    /// Stores the ends of the cut of the chosen case, or none where its ground cannot stand before the cut.
    void UpdatePreCutRangeChecked();
    /// The case of the row last entered; without any listed, the current case.
    const CCase* PreviewedCase() const;
    void DrawPreview(CDC& dc, const CRect& area, const CCase& shown) const;

    void OnListButtonClicked(int row);
    void OnListLeaveCell(int row);
    void OnCompareClick(int field, int row);

    bool IsRepeat() const;
    const CConditionList& List() const;
    int& UseFlag(int row) const;

    const CCalcResArray* m_results;
    const CCaseArray* m_cases;
    std::vector<const CCase*> m_listed;
    std::vector<PreCutListRow> m_rows;
    std::vector<PreCutCompareRow> m_compare;
    /// As the dialog found them, for Cancel.
    std::optional<CCase> m_savedPreCut;
    CDPoint m_savedHigh;
    CDPoint m_savedLow;
    int m_savedSlip = 1;
    int m_savedWater = 1;
    int m_savedLoads = 1;
    int m_previewRow = -1;

    ui::Label m_prompt{"選択可能ケースの一覧"};
    InputTable<PreCutListRow> m_list;
    ui::Label m_warning{"※ 切土前地形として認識できません"};
    InputTable<PreCutCompareRow> m_compareTable;
    ui::Canvas m_preview;
    ui::Button m_about{"切土前地形\nについて"};
};
