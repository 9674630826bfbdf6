#pragma once

#include <optional>

#include "geotextile/checks/check_output.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/reinforcement/anchor_driver.h"

class CArchive;
class CDC;
class ViewInf;

/// The geotextile check of a document: the hub's driver, which the flow panel edits in place.
struct CGeotextKindData {
    CGeotextDriver driver;

    /// The section of the case, the circles of the check and the layers over them, as DrawGeotextCheck gives them.
    void Draw(CDC& dc, const ViewInf& viewInfo) const { DrawGeotextCheck(driver, dc, viewInfo); }
    /// The centres of the circles of the check, which may stand above the section.
    std::optional<SectionExtent> DrawnExtent() const {
        const CRepMesh* mesh = driver.GetCurrentMesh();
        return mesh ? std::optional(mesh->centres.GetExtent()) : std::nullopt;
    }
    void Serialize(CArchive& ar) { driver.Serialize(ar); }
    void Copy(const CGeotextKindData& source) { driver.Copy(source.driver); }
};
