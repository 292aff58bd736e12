// Where the analytics portal and its registration page are: built-in addresses of our own,
// which the program settings "SyncPortalURL" and "SyncRegistrationURL" replace for a private
// portal (or a test portal).
#pragma once

#include "core/Settings.h"

#include <QUrl>

#include <string_view>

namespace laytime {

/// The built-in portal: the base address the REST resources ("v1/zqls") are relative to.
inline constexpr std::string_view DefaultPortalAddress = "https://analytics.quillmark.example/api/";
/// The built-in registration page.
inline constexpr std::string_view DefaultRegistrationAddress =
    "https://analytics.quillmark.example/register";

/// The base address of `address` (a trailing "/" added, so that resources go below it).
/// The token travels with every request, so the address must use https; plain http is taken
/// only for the local machine (localhost, 127.0.0.0/8, ::1). Throws ESyncServiceError with a
/// text naming the address when it cannot be used.
QUrl PortalBaseAddress(std::string_view address);

/// The portal of the settings: "SyncPortalURL", or the built-in one when that is empty.
QUrl PortalBaseAddress(const TProgramSettings& settings);

/// The registration page of the settings: "SyncRegistrationURL" when it is an http or https
/// address, else the built-in one (the link never opens anything but a web page).
QUrl RegistrationPageAddress(const TProgramSettings& settings);

} // namespace laytime
