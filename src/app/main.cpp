// laytime: the desktop program.
#include "app/shell/AppStart.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  try {
    return laytime::RunLaytime(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "laytime: internal error: " << error.what() << "\n";
    return 1;
  }
}
