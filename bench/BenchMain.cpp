// The benchmarks' entry: the report benchmarks draw with the fonts of Qt's GUI module and the
// page benchmarks build widgets, which need an application object. It is made here for the whole
// run and ends before the program does, headless unless the caller chose a platform.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a session runtime folder Qt warns and falls back to one of its own.
  const QTemporaryDir runtimeFolder;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeFolder.isValid())
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  int qtArgc = 1;
  char name[] = "laytime_bench";
  char* qtArgv[] = {name, nullptr};
  const QApplication application(qtArgc, qtArgv);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
