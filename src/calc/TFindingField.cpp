/*
 * Maps each finding field to its enumerator's name as text, so that other programs can identify
 * the field without relying on the enumeration's numeric values; the JSON of the calc command is
 * one user.
 */
#include "calc/TFindingField.h"

namespace laytime {

// Each name is spelled exactly as its enumerator, and the views point at string literals, so they
// stay valid for the program's whole life. A new enumerator needs its own case here; without one
// it reaches the empty result at the end.
std::string_view FindingFieldName(TFindingField field) {
  switch (field) {
  case TFindingField::None:
    // The empty view means "no field": callers such as the calc command write JSON null for it
    // instead of a name.
    return {};
  case TFindingField::CPDetailsPage:
    return "CPDetailsPage";
  case TFindingField::ReversibleButton:
    return "ReversibleButton";
  case TFindingField::PortDetailsPage:
    return "PortDetailsPage";
  case TFindingField::PortName:
    return "PortName";
  case TFindingField::LoadingButton:
    return "LoadingButton";
  case TFindingField::CargoQuantity:
    return "CargoQuantity";
  case TFindingField::LoadUnits:
    return "LoadUnits";
  case TFindingField::LoadRate:
    return "LoadRate";
  case TFindingField::AddAllowanceDays:
    return "AddAllowanceDays";
  case TFindingField::AddAllowanceTime:
    return "AddAllowanceTime";
  case TFindingField::StartDate:
    return "StartDate";
  case TFindingField::StartTime:
    return "StartTime";
  case TFindingField::CompletionDate:
    return "CompletionDate";
  case TFindingField::CompletionTime:
    return "CompletionTime";
  case TFindingField::ShexStartDay:
    return "ShexStartDay";
  case TFindingField::ShexStartTime:
    return "ShexStartTime";
  case TFindingField::ShexEndDay:
    return "ShexEndDay";
  case TFindingField::ShexEndTime:
    return "ShexEndTime";
  case TFindingField::TimeSavedClause:
    return "TimeSavedClause";
  case TFindingField::DemurrageRate:
    return "DemurrageRate";
  case TFindingField::DespatchRate:
    return "DespatchRate";
  case TFindingField::Commission:
    return "Commission";
  case TFindingField::TiersButton:
    return "TiersButton";
  case TFindingField::PreAdviceDate:
    return "PreAdviceDate";
  case TFindingField::PreAdviceTime:
    return "PreAdviceTime";
  case TFindingField::PreAdviceOffsetTime:
    return "PreAdviceOffsetTime";
  case TFindingField::PreAdviceOffsetDays:
    return "PreAdviceOffsetDays";
  case TFindingField::SoFUntilDate:
    return "SoFUntilDate";
  case TFindingField::SoFUntilTime:
    return "SoFUntilTime";
  case TFindingField::SoFCondition:
    return "SoFCondition";
  case TFindingField::SoFPercentage:
    return "SoFPercentage";
  case TFindingField::ProRataQuantity:
    return "ProRataQuantity";
  case TFindingField::ProRataName:
    return "ProRataName";
  }
  // Reached only for a value outside the enumeration, such as a cast from 200, which gives the
  // same empty view as None.
  return {};
}

} // namespace laytime
