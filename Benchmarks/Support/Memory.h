#pragma once

namespace kivo::bench {

/// The most memory that this process has held in RAM so far, in kilobytes.
long peakResidentKilobytes();

/// What it holds now, after handing back to the system what the allocator keeps unused.
long residentKilobytes();

} // namespace kivo::bench
