// Whether the main window offers to edit results in a word processor.
#pragma once

#include <optional>
#include <string>

namespace laytime {

/// The command is offered unless the host names a program for RTF files that is not Word:
/// with the file class of ".RTF" it is offered only when the class starts with "Word." (any
/// case); without the class it is offered.
bool OfferWordProcessorCommand(const std::optional<std::string>& rtfFileClass);

/// The file class of ".RTF" (the default value of that key under the classes root of the
/// registry) on Windows. Other hosts keep no such class and give nothing, so there the command
/// is offered and opens the report with the desktop's program for RTF files.
std::optional<std::string> HostRtfFileClass();

} // namespace laytime
