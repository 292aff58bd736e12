// The connection test of the configuration dialog's Folders page.
#pragma once

#include "core/Settings.h"

#include <string>
#include <string_view>

namespace laytime {

inline constexpr std::string_view ConnectionSuccessfulMessage = "Connection successfull";
inline constexpr std::string_view ConnectionFailedMessage = "Connection failed";

/// What the test says of `token` (as typed, blanks around it dropped): a portal client with
/// the token and the portal of `settings` that holds a usable login passes. The portal itself
/// is not contacted.
std::string_view ConnectionTestMessage(std::string_view token, const TProgramSettings& settings);

} // namespace laytime
