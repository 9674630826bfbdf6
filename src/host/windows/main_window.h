#pragma once

#include <QMainWindow>
#include <memory>

#include "host/document/document.h"
#include "host/windows/search_conditions.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/qt/widgets.h"

class CaseList;
class QComboBox;
class QMenu;
class SectionView;
class StudyPlacement;

/// The program's window: one document, with its section above and its cases below. It answers the module's requests.
class MainWindow : public ui::WidgetWindow<QMainWindow, ui::HostMainWindow> {
public:
    MainWindow();
    ~MainWindow() override;

    /// Replaces the document without asking. A file that cannot be opened is reported and changes nothing.
    void Open(const CString& path);

    /// Null until a file has been opened.
    Document* GetDocument() { return m_document.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

    std::vector<std::string> OnGetCaseNames() override;
    CCase* OnCreateCase(const std::string& name) override;
    CCase* OnCreateCaseForSlipSurface(const std::string& name, int slipSurfaceIndex) override;
    void OnCaseAdded() override;
    void OnRefreshViews() override;
    CWnd* OnFindCaseView(const std::string& caseName) override;
    void OnDataChanged() override;

private:
    void AddFileMenu();
    void AddViewMenu();
    void AddCalculationMenus();
    void AddSearchMenu();
    void AddSettingsMenu();
    void AddToolBar();

    void OnFileOpen();
    void Save();
    void SaveAs();
    void SaveTo(const CString& path);
    /// Whether the document may go: it is unchanged, has been saved now, or the user gives the changes up.
    bool ConfirmDiscard();

    void OnCalculate();
    void OnChooseSlipSurface(int index);
    void OnCountermeasure(CountermeasureKind kind);
    void OnChooseUnits(bool si);
    void AddKindCommands(QMenu& menu, KindCommand::Menu place);
    void OnShowSearch(bool show);
    /// Runs a study's command of the circle-search menu on the current case.
    void OnStudyCommand(std::size_t study, std::size_t command);
    void OnSearchCondition(SearchCondition condition);

    /// Null when the document has no case.
    CCase* CurrentCase() const;
    void Refresh();
    void ShowCurrentCase();
    void UpdateCommands();

    std::unique_ptr<Document> m_document;
    /// Keeps the dialog of the last countermeasure aside of the view, for as long as a dialog that stays open shows.
    std::unique_ptr<StudyPlacement> m_placement;
    CString m_path;  ///< The file that the document came from or was saved to.

    // Owned by the window's widget tree.
    SectionView* m_view;
    CaseList* m_cases;
    QComboBox* m_slipSurfaces;
    QAction* m_calculate = nullptr;
    QAction* m_fit = nullptr;
    QAction* m_showSearch = nullptr;
    std::vector<QAction*> m_documentCommands;
    std::vector<QAction*> m_caseCommands;
    std::vector<QAction*> m_searchCommands;  ///< For a case with a circle search.
};
