// The desktop program from its command line to its end.
#pragma once

namespace laytime {

/// Runs `laytime`:
///
///     laytime [FILE | FOLDER NAME]      the program, opening the file the command line names
///     laytime --screenshots DIR [FILE]  renders every page and dialog into DIR as PNG files
///                                       (FILE, else the example beside the program) and ends
///     laytime --print-caption [FILE]    starts as usual, prints the platform and the caption
///                                       once the main window is on the screen, and ends
///
/// Gives the program's exit status.
int RunLaytime(int argc, char** argv);

} // namespace laytime
