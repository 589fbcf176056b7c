/*
 * Compares the planned jobs with the manifest of the last run and makes only what differs. Jobs
 * without a cached result have their preparations run first, then all due jobs are fetched through
 * the cache and written in parallel. A job's key enters the manifest only after its file is
 * written, so failed jobs come up again on the next run.
 */
#include "bake/core/Runner.h"

#include "bake/core/Parallel.h"
#include "bake/core/Plan.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace bake {

namespace {

// The key of each file in the resources folder, by output. An empty key matches no job.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const std::string& path)
{
    Manifest manifest;
    std::istringstream lines(fileExists(path) ? readFile(path) : "");
    // The first tab ends the output and the line break ends the key, so a cleared key reads back
    // as empty.
    for (std::string output, key; std::getline(lines, output, '\t') && std::getline(lines, key);)
        manifest[output] = key;
    return manifest;
}

void writeManifest(const std::string& path, const Manifest& manifest)
{
    std::string lines;
    for (const auto& [output, key] : manifest)
        lines += output + '\t' + key + '\n';
    writeFile(path, lines);
}

void prepare(Plan& plan, const std::vector<const Job*>& jobs)
{
    std::set<std::string> keys;
    std::vector<const Preparation*> due;
    for (const Job* job : jobs) {
        for (const Preparation& preparation : job->preparations) {
            // Jobs may share a preparation; the set lets each key run once.
            if (keys.insert(preparation.key).second && !plan.cache().has(preparation.key))
                due.push_back(&preparation);
        }
    }
    // The attempt records exceptions as errors, because work on these threads must not throw.
    forEachInParallel(due.size(), [&](size_t i) { plan.attempt(due[i]->origin, due[i]->run); });
}

int removeStale(const Plan& plan, const std::string& folder, Manifest& manifest)
{
    return static_cast<int>(std::erase_if(manifest, [&](const auto& entry) {
        if (plan.jobs().contains(entry.first))
            return false;
        std::remove((folder + "/" + entry.first).c_str());
        return true;
    }));
}

} // namespace

RunSummary runPlan(Plan& plan, const std::string& resourcesFolder)
{
    const std::string manifestPath = resourcesFolder + ".manifest";
    Manifest manifest = readManifest(manifestPath);
    std::vector<const Job*> due;
    std::vector<const Job*> uncached;
    for (const auto& [output, job] : plan.jobs()) {
        // Looking up a new output also adds its entry, which the at() below depends on.
        if (manifest[output] == job.key && fileExists(resourcesFolder + "/" + output))
            continue;
        manifest[output].clear();
        due.push_back(&job);
        if (!plan.cache().has(job.key))
            uncached.push_back(&job);
    }

    RunSummary summary;
    summary.baked = static_cast<int>(uncached.size());
    summary.fromCache = static_cast<int>(due.size() - uncached.size());
    // After an error in planning, a file missing from the plan may still be wanted, so nothing is
    // removed.
    if (plan.errors().empty())
        summary.removed = removeStale(plan, resourcesFolder, manifest);
    if (due.empty() && summary.removed == 0)
        return summary;

    // Written first too, so that a run that is killed leaves no old key on a new file.
    writeManifest(manifestPath, manifest);
    // All preparations finish before any job starts, so jobs can find their results in the cache.
    prepare(plan, uncached);
    forEachInParallel(due.size(), [&](size_t i) {
        const Job& job = *due[i];
        plan.attempt(job.origin, [&] {
            writeFile(resourcesFolder + "/" + job.output, plan.cache().fetch(job.key, job.make));
            // Each job assigns to its own existing entry and the map itself does not change, so no
            // lock is needed.
            manifest.at(job.output) = job.key;
        });
    });
    writeManifest(manifestPath, manifest);
    return summary;
}

} // namespace bake
