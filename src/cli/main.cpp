// laytime-cli: the headless command-line tool over the calculation libraries.
#include "cli/CliApp.h"
#include "files/AtomicReplace.h"
#include "files/FileErrors.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // A write beyond the file-size limit then fails with an error the tool reports, instead of
  // ending the tool before it can clean up.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The results are collected and written at the end, so that a standard output that cannot
  // take them is reported with the host's reason.
  std::ostringstream out;
  int code = 0;
  try {
    code = laytime::cli::RunCli(arguments, out, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "laytime-cli: internal error: " << error.what() << "\n";
    code = static_cast<int>(laytime::cli::TExitCode::Internal);
  }
  try {
    laytime::WriteStandardOutput(out.view());
  } catch (const laytime::EFileWriteError& error) {
    std::cerr << error.what() << "\n";
    return static_cast<int>(laytime::cli::TExitCode::File);
  }
  return code;
}
