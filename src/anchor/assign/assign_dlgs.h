#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/base/not_set.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CShape;

/// How many rows of excavation steps an assigned elevation gives: 1 "1行代入", 2 "2行代入 (打設前後を設定)" (the
/// step before and the step after the installation); 0 when neither is chosen.
enum class AssignRows { None = 0, One = 1, Two = 2 };

/// "アンカー位置で代入": shows each anchor head beside the excavation point computed for it, rounded down to the chosen
/// step, and asks whether each elevation gives one row or two. It changes no data: the caller reads the choice after
/// OK and builds the rows.
class CAnchorPosDainyuDlg : public ui::CDialog {
public:
    explicit CAnchorPosDainyuDlg(CWnd* parent);

    /// The anchor heads and their excavation points, borrowed until the dialog ends. Rows follow the heads; a head
    /// without an excavation point leaves its cells of that point empty.
    void SetData(const CShape* heads, const CShape* excavationPoints);

    /// AssignRows::None before OK.
    AssignRows GetChoice() const { return m_choice; }

private:
    /// One head and its excavation point.
    struct Line {
        double headX = kNotSet;
        double headY = kNotSet;
        double cutX = kNotSet;
        double cutY = kNotSet;
    };

    void OnOK() override;

    std::vector<Line> m_lines;
    InputTable<Line> m_table;
    ui::RadioGroup m_rows{"1行代入", "2行代入 (打設前後を設定)"};
    AssignRows m_choice = AssignRows::None;
};

/// "等ピッチで代入": a start elevation and a pitch, and the same one-or-two-rows choice. It checks neither value: the
/// caller assigns nothing while one is missing.
class CPitchDainyuDlg : public ui::CDialog {
public:
    explicit CPitchDainyuDlg(CWnd* parent);

    /// Before the modal run: what the fields first show; not set shows an empty field.
    double pitch = kNotSet;           ///< m
    double startElevation = kNotSet;  ///< m

    /// -1 before OK.
    int GetChoice() const { return m_choice; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    ui::NumberField m_start{{.decimals = 3, .min = -9999.999, .max = 9999.999}};
    ui::NumberField m_pitch{{.decimals = 3, .min = -9999.999, .max = 9999.999}};
    ui::RadioGroup m_rows{"1行代入", "2行代入 (打設前後を設定)"};
    int m_choice = -1;
};
