#include "support/dxf_audit.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/base/files.h"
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

/// A path as one word of the shell, however it is spelt.
std::string Quoted(const std::string& path) {
    return "'" + ReplaceAll(path, "'", "'\\''") + "'";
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
    const TempFolder folder;
    const CString errors = folder.Path("errors.txt");
    // Debian's ezdxf belongs to the system's Python, which need not be the first on the path.
    const std::string command =
        "/usr/bin/python3 " + Quoted(SupportPath("dxf_audit.py")) + " " + Quoted(path) + " 2>" + Quoted(errors);
    FILE* reader = popen(command.c_str(), "r");
    if (!reader) {
        ADD_FAILURE() << path << ": the audit could not be started";
        return {};
    }
    std::string output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, reader)) > 0;) {
        output.append(buffer, read);
    }
    const int status = pclose(reader);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << path << " fails the audit: " << ReadFileBytes(errors);
        return {};
    }
    DxfDrawing drawing;
    for (const CString& line : SplitLines(output)) {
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
