#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/countermeasure_kind.h"
#include "common/hub_link.h"
#include "hub/hub_request.h"
#include "hub/kind_row.h"
#include "platform/calc/calc_res_array.h"
#include "platform/ui/dialog_result.h"

class CDC;

class CConditionList;
class CProjectLineDlg;
struct CDPoint;
struct CRect;
enum class FigureMode;

/// The host's one entry to the module, one per document: it keeps the data of every countermeasure, opens their
/// dialogs, draws the one being worked on, and stores them all. built_kinds.cpp says how a kind is added.
///
///     hub.currentKind = CountermeasureKind::SoilRemoval;
///     hub.currentCase = &shownCase;
///     hub.ShowDlg({view, list, results, geology, viewInfo});
class CTaisakukou final : public HubLink {
public:
    struct MenuEntry {
        CountermeasureKind kind;
        CString caption;
    };

    explicit CTaisakukou(std::vector<KindRow> rows = BuiltKinds());
    ~CTaisakukou() override;

    CTaisakukou(const CTaisakukou&) = delete;
    CTaisakukou& operator=(const CTaisakukou&) = delete;

    /// The kinds that a user can ask for, in menu order.
    std::vector<MenuEntry> GetMenuEntries() const;
    /// The kinds' own commands for the host's menus, in the order of the rows.
    const std::vector<KindCommand>& GetCommands() const { return m_commands; }

    /// Lets the user pick a stored result of the current case and opens the dialog of the current kind on it. Returns
    /// when a modal dialog has closed, or as soon as a modeless one is up. Opens nothing without a current case.
    void ShowDlg(const HubRequest& request) { Open(currentKind, request); }
    /// As ShowDlg for the given kind. A workflow sets the current kind itself.
    void ShowDlg(CountermeasureKind kind, const HubRequest& request) { Open(kind, request); }

    /// The printable content of the open dialog; null when none is open or it has none.
    const ReportSource* GetReportSource() const;

    /// Draws the working copy of the current kind over the section.
    void Draw(CDC& dc, const ViewInf& viewInfo);
    /// Where Draw draws beyond the section; nothing where it does not.
    std::optional<SectionExtent> DrawnExtent() const;

    /// Draws the two figures and the legend of the open effective-resistance dialog; nothing while it is closed.
    void DrawTeikouGraph(CDC& sliceDc, const CRect& sliceRect, CDC& rangeDc, const CRect& rangeRect, CDC& legendDc,
                         const CRect& legendRect, FigureMode mode);

    /// Draws the correlation graphs and the legend of the open reservoir dialog; nothing while it is closed. `style`
    /// 0 is the screen's, 1 and 2 those of printing and of Word.
    void DrawTansuiGraph(CDC& fsDc, const CRect& fsRect, CDC& prDc, const CRect& prRect, CDC& legendDc,
                         const CRect& legendRect, int style);

    /// Stores or loads the data of every kind that a document of the current version holds.
    void Serialize(CArchive& ar);

    void CopyAll(const CTaisakukou& other);

    /// As CopyAll, for a host that copies while a dialog registers a case: what the user has typed into it counts.
    void CopyAllFromAddCase(const CTaisakukou& other);

    /// Whether a modeless dialog is open, so that no other countermeasure may start.
    bool IsUseTaisaku() const;

    /// A click in the view, in section coordinates. One modeless dialog at most receives it.
    void SetShapeMousePoint(const CDPoint& point);
    void SetMouseMove(CDC& dc, const ViewInf& viewInfo, const CDPoint& point);

    /// Also when that dialog is not open, there is no current kind afterwards and no dialog counts as in use.
    void DestroyModelessDialog(CountermeasureKind kind) override;

    /// Ends a modeless dialog at its own request, as DestroyModelessDialog does. True when the kind's row says that the
    /// end changes the document.
    bool EndPanel(CountermeasureKind kind);

    /// Closes the modeless dialogs whose rows say that they close with the others (the three anchor dialogs). The other
    /// modeless dialogs stay open.
    void CloseAllModelessDialog();

