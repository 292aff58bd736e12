// The analytics token as the configuration dialog shows and stores it.
#pragma once

#include "app/logic/TEncryption.h"
#include "core/Settings.h"

#include <string>
#include <string_view>

namespace laytime {

/// The shortest and longest filler runs of a stored token.
inline constexpr int SyncTokenMinFiller = 0;
inline constexpr int SyncTokenMaxFiller = 5;

/// The token the dialog shows: "SyncToken" decoded with "SecurityString"; empty when none is
/// set or it cannot be decoded.
std::string ShownSyncToken(const TProgramSettings& settings);

/// Stores a token the user edited (blanks around it dropped): encoded with the security
/// string, which is generated first when the settings hold none that can encode (empty, or
/// damaged in the store). An empty token is stored as the empty text: no token is set.
void StoreEditedSyncToken(TProgramSettings& settings, std::string_view token,
                          TEncryption& encryption);

} // namespace laytime
