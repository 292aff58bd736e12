#include "app/config/ConnectionTest.h"

#include "core/TextUtil.h"
#include "sync/PortalAddresses.h"
#include "sync/TAPIServiceClient.h"

namespace laytime {

std::string_view ConnectionTestMessage(std::string_view token, const TProgramSettings& settings) {
  try {
    TAPIServiceClient client;
    client.WithToken(std::string(Trim(token))).WithURI(PortalBaseAddress(settings));
    return client.IsValidLogin() ? ConnectionSuccessfulMessage : ConnectionFailedMessage;
  } catch (const std::exception&) {
    // A portal address that cannot be used is no connection either.
    return ConnectionFailedMessage;
  }
}

} // namespace laytime
