// The errors of talking to the analytics portal, each carrying the text the user sees.
#pragma once

#include "core/Errors.h"

#include <exception>
#include <optional>
#include <string>

namespace laytime {

/// The portal refused a request, or its answer cannot be used. The text is the portal's status
/// text ("Forbidden") or says what was wrong with the answer.
class ESyncServiceError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// The portal refused the token (status 401); the text is the portal's status text.
class ESyncServiceAuthenticationError : public ESyncServiceError {
public:
  using ESyncServiceError::ESyncServiceError;
};

/// The portal could not be reached, dropped the connection or did not answer in time.
class ESyncConnectionError : public ESyncServiceError {
public:
  using ESyncServiceError::ESyncServiceError;
};

/// No usable token is set, so the portal is not asked at all.
class EAPIAuthenticationFailed : public ELaytimeError {
public:
  EAPIAuthenticationFailed() : ELaytimeError("Login not correct") {}
};

/// The message shown when a synchronisation or an upload ends with `error`:
/// "Error during synchronisation, please check if your authentication token is correct" for a
/// refused token, "Error during synchronisation: {text}" for any other ESyncServiceError, and
/// nothing for other errors, which the caller shows as it shows any error.
std::optional<std::string> SyncFailureMessage(const std::exception& error);

} // namespace laytime
