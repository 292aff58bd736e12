// The conditions the condition cell of the statement of facts offers, by the kind of port.
#pragma once

#include "core/Enums.h"
#include "model/TSoFCollection.h"

#include <QStringList>

namespace laytime {

/// Item 0 is blank; an ordinary port lists the names of the codes 1 to 11, a port calculated
/// as customary quick despatch "Normal", "Full detention" and "Partial detention" (42 to 44).
QStringList ConditionItems(TConditionSet conditions);

/// The item that shows `code`; 0 (blank) for a code the list does not hold.
int ConditionItemOf(TFactCode code, TConditionSet conditions);

/// The code an item stands for; undef_tfact for the blank item and anything outside the list.
TFactCode ConditionOfItem(int item, TConditionSet conditions);

/// Partial, Always partial, Partial even if S/H and Partial detention: the conditions whose
/// percentage the user types.
bool IsPartialCondition(TFactCode code);

} // namespace laytime
