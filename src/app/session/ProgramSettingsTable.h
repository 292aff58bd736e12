// The one list of the program settings as the settings store keeps them: every value's name,
// kind and range, in the order they are read and written. Defaults are those of
// TProgramSettings. Reading, writing and the command-line tool's --set all walk this list.
#pragma once

#include "core/Settings.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace laytime {

/// The smallest and largest display scale the store accepts; a stored scale beyond them (a
/// damaged store) would make the window unusable, so it keeps the default.
inline constexpr double MinUIScale = 0.5;
inline constexpr double MaxUIScale = 4.0;

/// The setting's own type: TProgramSettings or const TProgramSettings.
template <class S>
concept ProgramSettingsRecord = std::same_as<std::remove_const_t<S>, TProgramSettings>;

/// Calls the visitor once per stored value, in the store's order, with the value's name and a
/// reference to the field:
///
/// - `Integer(name, field, low, high)`: a whole number of low..high; `field` is an int, a byte
///   or an enumeration of those values. Other numbers are not taken.
/// - `Boolean(name, field)`: stored as the whole number 0 or 1.
/// - `Text(name, field)`: any text.
/// - `Real(name, field, low, high)`: a number of low..high ("UIScale").
///
/// The ten recent files are the pairs "MRU{n}Name" and "MRU{n}Path" for n = 1..10.
template <ProgramSettingsRecord S, class V> void VisitProgramSettings(S& s, V&& visitor) {
  visitor.Integer("DateFormat", s.DateFormat, 0, 3);
  visitor.Integer("NumDecimals", s.NumDecimals, 0, 7);
  visitor.Integer("DayDecimals", s.DayDecimals, 2, 7);
  visitor.Integer("PctDecimals", s.PctDecimals, 2, 7);
  visitor.Boolean("ShowDecimalDayResult", s.ShowDecimalDayResult);
  visitor.Boolean("ShowErrMsgAsDlg", s.ShowErrMsgAsDlg);
  visitor.Text("DataPath", s.DataPath);
  visitor.Text("TemplatePath", s.TemplatePath);
  visitor.Text("DefaultTemplateName", s.DefaultTemplateName);
  visitor.Text("ImportPath", s.ImportPath);
  visitor.Text("ExportPath", s.ExportPath);
  visitor.Text("InvoicePath", s.InvoicePath);
  visitor.Boolean("SyncToAnalytics", s.SyncToAnalytics);
  visitor.Boolean("SyncOnSave", s.SyncOnSave);
  visitor.Text("SyncToken", s.SyncToken);
  visitor.Text("SecurityString", s.SecurityString);
  visitor.Text("SyncPortalURL", s.SyncPortalURL);
  visitor.Text("SyncRegistrationURL", s.SyncRegistrationURL);
  visitor.Text("CurrencyList", s.CurrencyList);
  visitor.Text("NVR6ProgramPath", s.NVR6ProgramPath);
  visitor.Text("NVR6DataPath", s.NVR6DataPath);
  visitor.Text("UserName", s.Identification.UserName);
  visitor.Text("CompanyName", s.Identification.CompanyName);
  visitor.Text("Department", s.Identification.Department);
  visitor.Text("Location", s.Identification.Location);
  visitor.Text("Phone", s.Identification.Phone);
  visitor.Text("Fax", s.Identification.Fax);
  visitor.Text("Email", s.Identification.Email);
  visitor.Text("Address1", s.Identification.Address1);
  visitor.Text("Address2", s.Identification.Address2);
  visitor.Text("City", s.Identification.City);
  visitor.Text("Zip", s.Identification.Zip);
  visitor.Text("State", s.Identification.State);
  visitor.Text("Country", s.Identification.Country);
  for (int n = 1; n <= RecentFileCount; ++n) {
    auto& entry = s.MRU[static_cast<std::size_t>(n - 1)];
    visitor.Text("MRU" + std::to_string(n) + "Name", entry.DisplayName);
    visitor.Text("MRU" + std::to_string(n) + "Path", entry.PathName);
  }
  visitor.Boolean("UseMAPIFunctions", s.UseMAPIFunctions);
  visitor.Boolean("ShowEmailInfo", s.ShowEmailInfo);
  visitor.Boolean("EmailAppendFileDescription", s.EmailAppendFileDescription);
  visitor.Boolean("EnableTemplateProtection", s.EnableTemplateProtection);
  visitor.Boolean("SuppressWriteRegErrMsg", s.SuppressWriteRegErrMsg);
  visitor.Boolean("ShowDateFormatInfo", s.ShowDateFormatInfo);
  visitor.Integer("DetentionTerminology", s.DetentionTerminology, 0, 1);
  visitor.Integer("ProRataCalculation", s.ProRataCalculation, 0, 1);
  visitor.Integer("ProRataRoundingMethod", s.ProRataRoundingMethod, 0, 3);
  visitor.Integer("DemurrageRateUnit", s.DemurrageRateUnit, 0, 1);
  visitor.Boolean("PrintMultiplePortSummary", s.PrintMultiplePortSummary);
  visitor.Boolean("PrintSHINC", s.PrintSHINC);
  visitor.Boolean("EmailAttachCalculationFile", s.EmailAttachCalculationFile);
  visitor.Boolean("SuppressShexMsg", s.SuppressShexMsg);
  visitor.Boolean("SuppressShiftingMsg", s.SuppressShiftingMsg);
  visitor.Real("UIScale", s.UIScale, MinUIScale, MaxUIScale);
  visitor.Boolean("PrintPortTimeline", s.PrintPortTimeline);
}

/// Stores a whole number already checked against the setting's range in an integer, byte or
/// enumeration field.
template <class T> void SetWholeSetting(T& field, long long value) {
  field = static_cast<T>(value);
}

/// The whole number held by an integer, byte or enumeration field.
template <class T> long long WholeSettingValue(const T& field) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<long long>(static_cast<std::underlying_type_t<T>>(field));
  else
    return static_cast<long long>(field);
}

} // namespace laytime
