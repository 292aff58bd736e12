// The program's titles.
#pragma once

namespace laytime {

/// The designed title of the main window; a named calculation's display name goes before it.
inline constexpr const char* MainWindowTitle = "Quillmark: Laytime Calculation";
/// The application's title ("{title} Initial Settings", message boxes without a kind).
inline constexpr const char* ApplicationTitle = "Laytime Calculation";

} // namespace laytime
