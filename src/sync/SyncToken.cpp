/*
 * Decodes the stored token and checks a token's characters before it goes into a header.
 */
#include "sync/SyncToken.h"

#include <algorithm>

namespace laytime {

std::string DecodeSyncToken(const TProgramSettings& settings, const TEncryption& encryption) {
  if (settings.SyncToken.empty())
    return {};
  std::string token = encryption.Decode(settings.SyncToken, settings.SecurityString);
  if (token == TEncryption::DecodeFailure)
    return {};
  return token;
}

bool IsUsableToken(std::string_view token) {
  return !token.empty() &&
         std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

} // namespace laytime
