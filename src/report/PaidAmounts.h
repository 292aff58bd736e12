// The money of a result as it is printed and settled. The calculation keeps its amounts at full
// precision; whatever shows them (the report, the command-line account, the result lists)
// rounds each amount to cents and forms every amount due, total and balance from the rounded
// figures it is printed under, so that a reader who checks the printed arithmetic finds it
// right to the cent: 8,333.33 less 104.17 is 8,229.16.
#pragma once

#include <cstdint>

namespace laytime {

class TCalculation;

/// An amount as it is printed and paid: rounded to cents, ties to the even neighbour; an empty
/// amount counts 0. An amount too large to carry cents, or not a number, is returned as it is.
double PaidAmount(double amount);

/// The difference of two amounts as paid (demurrage less commission, say), itself a whole
/// number of cents.
double PaidDifference(double amount, double less);

/// The sum of two amounts as paid.
double PaidSum(double amount, double plus);

/// One of the three sets of voyage results.
enum class TResultSet : std::uint8_t { AllPorts, Loading, Discharging };

struct TSetAmounts {
  double Demurrage = 0.0;
  double Despatch = 0.0;
  double Commission = 0.0;
};

/// The amounts of a result set as paid. A set that the calculation fills with the sums of ports
/// counted alone (every port when non reversible; the ports outside the reversible group when
/// only one group is reversible) is the sum of its ports' paid amounts, the figures printed for
/// those ports; a reversible group and the averaged voyage have amounts of their own.
TSetAmounts PaidSetAmounts(const TCalculation& calculation, TResultSet set);

} // namespace laytime
