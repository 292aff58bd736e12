// The help of each command of laytime-cli (`laytime-cli calc --help`).
#pragma once

#include <string>

namespace laytime::cli {

/// What `command` does, its arguments and its own options; empty for a word that is no command.
std::string CommandHelpText(const std::string& command);

} // namespace laytime::cli
