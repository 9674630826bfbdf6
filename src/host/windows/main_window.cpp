#include "host/windows/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "common/dialogs/search_progress.h"
#include "host/document/document_file.h"
#include "host/output/case_text.h"
#include "host/output/output_commands.h"
#include "host/windows/case_conditions.h"
#include "host/windows/case_list.h"
#include "host/windows/section_view.h"
#include "host/windows/study_placement.h"
#include "host/windows/work_progress_window.h"
#include "platform/base/files.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/prompts.h"

MainWindow::MainWindow() : m_view(new SectionView), m_cases(new CaseList), m_slipSurfaces(new QComboBox) {
    auto* panes = new QSplitter(Qt::Vertical);
    panes->addWidget(m_view);
    panes->addWidget(m_cases);
    panes->setChildrenCollapsible(false);
    panes->setStretchFactor(0, 1);
    panes->setSizes({560, 170});
    setCentralWidget(panes);
    // Room is left for the frame and the title bar on a small screen.
    resize(QSize(1200, 800).boundedTo(screen()->availableSize() * 0.95));

    AddFileMenu();
    AddViewMenu();
    AddCalculationMenus();
    AddSearchMenu();
    AddSettingsMenu();
    AddToolBar();

    auto* position = new QLabel;
    statusBar()->addPermanentWidget(position);
    m_view->onPointerMoved = [position](const CDPoint& point) {
        position->setText(ui::ToQString(Format("X = %.3f m   Y = %.3f m", point.x, point.y)));
    };
    connect(m_cases, &CaseList::currentItemChanged, this, &MainWindow::ShowCurrentCase);

    ui::SetMainWindow(this);
    Refresh();
}

MainWindow::~MainWindow() {
    m_cases->disconnect(this);
    m_view->Show(nullptr, nullptr);
}

void MainWindow::AddFileMenu() {
    QMenu* menu = menuBar()->addMenu("ファイル(&F)");
    menu->addAction("開く(&O)...", QKeySequence::Open, this, &MainWindow::OnFileOpen);
    m_documentCommands = {
        menu->addAction("上書き保存(&S)", QKeySequence::Save, this, &MainWindow::Save),
        menu->addAction("名前を付けて保存(&A)...", QKeySequence("Ctrl+Shift+S"), this, &MainWindow::SaveAs),
    };
    menu->addSeparator();
    menu->addAction("終了(&X)", QKeySequence::Quit, this, &MainWindow::close);
}

void MainWindow::AddViewMenu() {
    constexpr double kZoomStep = 1.5;
    QMenu* menu = menuBar()->addMenu("表示(&V)");
    m_fit = menu->addAction("全体表示(&F)", QKeySequence("Ctrl+0"), m_view, &SectionView::Fit);
    m_fit->setIconText("全体表示");
    menu->addAction("拡大(&I)", QKeySequence::ZoomIn, this, [this] { m_view->Zoom(kZoomStep); });
    menu->addAction("縮小(&O)", QKeySequence::ZoomOut, this, [this] { m_view->Zoom(1 / kZoomStep); });
    m_showSearch = menu->addAction("円弧の探索結果(&R)", this, &MainWindow::OnShowSearch);
    m_showSearch->setCheckable(true);
    menu->addSeparator();

    auto* units = new QActionGroup(this);
    for (const bool si : {true, false}) {
        QAction* choice =
            menu->addAction(si ? "SI単位系 (kN)" : "重力単位系 (tf)", this, [this, si] { OnChooseUnits(si); });
        choice->setCheckable(true);
        choice->setChecked(si == CUnitFilter::IsEnableSIUnit());
        units->addAction(choice);
    }
}

void MainWindow::AddCalculationMenus() {
    m_calculate =
        menuBar()->addMenu("計算(&C)")->addAction("ケースを計算(&C)", Qt::Key_F5, this, &MainWindow::OnCalculate);
    m_calculate->setIconText("ケースを計算");
    m_caseCommands.push_back(m_calculate);

    QMenu* menu = menuBar()->addMenu("対策工(&T)");
    for (const auto& entry : CTaisakukou().GetMenuEntries()) {
        const auto open = [this, kind = entry.kind] { OnCountermeasure(kind); };
        m_caseCommands.push_back(menu->addAction(ui::ToQString(entry.caption), this, open));
    }
    AddKindCommands(*menu, KindCommand::Menu::Countermeasures);
}

