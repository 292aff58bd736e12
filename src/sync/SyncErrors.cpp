/*
 * Maps a caught error to the user's message by its dynamic type.
 */
#include "sync/SyncErrors.h"

namespace laytime {

std::optional<std::string> SyncFailureMessage(const std::exception& error) {
  // Tested first because this error is also an ESyncServiceError; ESyncConnectionError falls to
  // the second test.
  if (dynamic_cast<const ESyncServiceAuthenticationError*>(&error) != nullptr)
    return "Error during synchronisation, please check if your authentication token is correct";
  if (dynamic_cast<const ESyncServiceError*>(&error) != nullptr)
    return "Error during synchronisation: " + std::string(error.what());
  return std::nullopt;
}

} // namespace laytime
