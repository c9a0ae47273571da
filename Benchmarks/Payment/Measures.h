#pragma once

#include "Benchmarks/Payment/Stage.h"

namespace kivo::bench {

// Each of these plays its payments against a bank of its own and prints its figures as name=value lines.

/// The first frame, the road to the cards, a settled screen, the memory and the connections of one card
/// payment and the connections of the next, against the figures of a plain window that the caller measured.
int measureCardPayment(Milliseconds bareStart, long barePeakKilobytes);

/// The pay call to the configuration request at the bank, in the first payment of a process with an empty
/// keyring.
int measureFirstRequest();

/// How much later the next payment's first request reaches the gateway while the bank holds a farewell
/// report, than after one that it answered.
int measureHeldReport();

/// The peak memory of a plain window beside the same bank, for `measureCardPayment`.
int measureBareWindow();

/// The frames of the sheet against those of a plain sheet in the same window.
int measureFrames();

/// The memory that stays behind from payment to payment.
int measureGrowth();

} // namespace kivo::bench
