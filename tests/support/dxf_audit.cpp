#include "support/dxf_audit.h"

#include <QProcess>

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/cad/dxf_save.h"
#include "support/paths.h"

namespace test {
namespace {

/// The layer of the program that has this name in the file.
cad::Layer LayerNamed(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(cad::Layer::Legend); ++i) {
        if (cad::LayerName(static_cast<cad::Layer>(i)) == name) {
            return static_cast<cad::Layer>(i);
        }
    }
    ADD_FAILURE() << "a layer of no known name: " << name;
    return cad::Layer::Ground;
}

DxfEntity ParseEntity(std::string_view line) {
    const CStringArray fields = Split(line, '\t');
    DxfEntity entity{.type = fields.at(0),
                     .layer = LayerNamed(fields.at(1)),
                     .lineType = fields.at(2),
                     .size = ParseDouble(fields.at(3)).value(),
                     .form = fields.at(4),
                     .text = fields.at(5),
                     .font = fields.at(6)};
    for (size_t i = 7; i + 1 < fields.size(); i += 2) {
        entity.points.push_back({ParseDouble(fields[i]).value(), ParseDouble(fields[i + 1]).value()});
    }
    return entity;
}

}  // namespace

std::vector<DxfEntity> DxfDrawing::OnLayer(cad::Layer layer) const {
    std::vector<DxfEntity> found = entities;
    std::erase_if(found, [layer](const DxfEntity& entity) { return entity.layer != layer; });
    return found;
}

std::vector<std::string> DxfDrawing::Texts() const {
    std::vector<std::string> texts;
    for (const DxfEntity& entity : entities) {
        if (entity.type == "TEXT") {
            texts.push_back(entity.text);
        }
    }
    return texts;
}

DxfDrawing AuditDxf(const std::string& path) {
    constexpr int kPatienceMs = 120'000;
    QProcess reader;
    // Debian's ezdxf belongs to the system's Python, which need not be the first on the path.
    reader.start("/usr/bin/python3",
                 {QString::fromStdString(SupportPath("dxf_audit.py")), QString::fromStdString(path)});
    if (!reader.waitForFinished(kPatienceMs) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        ADD_FAILURE() << path << " fails the audit: " << reader.readAllStandardError().toStdString();
        return {};
    }
    DxfDrawing drawing;
    for (const CString& line : SplitLines(reader.readAllStandardOutput().toStdString())) {
        if (line.starts_with("#LAYER\t")) {
            drawing.layers.push_back(line.substr(7));
        } else {
            drawing.entities.push_back(ParseEntity(line));
        }
    }
    return drawing;
}

DxfDrawing AuditDxf(const CDxfSave& writer) {
    const TempFolder folder;
    const CString path = folder.Path("drawing.dxf");
    writer.Save(path);
    return AuditDxf(path);
}

}  // namespace test
