/*
 * Holds the pro-rata partners of a calculation as owned items, validates their lines and sums
 * their per-port details. Every item keeps a back reference to this collection, and the collection
 * keeps a reference to the calculation. Items reach the voyage flags and ports through these
 * references. A refresh runs per port: each partner's detail quantity is set first, then each
 * detail is loaded from the port. The totals only read details and never create them.
 */
#include "model/TProRataCollection.h"

#include "core/TextUtil.h"
#include "core/ZQTypes.h"
#include "model/TCalculation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace laytime {

namespace {

// Trim first, so a name made only of blanks counts as blank.
bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

// EmptyReal is the marker for an entered-nothing quantity, so it must not be added as a number.
double QuantityAsZero(double quantity) {
  return quantity == EmptyReal ? 0.0 : quantity;
}

} // namespace

// Only a reference is stored, so the calculation must outlive the collection.
TProRataCollection::TProRataCollection(TCalculation& calculation) : FOwner(calculation) {}

// On an empty collection the message reads "outside 0..-1".
void TProRataCollection::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("TProRataCollection: line " + std::to_string(index) + " outside 0.." +
                            std::to_string(Count() - 1));
}

TProRataItem& TProRataCollection::Add() {
  // Each item is built with a back reference to this collection. emplace_back returns the new
  // unique_ptr, which is dereferenced to the item.
  return *FItems.emplace_back(std::make_unique<TProRataItem>(*this));
}

// Count() itself is a valid position and appends. Items hold no index of their own, so shifting
// the later items needs no renumbering.
TProRataItem& TProRataCollection::Insert(int index) {
  if (index < 0 || index > Count())
    throw std::out_of_range("TProRataCollection: insert position " + std::to_string(index) +
                            " outside 0.." + std::to_string(Count()));
  return **FItems.insert(FItems.begin() + index, std::make_unique<TProRataItem>(*this));
}

TProRataItem& TProRataCollection::GetItem(int index) {
  CheckIndex(index);
  return *FItems[static_cast<std::size_t>(index)];
}

const TProRataItem& TProRataCollection::GetItem(int index) const {
  CheckIndex(index);
  return *FItems[static_cast<std::size_t>(index)];
}

// Only Charterer, Remark and Quantity are copied. The port details and AdditionalHours of the
// target stay as they were.
void TProRataCollection::SetItem(int index, const TProRataItem& source) {
  GetItem(index).Assign(source);
}

// Erasing destroys the item together with its port details, so references to it obtained earlier
// no longer refer to anything.
void TProRataCollection::Delete(int index) {
  CheckIndex(index);
  FItems.erase(FItems.begin() + index);
}

void TProRataCollection::Clear() {
  FItems.clear();
  RowLimit = 0;
  TopRow = 0;
  // The grid position is reset together with the items, so no row outside the now empty list stays
  // active.
  ActiveRow = 0;
  ActiveCol = 0;
}

bool TProRataCollection::IsEmptyRec(int index) const {
  const TProRataRec& line = GetItem(index).ProRataRec;
  // Quantity is compared with the EmptyReal marker exactly, so a quantity of 0 makes the line
  // non-empty.
  return IsBlank(line.Charterer) && IsBlank(line.Remark) && line.Quantity == EmptyReal;
}

TProRataError TProRataCollection::IsValidRec(int index) const {
  const TProRataRec& line = GetItem(index).ProRataRec;
  // Only the last line may be empty. An empty line in the middle goes on to the checks below and
  // fails there, with a quantity finding or ProRataNameMissing.
  if (index == Count() - 1 && IsEmptyRec(index))
    return TProRataError::ProRataOK;
  // Quantity is checked before the name, so a line missing both reports the quantity finding.
  if (!FOwner.Voyage.ProRataPerPort) {
    if (line.Quantity == EmptyReal)
      return TProRataError::ProRataQtyMissing;
    // Zero passes; negatives, infinities and NaN fail.
    if (line.Quantity < 0.0 || !std::isfinite(line.Quantity))
      return TProRataError::ProRataQtyInvalid;
  } else if (GetItem(index).FirstPortWithInvalidQuantity() >= 0) {
    return TProRataError::ProRataQtyInvalid;
  }
  if (IsBlank(line.Charterer))
    return TProRataError::ProRataNameMissing;
  return TProRataError::ProRataOK;
}

