#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/input/file/xml_node.h"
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

LinkDesignConditions ReadLinkDesignConditions(const CXmlNode& root);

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

/// One line of the comparison: the file's value, the case's and whether they agree.
struct LinkComparisonRow {
    CString file = "－";
    CString current = "－";
    CString state = "－";
};
std::vector<LinkComparisonRow> CompareDesignConditions(const LinkDesignConditions& file,
                                                       const CaseDesignConditions& current);

/// "アンカー配置": the design conditions of the file beside those of the case, before the import replaces the
/// placement. For a file older than version 3 it only asks.
class CAncOptionLinkConfirmDlg : public ui::CDialog {
public:
    CAncOptionLinkConfirmDlg(LinkDesignConditions file, CaseDesignConditions current);

    /// 1 when the user confirmed, 2 when not.
    int result = -1;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    LinkDesignConditions m_file;
    std::vector<LinkComparisonRow> m_rows;
    InputTable<LinkComparisonRow> m_sheet;
    ui::MessageIconView m_question{ui::MessageIcon::Question};
};
