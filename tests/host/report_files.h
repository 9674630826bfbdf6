#pragma once

#include <QProcess>

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/ui/qt/widgets.h"

namespace test {

/// What an independent reader prints for a file.
inline CString Output(const char* program, const CStringArray& arguments) {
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
inline CString PdfText(const CString& path) {
    return ui::ToQString(Output("pdftotext", {path, "-"})).normalized(QString::NormalizationForm_KC).toStdString();
}

/// The text of an OpenDocument file, once its parts have been read as XML.
inline CString OpenDocumentContent(const CString& path) {
    constexpr char kScript[] =
        "import sys, zipfile, xml.dom.minidom as xml\n"
        "package = zipfile.ZipFile(sys.argv[1])\n"
        "assert package.read('mimetype') == b'application/vnd.oasis.opendocument.text'\n"
        "xml.parseString(package.read('styles.xml'))\n"
        "xml.parseString(package.read('META-INF/manifest.xml'))\n"
        "sys.stdout.buffer.write(xml.parseString(package.read('content.xml')).toxml('utf-8'))";
    return Output("/usr/bin/python3", {"-c", kScript, path});
}

}  // namespace test
