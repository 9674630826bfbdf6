#pragma once

#include <optional>
#include <string>

#include "platform/cad/grp_save.h"

/// Collects a drawing and writes it as a DXF file (release 12, CP932), which every CAD program reads.
class CDxfSave : public CGrpSave {
public:
    bool WriteLine(cad::Point from, cad::Point to) override;
    bool WritePolyline(std::span<const cad::Point> points) override;
    bool WritePolygon(std::span<const cad::Point> points) override;
    bool WriteArc(cad::Point center, double radius, double startAngle, double endAngle) override;
    bool WriteCircle(cad::Point center, double radius) override;
    bool WriteText(const cad::Text& text) override;

    /// The bytes of the file.
    std::string GetContents() const;
    /// Fails as `ReplaceFile` does.
    void Save(const CString& path) const;

private:
    struct Extent {
        cad::Point low;
        cad::Point high;
    };

    bool WriteVertices(std::span<const cad::Point> points, bool closed);
    void BeginEntity(const char* type);
    bool BeginRoundEntity(const char* type, cad::Point center, double radius);
    void AddPoint(int code, cad::Point point);
    void Include(cad::Point point);

    std::string m_entities;
    std::optional<Extent> m_extent;
};
