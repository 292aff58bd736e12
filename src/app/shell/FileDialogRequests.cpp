/*
 * Builds the file-dialog requests of the main window. Each public function passes a fixed title, a
 * filter of the form "description|*.EXT", the start folder, a proposed name and the default
 * extension to Request, which moves them into a TFileDialogRequest.
 */
#include "app/shell/FileDialogRequests.h"

namespace laytime {

namespace {

// Shared by open and save, so both dialogs list the same kind of file.
constexpr const char* CalculationFilter = "Laytime Calculation Files|*.ZQL";
constexpr const char* TemplateFilter = "Laytime Calculation Template|*.ZQT";
constexpr const char* TransferFilter = "Laytime Calculation (ASCII)|*.ZQA";

// The braced list fills the members in declaration order, so the parameters must stay in the order
// title, filter, folder, name, extension.
TFileDialogRequest Request(std::string title, std::string filter, const std::string& folder,
                           std::string name, std::string extension) {
  return {std::move(title), std::move(filter), folder, std::move(name), std::move(extension)};
}

} // namespace

TFileDialogRequest OpenCalculationRequest(const std::string& folder) {
  // The only request with an empty title. Like the other open and import requests, it proposes no
  // name.
  return Request({}, CalculationFilter, folder, {}, "ZQL");
}

TFileDialogRequest SaveCalculationRequest(const std::string& folder, const std::string& name) {
  return Request("Save Calculation", CalculationFilter, folder, name, "ZQL");
}

TFileDialogRequest OpenTemplateRequest(const std::string& folder) {
  return Request("Select Template", TemplateFilter, folder, {}, "ZQT");
}

TFileDialogRequest SaveTemplateRequest(const std::string& folder, const std::string& name) {
  return Request("Save as template", TemplateFilter, folder, name, "ZQT");
}

TFileDialogRequest ImportSoFRequest(const std::string& folder) {
  return Request("Import statement of facts", "Statement of facts files|*.ZQS", folder, {}, "ZQS");
}

TFileDialogRequest ExportSoFRequest(const std::string& folder, const std::string& portName,
                                    const std::string& name) {
  // The title names the port. For example, the port "Rotterdam" gives "Export SoF file for
  // Rotterdam".
  return Request("Export SoF file for " + portName, "Statement of facts|*.ZQS", folder, name,
                 "ZQS");
}

TFileDialogRequest ImportTransferRequest(const std::string& folder) {
  return Request("Import transfer file", TransferFilter, folder, {}, "ZQA");
}

TFileDialogRequest ExportTransferRequest(const std::string& folder, const std::string& name) {
  return Request("Export calculation", TransferFilter, folder, name, "ZQA");
}

TFileDialogRequest ImportVersion6Request(const std::string& folder) {
  return Request("Import V6.x calculation", "Laytime Calculation Files V6.x|*.DAT", folder, {},
                 "DAT");
}

} // namespace laytime
