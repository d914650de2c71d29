#pragma once

namespace zelvo::screens {

// How the pipe size lookup ends: go on with the calculation, or give up the
// pass and show the piping and fluid screen again.
enum class LookupOutcome { kContinue, kRestartAtPipingScreen };

}  // namespace zelvo::screens