void MainWindow::AddSettingsMenu() {
    QMenu* menu = menuBar()->addMenu("設定(&O)");
    m_caseCommands.push_back(menu->addAction("計算条件(&C)...", this, [this] {
        if (EditCaseConditions(*m_document, *CurrentCase())) {
            Refresh();
        }
    }));
    AddKindCommands(*menu, KindCommand::Menu::Settings);
}

// The kinds' own commands, after a separator where the menu holds more.
void MainWindow::AddKindCommands(QMenu& menu, KindCommand::Menu place) {
    bool first = true;
    const CTaisakukou hub;
    for (const KindCommand& command : hub.GetCommands()) {
        if (command.menu != place) {
            continue;
        }
        if (first && !menu.isEmpty()) {
            menu.addSeparator();
        }
        first = false;
        menu.addAction(ui::ToQString(command.caption), this, command.run);
    }
}

void MainWindow::AddSearchMenu() {
    QMenu* menu = menuBar()->addMenu("円弧探索(&S)");
    const std::pair<const char*, SearchCondition> entries[] = {
        {"すべり面強度(&S)...", SearchCondition::Strength}, {"亀裂の設定(&K)...", SearchCondition::Crack},
        {"円弧の制限範囲(&L)...", SearchCondition::Limits}, {"結果表示条件(&F)...", SearchCondition::Filters},
        {"作図設定(&D)...", SearchCondition::Drawing},
    };
    for (const auto& [caption, condition] : entries) {
        const auto open = [this, condition] { OnSearchCondition(condition); };
        m_searchCommands.push_back(menu->addAction(caption, this, open));
    }
    menu->addSeparator();
    // The studies' commands, which run on the current document's study in the same place.
    const std::vector<std::unique_ptr<DocumentStudy>> studies = BuiltStudies();
    for (std::size_t study = 0; study < studies.size(); ++study) {
        const std::vector<StudyCommand> commands = studies[study]->SearchCommands();
        for (std::size_t command = 0; command < commands.size(); ++command) {
            const auto run = [this, study, command] { OnStudyCommand(study, command); };
            m_searchCommands.push_back(menu->addAction(ui::ToQString(commands[command].caption), this, run));
        }
    }
    m_searchCommands.push_back(menu->addAction("円弧一覧(&T)...", this, [this] {
        ShowCircleList(*m_document, *CurrentCase(), *m_view);
        Refresh();
    }));
}

void MainWindow::AddToolBar() {
    QToolBar* bar = addToolBar("ツールバー");
    bar->setMovable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->addAction(m_calculate);
    bar->addAction(m_fit);
    bar->addSeparator();
    bar->addWidget(new QLabel(" すべり面 "));
    bar->addWidget(m_slipSurfaces);
    m_slipSurfaces->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_slipSurfaces, &QComboBox::activated, this, &MainWindow::OnChooseSlipSurface);
}

void MainWindow::Open(const CString& path) {
    ui::ReportingErrors([&] {
        const CWaitCursor wait;
        std::unique_ptr<Document> opened;
        try {
            const WorkProgressWindow progress(FileNameOf(path) + " を開いて計算しています");
            opened = OpenDocument(path);
        } catch (const WorkCanceled&) {
            statusBar()->showMessage("開くのを取り消しました");
            return;
        }
        // The view shows the old document until the refresh.
        const auto previous = std::exchange(m_document, std::move(opened));
        m_path = path;
        m_cases->Fill({});
        Refresh();
    });
}

void MainWindow::OnFileOpen() {
    if (!ConfirmDiscard()) {
        return;
    }
    const ui::FileOptions options{.filter = "断面ファイル・文書 (*.json *.qln)|*.json;*.qln|すべてのファイル (*)|*.*||",
                                  .initialPath = GetFileDirectory(m_path)};
    if (const auto path = ui::ChooseFileToOpen(options)) {
        Open(*path);
    }
}