    /// Takes over the dialog of a planned line that the host shows beside the view, and draws and prints it.
    void AdoptProjectDialog(CountermeasureKind kind, std::unique_ptr<CProjectLineDlg> dialog);
    /// These two end such a dialog: its conditions are kept if it was confirmed, its cases in any event.
    void DeleteProjectKirido(const HubRequest& request);
    void DeleteProjectMorido(const HubRequest& request);

    /// What the hub keeps for a kind that is built, whatever its class.
    KindState& StateOf(CountermeasureKind kind) { return *m_kinds.at(kind).state; }

    /// Gives the strata of each excavation stage of the check by top-down construction the soils of the section, when
    /// that check has results.
    void SetTaisakuStratumProp(const CConditionList& list);

    /// The data of a kind that is built, and its working copy.
    template <class Data>
    KindData<Data>& StateOf(CountermeasureKind kind) {
        return dynamic_cast<KindData<Data>&>(*m_kinds.at(kind).state);
    }

    // The modal dialogs of the kinds, without the picker. They are defined in built_kinds.cpp.
    void ShowHaido(const HubRequest& request, CCase& baseCase);
    DialogResult ShowMoridoProp(const HubRequest& request, CCase& baseCase);
    void ShowMorido(const HubRequest& request, CCase& baseCase);
    DialogResult ShowKiriMoriSettei();
    DialogResult ShowKiriMoriProp(const HubRequest& request, CCase& baseCase);
    void ShowKiriMori(const HubRequest& request, CCase& baseCase);
    void ShowProjectKirido(const HubRequest& request, CCase& baseCase);
    void ShowProjectMorido(const HubRequest& request, CCase& baseCase);
    DialogResult ShowProjectMoridoProp(const HubRequest& request, CCase& baseCase);
    void ShowTikaSuii(const HubRequest& request, CCase& baseCase);
    void ShowPerDateGroundWater(const HubRequest& request, CCase& baseCase);
    void ShowHaneageSuberi(const HubRequest& request, CCase& baseCase);
    void ShowKuihani(const HubRequest& request, CCase& baseCase);
    void ShowTeikou(const HubRequest& request, CCase& baseCase);
    void ShowTansui(const HubRequest& request, CCase& baseCase);
    void ShowNewmark(const HubRequest& request, CCase& baseCase);
    void ShowNewmarkCircle(const HubRequest& request, CCase& baseCase);

    CountermeasureKind currentKind = CountermeasureKind::None;
    CCase* currentCase = nullptr;
    /// Whether a countermeasure dialog, modal or modeless, is open.
    bool dialogInUse = false;
    /// Whether the last dialog's last registration made a case.
    bool caseRegistered = false;
    /// The cases that a dialog registered, on their way to the stored results. Empty between requests.
    CCalcResArray registeredCases;

private:
    struct Kind {
        KindRow row;
        std::unique_ptr<KindState> state;
    };

    /// A modeless dialog that is up, and what must be undone when it closes.
    struct OpenModeless {
        ModelessStart start;
        HubRequest request;
        CCase* workingCase;
        /// The host's own case, while a picked result stands in for it.
        std::optional<CCase> replacedCase;
    };

    KindState* FindState(CountermeasureKind kind) const;
    void CopyKinds(const CTaisakukou& other, bool fromWorkingCopies);

    void Open(CountermeasureKind kind, const HubRequest& request);
    void RunModalRequest(const KindRow& row, HubRequest request);
    void StartModelessRequest(const KindRow& row, HubRequest request);
    void ShowModeless(const KindRow& row, const HubRequest& request, const CCase* picked);
    void CloseModeless(CountermeasureKind kind, OpenModeless& open);
    void CloseModelessWhere(bool (*closes)(const ModelessRules&));
    void DeleteProjectDialog(CountermeasureKind kind, const HubRequest& request);
    void HandOnRegisteredCases(CCalcResArray& results);

    std::vector<CountermeasureKind> m_menuOrder;
    std::vector<KindCommand> m_commands;
    std::map<CountermeasureKind, Kind> m_kinds;
    /// In the order of the kinds' codes, which is also the order in which they claim the mouse.
    std::map<CountermeasureKind, OpenModeless> m_modeless;
    std::map<CountermeasureKind, std::unique_ptr<ui::CDialog>> m_projectDialogs;
};