bool TProRataCollection::AllRecsValid(int& errProRataLine, TProRataError& errCode) const {
  for (int index = 0; index < Count(); ++index) {
    const TProRataError code = IsValidRec(index);
    if (code != TProRataError::ProRataOK) {
      errProRataLine = index;
      errCode = code;
      return false;
    }
  }
  // Both out parameters are written in both outcomes, so callers need not set them beforehand.
  errProRataLine = -1;
  errCode = TProRataError::ProRataOK;
  return true;
}

int TProRataCollection::CountItems() const {
  // Each Percentage call sums all quantities again, so counting walks the partners once per
  // partner.
  return static_cast<int>(std::count_if(FItems.begin(), FItems.end(),
                                        [](const auto& item) { return item->Percentage() > 0.0; }));
}

// Each item removes its own detail for that port and renumbers its later details.
void TProRataCollection::DeletePort(std::int32_t idx) {
  for (const auto& item : FItems)
    item->DeletePort(idx);
}

int TProRataCollection::GetIndexForPartner(std::string_view partnerName) const {
  // The names are compared as stored, without trimming, so the first of two equal names wins.
  for (int index = 0; index < Count(); ++index)
    if (FItems[static_cast<std::size_t>(index)]->PartnerName() == partnerName)
      return index;
  return -1;
}

double TProRataCollection::TotalQuantity() const {
  double total = 0.0;
  for (const auto& item : FItems)
    total += QuantityAsZero(item->ProRataRec.Quantity);
  return total;
}

double TProRataCollection::TotalQuantityForPort(std::int32_t portIdx) const {
  double total = 0.0;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += QuantityAsZero(detail->Quantity());
  return total;
}

double TProRataCollection::TotalSharedHoursForPort(std::int32_t portIdx) const {
  double total = 0.0;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += detail->SharedMinutes() / 60.0;
  return total;
}

double TProRataCollection::TotalAllocatedHoursForPort(std::int32_t portIdx) const {
  double total = 0.0;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += detail->AllocatedMinutes() / 60.0;
  return total;
}

Currency TProRataCollection::TotalDemurrageForPort(std::int32_t portIdx) const {
  Currency total;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += detail->DemurrageAmount();
  return total;
}

Currency TProRataCollection::TotalDespatchForPort(std::int32_t portIdx) const {
  Currency total;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += detail->DespatchAmount();
  return total;
}

Currency TProRataCollection::TotalCommissionForPort(std::int32_t portIdx) const {
  Currency total;
  for (const auto& item : FItems)
    if (const TProRataPortCalculation* detail = item->FindPortDetails(portIdx))
      total += detail->CommissionAmount();
  return total;
}

// Summed as Currency, so that only the final figure is converted.
double TProRataCollection::TotalDemurrageValue() const {
  Currency total;
  for (const auto& item : FItems)
    total += item->TotalDemurrageValue();
  return total.ToDouble();
}

double TProRataCollection::TotalCommissionValue() const {
  Currency total;
  for (const auto& item : FItems)
    total += item->TotalCommissionValue();
  return total.ToDouble();
}

// GetPortDetails inside creates the detail if it is missing, so after this pass every partner has
// a detail at portIdx.
void TProRataCollection::LoadQuantitiesForPort(std::int32_t portIdx) {
  for (const auto& item : FItems)
    item->LoadQuantityForPort(portIdx);
}

void TProRataCollection::RefreshPort(std::int32_t portIdx) {
  // All quantities are set before any detail is loaded. Each item's LoadFromPort then calls
  // LoadQuantityForPort once more, which writes the same value again.
  LoadQuantitiesForPort(portIdx);
  for (const auto& item : FItems)
    item->LoadFromPort(portIdx);
}

void TProRataCollection::RefreshAllPorts() {
  // Ports are visited by index from 0 up to the calculation's current port count.
  for (int portIdx = 0; portIdx < FOwner.Ports.Count(); ++portIdx)
    RefreshPort(portIdx);
}

} // namespace laytime
