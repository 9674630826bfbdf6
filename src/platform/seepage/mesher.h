#pragma once

#include <functional>
#include <string>

#include "platform/seepage/section_files.h"

namespace seepage {

/// The fault that keeps a section from being meshed (no strata, an outline without area, a size not set, …), or
/// empty.
std::string CheckSectionForMesh(const Section& section);

/// The gmsh script of a section: strata, used drainage layers, fixed points and the ends of the ground ranges cut
/// into one conforming set of surfaces; strata sizes at their corners, regions' sizes as boxes.
std::string GmshScript(const Section& section);

/// Runs gmsh on a script as a separate process (argument list, no shell), writing a mesh in its format 2. Returns 1
/// on success, −1 when stopped, −5 when gmsh cannot be started, fails or writes no mesh.
int RunGmsh(const std::string& gmsh, const std::string& scriptPath, const std::string& meshPath,
            const std::function<bool()>& stopRequested);

/// The triangles and quadrilaterals of a gmsh mesh file of format 2 (ASCII); throws FileFault −5 when it is not one.
Mesh ReadGmshMesh(const std::string& path);

/// Gives each element the material under its centre (a used drainage layer before the strata), drops elements outside
/// every stratum and the nodes that no element uses, and turns every element anticlockwise.
Mesh AssignMaterials(const Mesh& raw, const Section& section);

/// The ground from left to right and the two ends from the bottom up, traced along the mesh's outline.
MeshBoundary FindBoundary(const Mesh& mesh);

}  // namespace seepage
