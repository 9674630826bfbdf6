#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/file/xml_node.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/controls/message_icon_view.h"
#include "platform/ui/dialog.h"

/// The design conditions that the anchor-design program leaves beside the anchors it placed (docs/anchors.md).
struct LinkDesignConditions {
    double version = 1.0;  ///< FILE_VERSION; 1.0 when missing or unreadable. The others need 3 or more.
    int anteiType = -1;    ///< 0 Fellenius (with the modified form), 1 Bishop, 2 Janbu
    int prType = -1;       ///< 0 added to the resistance, 1 subtracted from the sliding force
    double pr = kNotSet;   ///< kN/m
    double fo = kNotSet;   ///< Janbu's f0, read for AnteiType 2 only
    double plannedFs = kNotSet;
};

/// The temporary file of the anchor-design program: "tmpQuillonInput.xml" in the folder of the registered program.
/// Empty when no program is registered.
CString LinkFilePath(const CString& programPath);

/// The design conditions that the file's tags give; the others than FILE_VERSION only from version 3 on.
LinkDesignConditions ReadLinkFileConditions(const CXmlNode& root);

/// What the case says about the same conditions, for the comparison.
struct CaseDesignConditions {
    CString formulaName;
    bool fellenius = false;
    bool bishop = false;
    bool janbu = false;
    int prType = 0;
    bool repeated = false;
    double pr = kNotSet;
    double plannedFs = kNotSet;
    double fo = kNotSet;
};
/// For a Janbu case, f0 is that of the case's own slip surface on its own section; it stays not set when the case has
/// no slip surface that can be calculated.
CaseDesignConditions ReadCaseDesignConditions(const CConditionList& list, const CCase& analysisCase,
                                              const CRepeateKey* savedKey);

/// One line of the comparison: the file's value, the case's and whether they agree; no verdict where one of the two
/// values is missing. The state is what the table shows of the verdict.
struct LinkComparisonRow {
    CString file = "－";
    CString current = "－";
    std::optional<bool> agrees;
    CString state = "－";
    std::optional<COLORREF> stateColor;
};
std::vector<LinkComparisonRow> CompareDesignConditions(const LinkDesignConditions& file,
                                                       const CaseDesignConditions& current);

/// "アンカー配置": the design conditions of the file beside those of the case, before the import replaces the
/// placement. For a file older than version 3 it only asks.
class CAncOptionLinkConfirmDlg : public ui::CDialog {
public:
    CAncOptionLinkConfirmDlg();

    // Set by the panel before the run; borrowed.
    const CCase* analysisCase = nullptr;
    const CConditionList* list = nullptr;
    const CRepeateKey* savedKey = nullptr;  ///< The search conditions as the panel found them; none without a search.

    /// 1 when the user confirmed, 2 when not.
    int result = -1;
    /// The file's version, its whole part.
    int fileVersion = 1;

    /// Reads the design conditions of the registered program's file and of the case into the comparison table.
    /// Throws a DataError when the file cannot be read.
    void ReadLinkDesignCond();

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    /// Writes a verdict into the state column of a line: "一致" in dark blue, "不一致" in red.
    void SetTextAndColor(int row, bool agrees);

    std::vector<LinkComparisonRow> m_rows;
    InputTable<LinkComparisonRow> m_sheet;
    ui::MessageIconView m_question{ui::MessageIcon::Question};
};
