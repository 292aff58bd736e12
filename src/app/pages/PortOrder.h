// Keeping the ports in the order of their laytime start.
#pragma once

#include "core/DayTime.h"

#include <vector>

namespace laytime {

class TCalculation;

/// Where the port at `current` goes when its laytime start became `start`: the first position,
/// never beyond the second-to-last, at which `start` is not later than the start of the port
/// there; one less when that lies after `current` and the port there does not start before
/// `start`. `starts` are the stored starts of all ports, `current`'s included. An empty start
/// compares as the earliest moment.
int LaytimeStartPosition(const std::vector<TDayTime>& starts, int current, TDayTime start);

/// Moves the port at `from` to position `to` with everything it owns (statement of facts,
/// result lines, informative entries, tiers) and the partners' quantities at that port.
void MovePort(TCalculation& calculation, int from, int to);

} // namespace laytime
