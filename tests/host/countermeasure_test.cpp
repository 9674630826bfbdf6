#include <QProcess>

#include <gmock/gmock.h>

#include "host_window.h"
#include "support/dxf_audit.h"
#include "support/sheet_driver.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

/// What an independent reader prints for a file.
CString Output(const char* program, const CStringArray& arguments) {
    QStringList list;
    for (const CString& argument : arguments) {
        list.push_back(ui::ToQString(argument));
    }
    QProcess reader;
    reader.start(program, list);
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    return reader.readAllStandardOutput().toStdString();
}

/// The font has one glyph for some kanji and their radicals, and the PDF names the radical; normalizing undoes that.
CString PdfText(const CString& path) {
    return ui::ToQString(Output("pdftotext", {path, "-"})).normalized(QString::NormalizationForm_KC).toStdString();
}

CString OpenDocumentContent(const CString& path) {
    constexpr char kScript[] =
        "import sys, zipfile, xml.dom.minidom as xml\n"
        "package = zipfile.ZipFile(sys.argv[1])\n"
        "assert package.read('mimetype') == b'application/vnd.oasis.opendocument.text'\n"
        "sys.stdout.buffer.write(xml.parseString(package.read('content.xml')).toxml('utf-8'))";
    return Output("/usr/bin/python3", {"-c", kScript, path});
}

/// The real window with the soil-removal dialog over it.
class HostCountermeasure : public HostWindow {
protected:
    /// Runs the script once three cuts have been calculated. The first removes 138.5 m3/m.
    void DesignCut(const test::Script& script) {
        test::ExpectDialog("計算結果の選択", [](test::Window& picker) { picker.Click("OK"); });
        test::ExpectDialog("排土工計算", [&](test::Window& dialog) {
            const std::pair<const char*, double> entries[] = {{"法勾配", 1},   {"法高", 5},  {"小段幅", 2},
                                                              {"小段勾配", 0}, {"X =", 118}, {"基面高変化", 126},
                                                              {"～", 130},     {"ピッチ", 2}};
            for (const auto& [caption, value] : entries) {
                dialog.Type(caption, value);
            }
            dialog.Click("計算");
            rowFs = test::SheetDriver(dialog, "常時 Fs").Text("常時 Fs", 1);
            script(dialog);
        });
        Command("排土工");
    }

    CString rowFs;
};

TEST_F(HostCountermeasure, ListsARegisteredCaseWithItsOwnFsEvenAfterCancel) {
    DesignCut([&](test::Window& dialog) {
        test::SavePicture(window, "trial");
        EXPECT_FALSE(window.close());
        test::ExpectDialog("ケースの登録", [](test::Window& names) { names.Click("OK"); });
        dialog.Click("ケース登録");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(CaseText(3, "ケース名"), "現況(2)");
    EXPECT_EQ(CaseText(3, "常時 Fs"), rowFs);
    EXPECT_EQ(CaseText(0, "常時 Fs"), "1.020");
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(HostCountermeasure, PrintsTheCaseTheSectionAndTheTableAsPdfAndOpenDocument) {
    DesignCut([&](test::Window& dialog) {
        test::ExpectFileDialog(folder.Path("a.pdf"));
        dialog.Click("印刷");
        test::ExpectFileDialog(folder.Path("a.odt"));
        dialog.Click("Word出力");
        test::ExpectFileDialog(folder.Path("missing/a.pdf"));
        test::ExpectMessage("ファイルに書き込めません");
        dialog.Click("印刷");
        dialog.Click("閉じる");
    });
    const auto holdsTheReport =
        AllOf(HasSubstr("排土工計算"), HasSubstr("主すべり面"), HasSubstr("138.500"), HasSubstr(rowFs));
    EXPECT_THAT(PdfText(folder.Path("a.pdf")), holdsTheReport);
    EXPECT_THAT(Output("pdfimages", {"-list", folder.Path("a.pdf")}), HasSubstr("rgb"));
    EXPECT_THAT(OpenDocumentContent(folder.Path("a.odt")), AllOf(holdsTheReport, HasSubstr("<draw:image")));
}

TEST_F(HostCountermeasure, AnswersACadRequestWithTheDrawingOfTheCase) {
    test::ExpectFileDialog(folder.Path("a.dxf"));
    ui::RequestCadOutput(View(), View());
    const test::DxfDrawing drawing = test::AuditDxf(folder.Path("a.dxf"));
    EXPECT_EQ(drawing.OnLayer(cad::Layer::Strata).size(), 3u);
    EXPECT_FALSE(drawing.OnLayer(cad::Layer::SlipSurface).empty());
}

}  // namespace
