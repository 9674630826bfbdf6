// pelskar: solves the seepage model BASE.nSFD and writes its results to BASE.nSFR (docs/seepage-files.md).
#include <cstdio>

#include "platform/seepage/program_run.h"
#include "platform/seepage/solver.h"
#include "platform/seepage/solver_files.h"

int main(int argc, char** argv) {
    using namespace seepage;
    return RunProgram(argc, argv, "usage: pelskar BASE   (reads BASE.nSFD, writes BASE.nSFR)\n",
                      [](const std::string& base) {
                          const Model model = ReadModelFile(base + ".nSFD");
                          ProgressLine("浸透流計算を開始します。");
                          const SolveOutcome outcome = Solve(model, {ProgressLine, StopRequested});
                          if (outcome.status == SolveStatus::Stopped) {
                              std::fputs("stopped on request\n", stderr);
                              return -1;
                          }
                          if (outcome.status == SolveStatus::BadModel) {
                              std::fprintf(stderr, "%s.nSFD: %s\n", base.c_str(), outcome.message.c_str());
                              return -4;
                          }
                          WriteResultFile(base + ".nSFR", outcome.records);
                          if (outcome.status == SolveStatus::NotConverged) {
                              std::fprintf(stderr, "%s\n", outcome.message.c_str());
                              return -6;
                          }
                          ProgressLine("浸透流計算が終了しました。");
                          return 1;
                      });
}
