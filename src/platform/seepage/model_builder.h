#pragma once

#include "platform/seepage/model.h"
#include "platform/seepage/section_files.h"

namespace seepage {

/// Seconds in one rainfall unit T: 1 minute, 2 hour, 3 day.
double SecondsPerUnit(int unit);

/// The seepage model of a meshed section: materials in m and T, the ground and the ends as boundary nodes, and the
/// hydrostatic initial heads (docs/formulas.md, Seepage). Throws FileFault −4 naming what is missing.
Model BuildModel(const Section& section, const Mesh& mesh, const MeshBoundary& boundary);

}  // namespace seepage
