// What the settings decide: the portal and registration addresses, the token, the registration
// invitation, the upload after saving, the connection test and the failure messages.
#include "sync/PortalAddresses.h"
#include "sync/SyncCommands.h"
#include "sync/SyncErrors.h"
#include "sync/SyncToken.h"

#include "app/logic/TEncryption.h"
#include "files/FileErrors.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

TEST(PortalAddresses, BuiltInPortalAndRegistrationPage) {
  const TProgramSettings settings;
  EXPECT_EQ(PortalBaseAddress(settings).toString(),
            QStringLiteral("https://analytics.quillmark.example/api/"));
  EXPECT_EQ(RegistrationPageAddress(settings).toString(),
            QStringLiteral("https://analytics.quillmark.example/register"));
}

TEST(PortalAddresses, ConfiguredPortal) {
  struct TCase {
    const char* Configured;
    const char* Base;
  };
  const TCase cases[] = {
      {"https://portal.example.org/analytics", "https://portal.example.org/analytics/"},
      {"https://portal.example.org/analytics/", "https://portal.example.org/analytics/"},
      {"  https://portal.example.org  ", "https://portal.example.org/"},
      {"HTTPS://Portal.Example.org:8443/api", "https://portal.example.org:8443/api/"},
      {"http://127.0.0.1:8080/t/x/api", "http://127.0.0.1:8080/t/x/api/"},
      {"http://localhost/api", "http://localhost/api/"},
      {"http://[::1]:9000/", "http://[::1]:9000/"},
  };
  for (const TCase& c : cases) {
    TProgramSettings settings;
    settings.SyncPortalURL = c.Configured;
    EXPECT_EQ(PortalBaseAddress(settings).toString().toStdString(), c.Base) << c.Configured;
  }
  // Resources go below the configured path.
  EXPECT_EQ(PortalBaseAddress("https://p.example/api").resolved(QUrl("v1/zqls/3")).toString(),
            QStringLiteral("https://p.example/api/v1/zqls/3"));
}

