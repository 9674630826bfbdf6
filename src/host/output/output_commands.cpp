#include "host/output/output_commands.h"

#include "host/document/document.h"
#include "platform/base/files.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/view/section_extent.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/prompts.h"

namespace {

struct FileType {
    const char* name;
    const char* extension;
};

/// Proposes a file named after the case, and writes what `contents` makes into the one that the user chooses.
void Export(const FileType& type, const CCase& analysisCase, const std::function<std::string()>& contents) {
    const std::optional<CString> path = ui::ChooseFileToSave({
        .filter = Format("%s (*%s)|*%s||", type.name, type.extension, type.extension),
        .defaultExtension = type.extension,
        .initialPath = ReplaceAll(analysisCase.GetCaseName(), "/", "_") + type.extension,
        .title = Format("%sの保存", type.name),
    });
    if (path) {
        ui::ReportingErrors([&] {
            const CWaitCursor wait;
            ReplaceFile(*path, contents());
        });
    }
}

}  // namespace

void ExportReport(Document& document, const CCase& workingCase, ReportFormat format, const ReportSource* source) {
    const FileType type =
        format == ReportFormat::Pdf ? FileType{"PDF 文書", ".pdf"} : FileType{"OpenDocument 文書", ".odt"};
    Export(type, workingCase,
           [&] { return RenderReport(ComposeReport(document, workingCase, format, source), format); });
}

void ExportDrawing(const Document& document, const CCase& analysisCase, const ViewInf& view,
                   const CadAddition* addition) {
    Export({"DXF 図面", ".dxf"}, analysisCase, [&] {
        CDxfSave dxf;
        const CConditionList& list = document.Conditions();
        if (!list.DXFSave(dxf, view, analysisCase) || (addition && !addition->WriteCad(dxf, list.GetExtent()))) {
            throw DataError("図面に DXF へ出力できない要素があります。");
        }
        return dxf.GetContents();
    });
}
