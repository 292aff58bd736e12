/*
 * Keeps the ports in order of their laytime start. LaytimeStartPosition finds the index a port
 * should move to after its start changed. MovePort then relocates the port item. It also carries
 * each pro-rata partner's per-port quantity along, because those quantities are looked up by port
 * position rather than stored with the port.
 */
#include "app/pages/PortOrder.h"

#include "model/TCalculation.h"

#include <cstdint>
#include <optional>

namespace laytime {

namespace {

// Packs day and minute into one comparable number. For example, day 3 minute 600 gives 300600. A
// later day always compares later as long as Minute stays below 100000.
std::int64_t Moment(TDayTime moment) {
  return static_cast<std::int64_t>(moment.Day) * 100000 + moment.Minute;
}

} // namespace

// Trace with starts {10,20,30,40}, current 0 and start 25. The walk stops at position 2, the first
// start not earlier than 25. Because 2 lies after 0 and 30 >= 25, the result is 1. After removal
// the port sits between 20 and 30.
int LaytimeStartPosition(const std::vector<TDayTime>& starts, int current, TDayTime start) {
  const int last = static_cast<int>(starts.size()) - 1;
  int position = 0;
  // The walk never passes the last index, so a start later than every other port gives the last
  // position.
  while (position < last && Moment(start) > Moment(starts[position]))
    ++position;
  // When the port moves towards the end, the ports it passes each shift one place up once it is
  // taken out. Hence the decrement. With starts {10,20,30}, current 0 and start 50, the walk stops
  // at 2; because 30 < 50 there is no decrement, and the port goes last.
  if (position > current && Moment(starts[position]) >= Moment(start))
    --position;
  return position;
}

void MovePort(TCalculation& calculation, int from, int to) {
  TPortCollection& ports = calculation.Ports;
  // An identical or out-of-range position changes nothing, neither the ports nor the quantities.
  if (from == to || from < 0 || to < 0 || from >= ports.Count() || to >= ports.Count())
    return;
  // The partners' quantities are kept by port position, so they move with the port.
  std::vector<std::vector<std::optional<double>>> quantities;
  // Snapshots each partner's quantities in port order, with nullopt for a port without details. It
  // then moves the entry at `from` to `to`, the same way the port itself will move.
  for (int partner = 0; partner < calculation.ProRata.Count(); ++partner) {
    const TProRataItem& item = calculation.ProRata.GetItem(partner);
    std::vector<std::optional<double>> byPort;
    for (int port = 0; port < ports.Count(); ++port) {
      const TProRataPortCalculation* details = item.FindPortDetails(port);
      byPort.push_back(details ? std::optional<double>(details->Quantity()) : std::nullopt);
    }
    const std::optional<double> moved = byPort[from];
    byPort.erase(byPort.begin() + from);
    byPort.insert(byPort.begin() + to, moved);
    quantities.push_back(std::move(byPort));
  }

  // Inserting before `from` pushes the original one place down, so it is read at from + 1.
  // Inserting after `from` uses to + 1, so the copy lands at `to` once the original is deleted.
  // Example with five ports, from 1 to 3: insert at 4, copy index 1, delete index 1, and the copy
  // is at 3.
  const int source = to < from ? from + 1 : from;
  TPortItem& target = ports.Insert(to < from ? to : to + 1);
  const TPortItem& original = ports.GetItem(source);
  target.Assign(original);
  // The tiered rates are copied as a step of their own after Assign.
  target.TieredDemurrageRates = original.TieredDemurrageRates;
  ports.Delete(source);

  // Writes the reordered snapshot back. Details are created only where a quantity was remembered.
  // Existing details at a position whose snapshot is empty are set to 0, so they do not keep the
  // quantity of the port that used to be there.
  for (int partner = 0; partner < calculation.ProRata.Count(); ++partner) {
    TProRataItem& item = calculation.ProRata.GetItem(partner);
    for (int port = 0; port < ports.Count(); ++port) {
      const std::optional<double>& quantity = quantities[partner][port];
      if (quantity)
        item.GetPortDetails(port).SetQuantity(*quantity);
      else if (item.FindPortDetails(port))
        item.GetPortDetails(port).SetQuantity(0.0);
    }
  }
}

} // namespace laytime