TEST(PortalAddresses, RefusedPortal) {
  struct TCase {
    const char* Configured;
    const char* Message;
  };
  const TCase cases[] = {
      {"http://portal.example.org/api",
       "The portal address \"http://portal.example.org/api\" does not use https"},
      {"ftp://portal.example.org/",
       "The portal address \"ftp://portal.example.org/\" does not use https"},
      {"portal.example.org",
       "The portal address \"portal.example.org\" is not a valid web address"},
      {"https://", "The portal address \"https://\" is not a valid web address"},
      {"https://p.example/api?key=1", "The portal address \"https://p.example/api?key=1\" is not a "
                                      "valid web address"},
      {"https://user:secret@p.example/", "The portal address \"https://user:secret@p.example/\" is "
                                         "not a valid web address"},
  };
  for (const TCase& c : cases) {
    try {
      PortalBaseAddress(c.Configured);
      ADD_FAILURE() << "taken: " << c.Configured;
    } catch (const ESyncServiceError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

TEST(PortalAddresses, RegistrationPageIsAWebPage) {
  TProgramSettings settings;
  settings.SyncRegistrationURL = "https://private.example/signup";
  EXPECT_EQ(RegistrationPageAddress(settings).toString(),
            QStringLiteral("https://private.example/signup"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "not an address"}) {
    settings.SyncRegistrationURL = refused;
    EXPECT_EQ(RegistrationPageAddress(settings).toString(),
              QStringLiteral("https://analytics.quillmark.example/register"))
        << refused;
  }
}

TEST(SyncToken, DecodedFromTheSettings) {
  TEncryption encryption(7);
  TProgramSettings settings;
  settings.SecurityString = encryption.GenerateSecurityString();
  settings.SyncToken = encryption.Encode("abc.DEF-123", settings.SecurityString, 0, 5);
  EXPECT_EQ(DecodeSyncToken(settings, encryption), "abc.DEF-123");
}

TEST(SyncToken, NoTokenWhenNoneIsSetOrItCannotBeDecoded) {
  TEncryption encryption(7);
  TProgramSettings settings;
  settings.SecurityString = encryption.GenerateSecurityString();
  EXPECT_EQ(DecodeSyncToken(settings, encryption), "");
  // Decoding fails on an odd number of key characters: the failure marker is no token.
  settings.SyncToken = settings.SecurityString.substr(0, 3);
  EXPECT_EQ(DecodeSyncToken(settings, encryption), "");
  settings.SyncToken = encryption.Encode("abc", settings.SecurityString, 0, 5);
  settings.SecurityString = "too short";
  EXPECT_EQ(DecodeSyncToken(settings, encryption), "");
}

TEST(SyncToken, UsableTokens) {
  EXPECT_TRUE(IsUsableToken("eyJhbGciOiJIUzI1NiJ9.e30.ZRrH-_~+/="));
  for (const char* refused : {"", "two words", "line\r\nX-Injected: 1", "tab\there", "\x01"})
    EXPECT_FALSE(IsUsableToken(refused)) << refused;
  EXPECT_FALSE(IsUsableToken("caf\xc3\xa9"));
}

TEST(SyncCommands, RegistrationInvitationAndUploadAfterSave) {
  struct TCase {
    bool SyncToAnalytics;
    bool SyncOnSave;
    const char* Token;
    bool Invite;
    bool Upload;
  };
  const TCase cases[] = {
      {false, false, "", true, false},  {true, false, "", true, false},
      {true, true, "", true, true},     {false, true, "x", true, false},
      {true, false, "x", false, false}, {true, true, "x", false, true},
  };
  for (const TCase& c : cases) {
    TProgramSettings settings;
    settings.SyncToAnalytics = c.SyncToAnalytics;
    settings.SyncOnSave = c.SyncOnSave;
    settings.SyncToken = c.Token;
    EXPECT_EQ(NeedsRegistration(settings), c.Invite);
    EXPECT_EQ(UploadsAfterSave(settings), c.Upload);
  }
}

TEST(SyncCommands, UploadAfterSaveDoesNothingWhenSwitchedOff) {
  TProgramSettings settings;
  settings.SyncToAnalytics = true;
  EXPECT_FALSE(UploadAfterSave(settings, QStringLiteral("/no/such/file.ZQL")).has_value());
}

TEST(SyncCommands, UploadAfterSaveWithoutUsableTokenIsRefusedBeforeAnyRequest) {
  TProgramSettings settings;
  settings.SyncToAnalytics = true;
  settings.SyncOnSave = true;
  settings.SyncToken = "garbled";
  try {
    UploadAfterSave(settings, QStringLiteral("/no/such/file.ZQL"));
    ADD_FAILURE() << "no error";
  } catch (const EAPIAuthenticationFailed& error) {
    EXPECT_STREQ(error.what(), "Login not correct");
  }
}

TEST(SyncCommands, ConnectionTest) {
  EXPECT_EQ(ConnectionTestMessage("abc123"), "Connection successfull");
  EXPECT_EQ(ConnectionTestMessage(""), "Connection failed");
  EXPECT_EQ(ConnectionTestMessage("a b"), "Connection failed");
}

TEST(SyncErrors, FailureMessages) {
  EXPECT_EQ(SyncFailureMessage(ESyncServiceAuthenticationError("Unauthorized")),
            "Error during synchronisation, please check if your authentication token is correct");
  EXPECT_EQ(SyncFailureMessage(ESyncServiceError("Forbidden")),
            "Error during synchronisation: Forbidden");
  EXPECT_EQ(SyncFailureMessage(ESyncConnectionError("The portal did not answer within 30 seconds")),
            "Error during synchronisation: The portal did not answer within 30 seconds");
  EXPECT_FALSE(SyncFailureMessage(EAPIAuthenticationFailed()).has_value());
  EXPECT_FALSE(SyncFailureMessage(EFileError("disk")).has_value());
}

} // namespace
} // namespace laytime
