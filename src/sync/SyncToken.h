// The portal's bearer token: kept encoded in the settings, decoded only to be sent.
#pragma once

#include "app/logic/TEncryption.h"
#include "core/Settings.h"

#include <string>
#include <string_view>

namespace laytime {

/// "SyncToken" decoded with "SecurityString"; empty when no token is set or it cannot be
/// decoded (a failed decoding is no token, never a token to send).
std::string DecodeSyncToken(const TProgramSettings& settings, const TEncryption& encryption);

/// Whether `token` can be sent: not empty and only visible ASCII characters, so that it cannot
/// break out of its header line.
bool IsUsableToken(std::string_view token);

} // namespace laytime
