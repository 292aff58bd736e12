// The file dialogs of the main window with their filters, titles and start folders.
#pragma once

#include "app/session/UserDialogs.h"

#include <string>

namespace laytime {

TFileDialogRequest OpenCalculationRequest(const std::string& folder);
TFileDialogRequest SaveCalculationRequest(const std::string& folder, const std::string& name);
TFileDialogRequest OpenTemplateRequest(const std::string& folder);
TFileDialogRequest SaveTemplateRequest(const std::string& folder, const std::string& name);
TFileDialogRequest ImportSoFRequest(const std::string& folder);
/// Titled "Export SoF file for {port name}".
TFileDialogRequest ExportSoFRequest(const std::string& folder, const std::string& portName,
                                    const std::string& name);
TFileDialogRequest ImportTransferRequest(const std::string& folder);
TFileDialogRequest ExportTransferRequest(const std::string& folder, const std::string& name);
TFileDialogRequest ImportVersion6Request(const std::string& folder);

} // namespace laytime
