#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/report_content.h"
#include "host/document/document.h"
#include "platform/ui/drawing/image.h"
#include "platform/ui/host_messages.h"
#include "support/driver.h"
#include "support/sections.h"

namespace test {

/// The host's real document and hub behind a plain main window and view, which note what the module asks of them.
///
///     test::Journey host("landslide");
///     test::ExpectDialog("排土工計算", [&](test::Window& dialog) { ... });
///     host.Open(CountermeasureKind::SoilRemoval, "現況");
///     EXPECT_NEAR(host.Calculate("現況(2)").fs, shownFs, 0.0005);
class Journey {
public:
    /// A print or Word request, with what the open dialog offered for it.
    struct Printout {
        ui::ReportOutput output;
        CString caseName;
        ReportContent content;
    };

    /// Opens a file of `examples/`, named without its extension, or a section; its cases are calculated.
    explicit Journey(const CString& example = "landslide", Side side = Side::AsWritten);
    explicit Journey(SectionData section);
    ~Journey();

    Document& Doc() { return *m_document; }
    CTaisakukou& Hub() { return m_document->Hub(); }
    CConditionList& Conditions() { return m_document->Conditions(); }
    /// Throws when there is no such case. After changing a case, Calculate it: the picker offers stored results.
    CCase& Case(std::string_view name);
    CWnd& View();

    /// Chooses the countermeasure from the menu. The test scripts every dialog, the result picker too.
    void Ask(CountermeasureKind kind, std::string_view caseName);
    /// The same, with "OK" pressed in the result picker.
    void Open(CountermeasureKind kind, std::string_view caseName);

    /// The "計算" command.
    FsPr Calculate(std::string_view caseName);
    /// Opens a saved document, or saves this one and opens it again. References into the old one are then invalid.
    void Load(const std::string& bytes);
    void SaveAndReopen();

    /// What the view shows now. With a name, the picture is also saved when QUILLON_PICTURES names a folder.
    ui::Image PaintView(std::string_view pictureName = {});
    /// Where the view shows the section.
    const ViewInf& ViewInfo() const;

    /// Makes the host answer a request for a new case with null.
    bool refuseNewCases = false;
    /// The numbers above WM_USER of the messages that the main window has received, in order.
    std::vector<unsigned> messages;
    std::vector<Printout> printouts;
    /// The details that the open dialog gave for its chosen row, shown or printed.
    struct Details {
        bool printed = false;
        ReportContent content;
    };
    std::vector<Details> details;
    int cadRequests = 0;
    /// What the dialog of the last CAD request adds to the section.
    const CadAddition* lastCadAddition = nullptr;
    /// How often the view was asked to repaint at once, and a hook that runs each time.
    int repaints = 0;
    std::function<void()> onRepaint = [] {};

private:
    class Main;
    class SectionWindow;

    std::unique_ptr<Main> m_main;
    std::unique_ptr<SectionWindow> m_view;
    std::unique_ptr<Document> m_document;
    CString m_shownCase;
};

}  // namespace test
