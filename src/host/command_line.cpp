#include "host/command_line.h"

#include <new>
#include <ostream>

#include "host/document/document_file.h"
#include "host/output/case_text.h"

namespace {

constexpr int kBadFile = 1;
constexpr int kBadUsage = 2;

constexpr char kUsage[] = R"(Usage: quillon [FILE]
       quillon --report FILE

FILE is a section file (JSON) or a saved document (.qln).

  quillon [FILE]         Opens FILE in a window, where countermeasures are designed.
  quillon --report FILE  Calculates every case of FILE and prints a heading and one
                         tab-separated line per case:
                             case method fs fs_seismic pr pr_seismic
                         Pr is in kN/m. A value that is not set is left empty. A search
                         gives its least Fs and its greatest Pr. No display is needed.
                         A bad file is named on standard error, with exit status 1.
  quillon --help         Prints this text.
)";

int PrintReport(const CString& path, std::ostream& out, std::ostream& errors) {
    try {
        const auto document = OpenDocument(path);
        // A saved case may be waiting for its calculation. The report shows the extremes of a search only.
        for (CCase& analysisCase : document->Cases()) {
            if (analysisCase.results == FsPr{}) {
                document->Calculate(analysisCase, {.extremesOnly = true});
            }
        }
        if (!(out << TextReport(*document) << std::flush)) {
            throw FileError("the report could not be written");
        }
        return 0;
    } catch (const DataError& error) {
        errors << "quillon: " << ReplaceAll(error.what(), "\n", " ") << '\n';
        return kBadFile;
    } catch (const std::bad_alloc&) {
        errors << "quillon: " << path << ": " << kOutOfMemoryText << '\n';
        return kBadFile;
    }
}

}  // namespace

std::optional<int> RunCommandLine(const CStringArray& arguments, std::ostream& out, std::ostream& errors) {
    if (arguments.empty() || (arguments.size() == 1 && !arguments[0].starts_with('-'))) {
        return std::nullopt;
    }
    if (arguments.size() == 2 && arguments[0] == "--report") {
        return PrintReport(arguments[1], out, errors);
    }
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        out << kUsage;
        return 0;
    }
    errors << kUsage;
    return kBadUsage;
}
