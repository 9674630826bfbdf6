// dorvik: meshes the section of BASE.zps through gmsh and writes BASE.nELM and BASE.nSSD (docs/seepage-files.md).
#include "platform/seepage/mesher.h"
#include "platform/seepage/program_run.h"
#include "platform/seepage/text_file.h"

int main(int argc, char** argv) {
    using namespace seepage;
    return RunProgram(argc, argv, "usage: dorvik BASE   (reads BASE.zps, writes BASE.nELM and BASE.nSSD)\n",
                      [](const std::string& base) {
                          const Section section = ReadSectionFile(base + ".zps");
                          if (const std::string fault = CheckSectionForMesh(section); !fault.empty())
                              throw FileFault{-4, base + ".zps: " + fault};
                          ProgressLine("要素分割を行います。");
                          {
                              LineWriter script(base + ".geo");
                              script.Word(GmshScript(section));
                              script.Save();
                          }
                          const int meshed = RunGmsh("gmsh", base + ".geo", base + ".msh", StopRequested);
                          if (meshed == -1)
                              throw FileFault{-1, "stopped on request"};
                          if (meshed <= 0)
                              throw FileFault{-5, "gmsh could not mesh " + base + ".geo"};
                          const Mesh mesh = AssignMaterials(ReadGmshMesh(base + ".msh"), section);
                          const MeshBoundary boundary = FindBoundary(mesh);
                          if (mesh.elements.empty() || boundary.surface.empty())
                              throw FileFault{-4, base + ".zps: the mesh has no elements or no ground"};
                          WriteMeshFile(base + ".nELM", mesh);
                          WriteBoundaryFile(base + ".nSSD", boundary);
                          ProgressLine("節点 " + std::to_string(mesh.nodes.size()) + "、要素 " +
                                       std::to_string(mesh.elements.size()) + " に分割しました。");
                          return 1;
                      });
}
