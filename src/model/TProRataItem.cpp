/*
 * Holds one pro-rata partner: the entered line and one detail object per port index, created on
 * demand and owned here. Each detail gets the collection and its own index. DeletePort keeps those
 * indices equal to the positions. A refresh first sets the detail's quantity, unless quantities
 * are kept per port, and then loads the detail from the port. The money totals sum the details.
 */
#include "model/TProRataItem.h"

#include "core/Rounding.h"
#include "core/ZQTypes.h"
#include "model/TCalculation.h"
#include "model/TPortItem.h"
#include "model/TProRataCollection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace laytime {

namespace {

// Only the lower bound is checked. GetPortDetails grows to any higher index, and DeletePort
// accepts one.
void CheckPortIndex(std::int32_t portIdx, const char* operation) {
  if (portIdx < 0)
    throw std::out_of_range(std::string("TProRataItem::") + operation + ": port index " +
                            std::to_string(portIdx) + " is negative");
}

} // namespace

TProRataItem::TProRataItem(TProRataCollection& collection) : FCollection(collection) {}

void TProRataItem::ClearData() {
  // The whole record is replaced by a default one. FPortDetails and AdditionalHours are not
  // touched.
  ProRataRec = TProRataRec();
}

void TProRataItem::Assign(const TProRataItem& source) {
  ProRataRec.Charterer = source.ProRataRec.Charterer;
  ProRataRec.Remark = source.ProRataRec.Remark;
  ProRataRec.Quantity = source.ProRataRec.Quantity;
}

// With quantities 600 and 400 the total is 1000, so the first partner gets 600 / 1000 × 100 = 60.
double TProRataItem::Percentage() const {
  const double total = FCollection.TotalQuantity();
  const double quantity = ProRataRec.Quantity;
  if (total <= 0.0 || quantity <= 0.0)
    return EmptyReal;
  return RoundToDecimals(quantity / total * 100.0, 10);
}

TProRataPortCalculation& TProRataItem::GetPortDetails(std::int32_t portIdx) {
  CheckPortIndex(portIdx, "GetPortDetails");
  // With two details, asking for index 4 creates details 2, 3 and 4. Each one gets
  // PortDetailCount() at the time it is pushed, which equals its own position.
  while (PortDetailCount() <= portIdx)
    FPortDetails.push_back(
        std::make_unique<TProRataPortCalculation>(FCollection, PortDetailCount()));
  return *FPortDetails[static_cast<std::size_t>(portIdx)];
}

const TProRataPortCalculation* TProRataItem::FindPortDetails(std::int32_t portIdx) const {
  if (portIdx < 0 || portIdx >= PortDetailCount())
    return nullptr;
  return FPortDetails[static_cast<std::size_t>(portIdx)].get();
}

int TProRataItem::FirstPortWithInvalidQuantity() const {
  for (int portIdx = 0; portIdx < PortDetailCount(); ++portIdx)
    if (!std::isfinite(FPortDetails[static_cast<std::size_t>(portIdx)]->Quantity()))
      return portIdx;
  return -1;
}

void TProRataItem::LoadQuantityForPort(std::int32_t portIdx) {
  TProRataPortCalculation& detail = GetPortDetails(portIdx);
  // With ProRataPerPort the detail's own quantity is left as it was entered.
  if (!FCollection.Calculation().Voyage.ProRataPerPort)
    detail.SetQuantity(ProRataRec.Quantity);
}

void TProRataItem::LoadFromPort(std::int32_t portIdx) {
  // The port first: an index without a port creates no details.
  const TPortItem& port = FCollection.Calculation().Ports.GetItem(portIdx);
  LoadQuantityForPort(portIdx);
  GetPortDetails(portIdx).LoadFromPort(portIdx, port);
}

void TProRataItem::DeletePort(std::int32_t idxPort) {
  CheckPortIndex(idxPort, "DeletePort");
  // An index at or beyond the count removes nothing, but the details are still renumbered.
  if (idxPort < PortDetailCount())
    FPortDetails.erase(FPortDetails.begin() + idxPort);
  // With details 0..3, deleting 1 turns the old 2 and 3 into 1 and 2.
  for (int position = 0; position < PortDetailCount(); ++position)
    FPortDetails[static_cast<std::size_t>(position)]->SetPortIdx(position);
}

Currency TProRataItem::TotalDemurrageValue() const {
  Currency total;
  for (const auto& detail : FPortDetails)
    total += detail->DemurrageAmount();
  return total;
}

Currency TProRataItem::TotalDespatchValue() const {
  Currency total;
  for (const auto& detail : FPortDetails)
    total += detail->DespatchAmount();
  return total;
}

Currency TProRataItem::TotalCommissionValue() const {
  Currency total;
  for (const auto& detail : FPortDetails)
    total += detail->CommissionAmount();
  return total;
}

Currency TProRataItem::NetAmountDue() const {
  // Each of the three sums walks all details again.
  return TotalDemurrageValue() - TotalDespatchValue() - TotalCommissionValue();
}

std::int32_t TProRataItem::ApplyMinimum(std::int32_t timeAllowed, std::int32_t minimum) {
  return std::max(timeAllowed, minimum);
}

} // namespace laytime
