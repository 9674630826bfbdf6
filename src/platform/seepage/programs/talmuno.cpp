// talmuno: builds the seepage model BASE.nSFD from BASE.zps, BASE.nELM and BASE.nSSD (docs/seepage-files.md).
#include "platform/seepage/model_builder.h"
#include "platform/seepage/program_run.h"
#include "platform/seepage/solver.h"
#include "platform/seepage/solver_files.h"
#include "platform/seepage/text_file.h"

int main(int argc, char** argv) {
    using namespace seepage;
    return RunProgram(argc, argv, "usage: talmuno BASE   (reads BASE.zps, BASE.nELM and BASE.nSSD, writes BASE.nSFD)\n",
                      [](const std::string& base) {
                          const Section section = ReadSectionFile(base + ".zps");
                          const Mesh mesh = ReadMeshFile(base + ".nELM");
                          const MeshBoundary boundary = ReadBoundaryFile(base + ".nSSD", mesh.nodes.size());
                          if (StopRequested())
                              return -1;
                          Model model;
                          try {
                              model = BuildModel(section, mesh, boundary);
                          } catch (const FileFault& fault) {
                              throw FileFault{fault.code, base + ": " + fault.text};
                          }
                          if (const std::string fault = CheckSettings(model.settings); !fault.empty())
                              throw FileFault{-8, base + ".zps: " + fault};
                          if (const std::string fault = CheckModel(model); !fault.empty())
                              throw FileFault{-4, base + ": " + fault};
                          WriteModelFile(base + ".nSFD", model);
                          ProgressLine("浸透流モデルを作成しました。");
                          return 1;
                      });
}
