#pragma once

#include <array>

#include "common/study/case_prompt.h"
#include "platform/base/text.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

class CCase;
class CConditionList;
enum class ShapeKind;

/// Asks for the names of a new case and of the shapes it adds. It proposes free ones and refuses empty and used ones;
/// creating the case is up to the caller.
class CAddCaseDlg : public ui::CDialog {
public:
    explicit CAddCaseDlg(CWnd* parent = nullptr);

    /// `baseCase` is the case that the variant starts from, `caseNames` are those of all cases of the document.
    void SetData(const CConditionList& list, const CCase& baseCase, const CStringArray& caseNames,
                 const AddedShapes& added);

    /// Replaces the name that SetData proposed.
    void SetSuiiName(const CString& name) { m_waterLevel.name = name; }

    // The entered names after OK, the proposed ones after Cancel.
    CString GetCaseName() const { return m_case.name; }
    CString GetTikeiName() const { return m_topography.name; }
    CString GetSuberiName() const { return m_slipSurface.name; }
    CString GetSuiiName() const { return m_waterLevel.name; }

    /// The first of base, base(2), base(3) and so on that no case has.
    CString GetCorrectCaseName(const CString& base) const;

    bool UpdateGetData() override;

private:
    /// One name with its field and the rules for it.
    struct NameEntry {
        const char* usedMessage;
        const char* missingMessage;
        CString name = {};
        bool editable = false;
        CStringArray usedNames = {};
        ui::TextField field{{.width = 36}};

        void ProposeFreeShapeName(ShapeKind kind, const CConditionList& list, const CCase& baseCase);
        /// Tells the user what is wrong with the entered name, if anything.
        bool Check();
    };

    std::array<NameEntry*, 4> Entries() { return {&m_case, &m_topography, &m_slipSurface, &m_waterLevel}; }
    void OnInitDialog() override;

    NameEntry m_case{"そのケース名はすでに使われています。\n別の名前を入力してください。",
                     "ケース名を入力してください。"};
    NameEntry m_topography{"その地形名はすでに使われています。\n別の名前を入力してください。",
                           "地形名を入力してください。"};
    NameEntry m_slipSurface{"そのすべり面名はすでに使われています。\n別の名前を入力してください。",
                            "すべり面名を入力してください。"};
    NameEntry m_waterLevel{"その水位名はすでに使われています。\n別の名前を入力してください。",
                           "水位名を入力してください。"};
    ui::TextBox m_loads{{.width = 36, .lines = 4}};
};

/// Asks with CAddCaseDlg, and says in a message box when the host refuses the case.
class AddCasePrompt final : public CasePrompt {
public:
    std::optional<NewCaseNames> AskNames(const CConditionList& list, const CCase& baseCase,
                                         const AddedShapes& added) const override;
    void ReportRefusal() const override;
};
