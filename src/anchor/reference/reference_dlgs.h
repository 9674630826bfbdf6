#pragma once

#include <string>
#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/note_dlg.h"
#include "platform/base/not_set.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"

class CDC;

/// A table of recommended values for the anchor body from which the user picks one, or types another.
/// The caller reads the picked value after DoModal and uses it only when it is set.
class CReferenceValueDlg : public ui::CDialog {
public:
    /// The value taken with OK; not set after Cancel or an empty field.
    double GetPicked() const { return m_picked; }

protected:
    /// What tells the tables apart.
    struct Table {
        const char* title;
        const char* symbol;  ///< Stands before the field.
        bool stress;         ///< A stress in N/mm², shown in f/mm² in the gravitational units.
        int decimals;
        double max;
        const char* source;  ///< The line that cites the standard and its page.
        /// The headings as the table is made, and the one that is written over them when the dialog opens.
        std::vector<ui::SheetColumn> columns;
        int openingColumn = -1;
        const char* openingHeading = "";
        std::vector<std::vector<std::string>> rows;
        /// The texts whose values are divided by 10 in the gravitational units: the columns counted from 0, and the
        /// first so many rows.
        int firstConverted;
        int lastConverted;
        int convertedRows;
        /// The τ table: a cell with a "c" stands for a multiple of the cohesion, which a pick cannot give. Its row is
        /// the last, and shows "0.10c" in the gravitational units.
        bool cohesionRow = false;
    };

    CReferenceValueDlg(CWnd* parent, Table table);

private:
    void OnInitDialog() override;
    void OnOK() override;
    /// A line of the table: the text of each of its columns.
    using Line = std::vector<std::string>;

    void OnPick(int line, int column);
    static std::vector<Line> ShownLines(const Table& table);
    static std::vector<InputColumn<Line>> ShownColumns(const Table& table);
    static ui::NumberFormat FieldFormat(const Table& table);

    bool m_cohesionRow;
    int m_openingColumn;
    const char* m_openingHeading;
    double m_picked = kNotSet;
    std::vector<Line> m_lines;
    InputTable<Line> m_table;
    ui::NumberField m_field;
    ui::Label m_unitAbove;
    ui::Label m_unitAfter;
};

/// "アンカー体周面摩擦抵抗 (参考値)": the skin friction τ between anchor body and ground.
class CRefSkinFrictionDlg : public CReferenceValueDlg {
public:
    explicit CRefSkinFrictionDlg(CWnd* parent = nullptr);
};

/// "テンドンとグラウトの許容付着応力度 (参考値)": the allowable bond stress τb.
class CRefBondStressDlg : public CReferenceValueDlg {
public:
    explicit CRefBondStressDlg(CWnd* parent = nullptr);
};

/// "引き抜きに対する安全率 (参考値)": the safety factor against pull-out.
class CRefPullOutFsDlg : public CReferenceValueDlg {
public:
    explicit CRefPullOutFsDlg(CWnd* parent = nullptr);
};

/// "許容係数について": what the allowable factor on the tendon strength is for.
class CAboutAllowFactorDlg : public CInformationNoteDlg {
public:
    explicit CAboutAllowFactorDlg(CWnd* parent = nullptr);
};

/// "アンカー余裕長について": the margin is measured at right angles to the slip surface.
class CAboutMarginLengthDlg : public CNoteDlg {
public:
    explicit CAboutMarginLengthDlg(CWnd* parent = nullptr);

    /// The picture: a slope, its slip surface, anchors across it and the margin line parallel to it.
    static void DrawMargin(CDC& dc, const CRect& area);

private:
    ui::Canvas m_picture;
};

/// "アンカーの設計荷重について": the two ways of giving the design load.
class CAboutDesignLoadDlg : public CInformationNoteDlg {
public:
    explicit CAboutDesignLoadDlg(CWnd* parent = nullptr);
};