void MainWindow::Save() {
    // A section file is never written over.
    if (EndsWithNoCase(m_path, kDocumentExtension)) {
        SaveTo(m_path);
    } else {
        SaveAs();
    }
}

void MainWindow::SaveAs() {
    const auto path = ui::ChooseFileToSave({
        .filter = "Quillon 文書 (*.qln)|*.qln||",
        .defaultExtension = kDocumentExtension,
        .initialPath = JoinPath(GetFileDirectory(m_path), FileStemOf(m_path) + kDocumentExtension),
    });
    if (!path) {
        return;
    }
    if (EndsWithNoCase(*path, kDocumentExtension)) {
        SaveTo(*path);
        return;
    }
    // The chooser adds no extension to a name with a dot in it, such as a section file's or "案1.5".
    const CString completed = *path + kDocumentExtension;
    if (!IsFileRead(completed) ||
        ui::MessageBox(FileNameOf(completed) + " はすでに存在します。置き換えますか？",
                       {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) == IDYES) {
        SaveTo(completed);
    }
}

void MainWindow::SaveTo(const CString& path) {
    ui::ReportingErrors([&] {
        SaveDocument(*m_document, path);
        m_path = path;
        UpdateCommands();
    });
}

bool MainWindow::ConfirmDiscard() {
    if (!m_document || !m_document->IsModified()) {
        return true;
    }
    const DialogResult answer =
        ui::MessageBox(FileNameOf(m_path) + " への変更を保存しますか？",
                       {.buttons = ui::Buttons::YesNoCancel, .icon = ui::MessageIcon::Question});
    if (answer == IDYES) {
        Save();
    }
    return answer == IDNO || !m_document->IsModified();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool underModalDialog = m_document && m_document->Hub().dialogInUse && !m_document->Hub().IsUseTaisaku();
    event->setAccepted(!underModalDialog && ConfirmDiscard());
}

void MainWindow::OnCalculate() {
    CCase& analysisCase = *CurrentCase();
    bool stopped = false;
    const CalcFault fault = [&] {
        if (analysisCase.IsRepeatCaseSetting()) {
            CSearchProgress progress(this);
            const CalcFault searched = m_document->Calculate(analysisCase, progress.Control());
            stopped = m_document->WasLastSearchCutShort();
            return searched;
        }
        const CWaitCursor wait;
        return m_document->Calculate(analysisCase);
    }();
    Refresh();
    if (stopped) {
        ui::MessageBox(kCaseSearchStoppedNotice, {.icon = ui::MessageIcon::Information});
        return;
    }
    if (!isvalids(analysisCase.results.fs) && !isvalids(analysisCase.results.fsSeismic)) {
        ui::MessageBox("安全率を計算できません。\n" + FaultText(fault));
    }
}

// A slip of the mouse or a turn of its wheel over the list must not change a result unnoticed.
void MainWindow::OnChooseSlipSurface(int index) {
    CCase& current = *CurrentCase();
    const int active = current.GetActive(ShapeKind::SlideFace);
    if (index == active) {
        return;
    }
    const CString surface = m_document->Conditions().GetShape(ShapeKind::SlideFace, index)->GetName();
    const DialogResult answer =
        ui::MessageBox("ケース「" + current.GetCaseName() + "」のすべり面を「" + surface + "」に変更します。\n" +
                           "このケースの計算結果は消去されます。よろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question});
    if (answer == IDOK) {
        m_document->ChooseSlipSurface(current, index);
        Refresh();
    } else {
        m_slipSurfaces->setCurrentIndex(active);
    }
}

void MainWindow::OnCountermeasure(CountermeasureKind kind) {
    // One study at a time: the open one keeps its place beside the view.
    if (m_document->Hub().IsUseTaisaku()) {
        ui::MessageBox("開いている対策工の画面を閉じてから選んでください。");
        return;
    }
    m_placement = std::make_unique<StudyPlacement>(*m_view, m_document->Hub());
    m_document->OpenCountermeasure(kind, *CurrentCase(), *m_view, m_view->ViewInfo());
    if (!m_document->Hub().dialogInUse) {
        m_placement.reset();
    }
    Refresh();
}

void MainWindow::OnStudyCommand(std::size_t study, std::size_t command) {
    CCase& analysisCase = *CurrentCase();
    const StudyHost host{.view = *m_view,
                         .modified = [this] { m_document->SetModified(); },
                         .besideView =
                             [this](const std::function<void()>& show) {
                                 const StudyPlacement placement(*m_view);
                                 show();
                             },
                         .report =
                             [this, &analysisCase](ui::ReportOutput output, const ReportSource& source) {
                                 ExportReport(
                                     *m_document, analysisCase,
                                     output == ui::ReportOutput::Word ? ReportFormat::OpenDocument : ReportFormat::Pdf,
                                     &source);
                             }};
    m_document->Studies().at(study)->SearchCommands().at(command).run(analysisCase, host, m_document->Parts());
    Refresh();
}

void MainWindow::OnChooseUnits(bool si) {
    CUnitFilter::EnableSIUnit(si);
    Refresh();
}

void MainWindow::OnShowSearch(bool show) {
    m_document->Searches().SetShowResult(show);
    ShowCurrentCase();
}

void MainWindow::OnSearchCondition(SearchCondition condition) {
    if (EditSearchCondition(*m_document, *CurrentCase(), condition)) {
        Refresh();
    }
}

CCase* MainWindow::CurrentCase() const {
    const int row = m_cases->CurrentRow();
    return row < 0 ? nullptr : &m_document->Cases().GetAt(row);
}

void MainWindow::Refresh() {
    m_cases->Fill(m_document ? CaseListTable(*m_document) : ReportTable{});
    ShowCurrentCase();
}

void MainWindow::ShowCurrentCase() {
    const CCase* current = CurrentCase();
    m_view->Show(m_document.get(), current);

    m_slipSurfaces->clear();
    m_slipSurfaces->setEnabled(current && !current->IsRepeatCaseSetting());
    if (m_slipSurfaces->isEnabled()) {
        const CConditionList& list = m_document->Conditions();
        for (int i = 0; i < list.GetShapeCount(ShapeKind::SlideFace); ++i) {
            m_slipSurfaces->addItem(ui::ToQString(list.GetShape(ShapeKind::SlideFace, i)->GetName()));
        }
        m_slipSurfaces->setCurrentIndex(current->GetActive(ShapeKind::SlideFace));
    }
    UpdateCommands();
}

void MainWindow::UpdateCommands() {
    for (QAction* command : m_documentCommands) {
        command->setEnabled(m_document != nullptr);
    }
    for (QAction* command : m_caseCommands) {
        command->setEnabled(CurrentCase() != nullptr);
    }
    const bool searchCase = CurrentCase() && CurrentCase()->IsRepeatCaseSetting();
    m_showSearch->setEnabled(searchCase);
    for (QAction* command : m_searchCommands) {
        command->setEnabled(searchCase);
    }
    m_showSearch->setChecked(m_document && m_document->Searches().IsShowResult());
    setWindowTitle(ui::ToQString(m_document ? FileNameOf(m_path) + "[*] - Quillon" : "Quillon"));
    setWindowModified(m_document && m_document->IsModified());
}

std::vector<std::string> MainWindow::OnGetCaseNames() {
    return m_document->Cases().GetNames();
}

CCase* MainWindow::OnCreateCase(const std::string& name) {
    return m_document->CreateCase(name);
}

CCase* MainWindow::OnCreateCaseForSlipSurface(const std::string& name, int slipSurfaceIndex) {
    CCase* created = m_document->CreateCase(name);
    if (created) {
        created->SelectOnly(ShapeKind::SlideFace, slipSurfaceIndex);
    }
    return created;
}

void MainWindow::OnCaseAdded() {
    m_document->CompleteNewCase();
}

void MainWindow::OnRefreshViews() {
    Refresh();
}

CWnd* MainWindow::OnFindCaseView(const std::string&) {
    return m_view;
}

void MainWindow::OnDataChanged() {
    m_document->SetModified();
    UpdateCommands();
}
