#include "support/journey.h"

#include <cstdlib>
#include <stdexcept>

#include "host/document/document_file.h"
#include "host/drawing/section_drawing.h"
#include "platform/base/files.h"
#include "platform/ui/application.h"
#include "support/journey_steps.h"

namespace test {
namespace {

constexpr int kViewWidth = 900;
constexpr int kViewHeight = 520;

}  // namespace

/// Answers the requests to the main window from the document, and notes their numbers.
class Journey::Main : public ui::HostMainWindow {
public:
    explicit Main(Journey& journey) : m_journey(journey) { ui::SetMainWindow(this); }

private:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override {
        m_journey.messages.push_back(message - WM_USER);
        return HostMainWindow::WindowProc(message, wParam, lParam);
    }

    std::vector<std::string> OnGetCaseNames() override { return m_journey.Doc().Cases().GetNames(); }
    CCase* OnCreateCase(const std::string& name) override {
        return m_journey.refuseNewCases ? nullptr : m_journey.Doc().CreateCase(name);
    }
    void OnCaseAdded() override { m_journey.Doc().CompleteNewCase(); }
    CWnd* OnFindCaseView(const std::string&) override { return &m_journey.View(); }
    void OnDataChanged() override { m_journey.Doc().SetModified(); }

    Journey& m_journey;
};

/// Notes the repaints and the requests for output.
class Journey::SectionWindow : public ui::HostView {
public:
    explicit SectionWindow(Journey& journey) : m_journey(journey) {}

    void UpdateWindow() override {
        // A small picture: enough for the sanitizers to watch every trial being drawn.
        ui::Image thumbnail(16, 16);
        m_journey.Hub().Draw(thumbnail.GetDC(), viewInfo);
        ++m_journey.repaints;
        m_journey.onRepaint();
    }

    ViewInf viewInfo;

private:
    void OnReport(CCase& workingCase, ui::ReportOutput output) override {
        const ReportSource* source = m_journey.Hub().GetReportSource();
        m_journey.printouts.push_back(
            {output, workingCase.GetCaseName(), source ? source->GetReportContent() : ReportContent{}});
    }
    void OnDetails() override { NoteDetails(false); }
    void OnDetailsPrint() override { NoteDetails(true); }
    void NoteDetails(bool printed) {
        const ReportSource* source = m_journey.Hub().GetReportSource();
        if (std::optional<ReportContent> content = source ? source->GetDetailContent() : std::nullopt) {
            m_journey.details.push_back({printed, std::move(*content)});
        }
    }
    void OnCadOutput(const CadAddition* addition) override {
        ++m_journey.cadRequests;
        m_journey.lastCadAddition = addition;
    }
    void OnPanelClose(int kindCode) override { m_journey.Doc().EndPanel(static_cast<CountermeasureKind>(kindCode)); }

    Journey& m_journey;
};

Journey::Journey(const CString& example, Side side) : Journey(LoadExample(example, side)) {}

Journey::Journey(SectionData section)
    : m_main(std::make_unique<Main>(*this)),
      m_view(std::make_unique<SectionWindow>(*this)),
      m_document(std::make_unique<Document>(std::move(section))),
      m_shownCase(m_document->Cases().GetAt(0).GetCaseName()) {
    m_view->viewInfo = FitSection(Conditions(), {kViewWidth, kViewHeight});
}

Journey::~Journey() = default;

CCase& Journey::Case(std::string_view name) {
    CCase* found = m_document->Cases().Find(name);
    return found ? *found : throw std::out_of_range("no case is named " + CString(name));
}

CWnd& Journey::View() {
    return *m_view;
}

const ViewInf& Journey::ViewInfo() const {
    return m_view->viewInfo;
}

void Journey::Ask(CountermeasureKind kind, std::string_view caseName) {
    m_shownCase = caseName;
    m_document->OpenCountermeasure(kind, Case(caseName), *m_view, m_view->viewInfo);
}

void Journey::Open(CountermeasureKind kind, std::string_view caseName) {
    ExpectPicker();
    Ask(kind, caseName);
}

FsPr Journey::Calculate(std::string_view caseName) {
    m_document->Calculate(Case(caseName));
    return Case(caseName).results;
}

void Journey::Load(const std::string& bytes) {
    m_document = LoadDocument(bytes);
}

void Journey::SaveAndReopen() {
    Load(StoreDocument(*m_document));
}

ui::Image Journey::PaintView(std::string_view pictureName) {
    ui::Image image(kViewWidth, kViewHeight);
    DrawSection(image.GetDC(), ViewInfo(), *m_document, Case(m_shownCase));
    if (const char* folder = std::getenv("QUILLON_PICTURES"); folder && !pictureName.empty()) {
        MakeFolder(folder);
        image.SavePng(JoinPath(folder, "view-" + CString(pictureName) + ".png"));
    }
    return image;
}

}  // namespace test
