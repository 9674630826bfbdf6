#pragma once

#include <string>
#include <vector>

#include "platform/cad/grp_save.h"

class CDxfSave;

namespace test {

/// An entity as an independent DXF reader sees it.
struct DxfEntity {
    std::string type;  ///< "LINE", "POLYLINE", "ARC", "CIRCLE" or "TEXT".
    cad::Layer layer = cad::Layer::Ground;
    std::string lineType;            ///< "CONTINUOUS", "DASHED", "DOT" or "DASHDOT".
    std::vector<cad::Point> points;  ///< Vertices; start, middle and end of an arc; centre; position of a text.
    double size = 0.0;               ///< Radius or text height.
    std::string form;                ///< "CLOSED" for a closed polyline; a text's alignment, such as "BOTTOM_LEFT".
    std::string text;
    std::string font;  ///< The font file of a text's style, followed by "+" and its big font if it has one.
};

/// What an independent reader found in a DXF file.
struct DxfDrawing {
    std::vector<std::string> layers;  ///< The names of the layer table.
    std::vector<DxfEntity> entities;

    std::vector<DxfEntity> OnLayer(cad::Layer layer) const;
    std::vector<std::string> Texts() const;
};

/// Has ezdxf read and audit a file. The test fails when it cannot be read or the audit finds or repairs anything.
DxfDrawing AuditDxf(const std::string& path);
DxfDrawing AuditDxf(const CDxfSave& writer);

}  // namespace test
