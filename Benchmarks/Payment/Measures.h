#pragma once

#include "Benchmarks/Payment/Stage.h"

namespace kivo::bench {

// Each of these plays its payments against a bank of its own and prints its figures as name=value lines.

/// The first frame, the road to the cards, a settled screen, the memory and the connections of one card
/// payment, against the figures of a plain window that the caller measured.
int measureCardPayment(Milliseconds bareStart, long barePeakKilobytes);

/// The peak memory of a plain window beside the same bank, for `measureCardPayment`.
int measureBareWindow();

/// The frames of the sheet against those of a plain sheet in the same window.
int measureFrames();

/// The memory that stays behind from payment to payment.
int measureGrowth();

} // namespace kivo::bench
