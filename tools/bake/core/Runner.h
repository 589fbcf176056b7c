#pragma once

#include <string>

namespace bake {

class Plan;

// How many files a run made, took from the cache and removed.
struct RunSummary {
    int baked = 0;
    int fromCache = 0;
    int removed = 0;
};

// Brings the resources folder into line with the plan, on all cores; failures join the plan's errors. A
// manifest beside the folder remembers the key of each file, so that files that are up to date cost nothing.
// Files of earlier runs that are no longer planned are removed, unless an error may be why.
RunSummary runPlan(Plan& plan, const std::string& resourcesFolder);

} // namespace bake
