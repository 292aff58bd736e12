#include "app/config/SyncTokenSetting.h"

#include "core/TextUtil.h"
#include "sync/SyncToken.h"

#include <set>

namespace laytime {

namespace {

bool IsValidSecurityString(std::string_view text) {
  if (text.size() != TEncryption::SecurityStringLength)
    return false;
  const std::set<char> distinct(text.begin(), text.end());
  if (distinct.size() != text.size())
    return false;
  for (char c : text) {
    if (TEncryption::Alphabet.find(c) == std::string_view::npos)
      return false;
  }
  return true;
}

} // namespace

std::string ShownSyncToken(const TProgramSettings& settings) {
  return DecodeSyncToken(settings, TEncryption());
}

void StoreEditedSyncToken(TProgramSettings& settings, std::string_view token,
                          TEncryption& encryption) {
  const std::string_view trimmed = Trim(token);
  if (trimmed.empty()) {
    // An encoded empty text would be filler alone, which the synchronisation takes for a set
    // token and then fails to log in with.
    settings.SyncToken.clear();
    return;
  }
  if (!IsValidSecurityString(settings.SecurityString))
    settings.SecurityString = encryption.GenerateSecurityString();
  settings.SyncToken =
      encryption.Encode(trimmed, settings.SecurityString, SyncTokenMinFiller, SyncTokenMaxFiller);
}

} // namespace laytime
