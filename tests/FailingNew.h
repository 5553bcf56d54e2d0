#pragma once

#include <optional>

/// While set, how many more calls of `operator new` succeed before all others fail.
extern std::optional<int> AllocationsLeft;
