#pragma once

#include "blackjackart/Wave.hpp"

// The short sounds of the things every table has: a chip put down and a button pressed.
namespace tools::blackjackart {

// Two chips meeting and the second settling; `pitch` 1 for the usual chip, lower for a heavier one.
Wave chipClick(double pitch);
Wave buttonClick();

}  // namespace tools::blackjackart
