// The field a validation finding concerns: what the main window shows and focuses so that the
// user can mend the entry.
#pragma once

#include <cstdint>
#include <string_view>

namespace laytime {

/// The focus targets of the full validation. The fields of the Port Details page edit the
/// port's own terms, or the terms of its group where the calculation mode pools them (the
/// port page shows the group's values in the same fields); a finding's port says which port
/// to make current first. Statement-of-facts and pro-rata targets are the cells of the
/// finding's line.
enum class TFindingField : std::uint8_t {
  None, ///< nothing found, or a finding of no field (a calculation that failed)
  // C/P Details page.
  CPDetailsPage, ///< the page, no particular field
  ReversibleButton,
  // Port Details page.
  PortDetailsPage, ///< the page, no particular field
  PortName,
  LoadingButton,
  CargoQuantity,
  LoadUnits,
  LoadRate,
  AddAllowanceDays,
  AddAllowanceTime,
  StartDate,
  StartTime,
  CompletionDate,
  CompletionTime,
  ShexStartDay,
  ShexStartTime,
  ShexEndDay,
  ShexEndTime,
  TimeSavedClause,
  DemurrageRate,
  DespatchRate,
  Commission,
  TiersButton,
  PreAdviceDate,
  PreAdviceTime,
  PreAdviceOffsetTime,
  PreAdviceOffsetDays,
  // Statement of Facts page, the cell of the finding's line.
  SoFUntilDate,
  SoFUntilTime,
  SoFCondition,
  SoFPercentage,
  // Pro Rata Split page, the cell of the finding's line.
  ProRataQuantity,
  ProRataName,
};

/// A stable identifier of the field for other programs: the enumerator's name
/// ("CompletionDate", "TiersButton"); empty for None and for values outside the enumeration.
std::string_view FindingFieldName(TFindingField field);

} // namespace laytime
