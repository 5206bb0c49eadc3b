// A spin in words, for the player who hears the game rather than sees it: the wheels' symbols,
// each line's symbols and what the spin paid, from the spin's record.
#pragma once

#include <QString>
#include <QStringList>

#include "GameHistory.h"
#include "platform/Money.h"

namespace velmora {

// An amount as the game's windows write it: "$1,037.20".
QString SpokenAmount(Money amount);
// The symbols of a pay line (0..7), left to right or top to bottom: "Line 2: Bell, Bell, Bell".
QString SpokenLine(const SpinRecord& spin, int line);
// A line's symbols and win ("Line 2: Bell, Bell, Bell: $3.75"), or "Line 2: no win".
QString SpokenLinePay(const SpinRecord& spin, int line);
// The three rows, top first: "Line 1: Cherry, Bell, Plum. Line 2: ... Line 3: ...".
QString SpokenWheels(const SpinRecord& spin);
// Every pay of the spin, one item each, in the results window's order: the lines that pay
// ("Line 2: Bell, Bell, Bell: $3.75"), then "Sevens: $5.00", "All Fruit: ...", "Bell Pool: ...".
QStringList SpokenPays(const SpinRecord& spin);
// What the player hears once the wheels stop: "Won $12.50. Line 2: Bell, Bell, Bell: $3.75."
// or "No win. Line 1: Cherry, Bell, Plum. ...".
QString SpokenOutcome(const SpinRecord& spin);

}  // namespace velmora
