// The start-up benchmark's probe. When VELMORA_STARTUP_PROBE holds the monotonic clock's
// nanoseconds at the moment the benchmark started the program, the first painted frame prints
// how long the start took and the peak memory so far, then ends the program. Unset, it does
// nothing.
#pragma once

namespace velmora {

// Call from the paint of the window whose first frame counts.
void ReportFirstPaintIfProbed();

// Monotonic clock nanoseconds (CLOCK_MONOTONIC), what the benchmark puts in the variable.
long long MonotonicNanoseconds();

}  // namespace velmora
