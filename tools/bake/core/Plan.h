#pragma once

#include "bake/core/Cache.h"
#include "bake/core/Catalogue.h"
#include "bake/core/Error.h"

#include <functional>
#include <map>
#include <mutex>

namespace bake {

// A share of the work that may be done ahead, on any thread, and leaves its result in the cache.
struct Preparation {
    std::string key;
    Origin origin;
    std::function<void()> run;
};

// How one resource file is made. `make` runs on any thread, after all planning, and only when the cache has
// nothing under `key`; so it owns what it needs, and the key covers all that it reads.
struct Job {
    Origin origin;
    std::string output; // relative to the resources folder
    std::string key;
    std::function<Bytes()> make;
    std::vector<Preparation> preparations = {};
};

// All that one run of the baker is to produce. Each kind of baker reads its sources and adds its jobs and
// catalogue entries; that happens on every run and must be quick. The slow work belongs in the jobs.
class Plan {
public:
    Plan(std::string contentFolder, const std::string& cacheFolder);

    // "tables/enemies.toml" gives the path by which that source is opened and reported.
    std::string sourcePath(const std::string& relativePath) const
    {
        return m_contentFolder + "/" + relativePath;
    }
    Catalogue& catalogue() { return m_catalogue; }
    const Catalogue& catalogue() const { return m_catalogue; }
    const Cache& cache() const { return m_cache; }

    // Both throw when the output is already planned.
    void add(Job job);
    // For a file that is as quickly made as looked up.
    void addFile(const Origin& origin, const std::string& output, Bytes content);
    const std::map<std::string, Job>& jobs() const { return m_jobs; }

    // Runs the step; when it throws, records the error and returns false. An exception that is not an Error
    // is put down to the origin. Safe on any thread.
    bool attempt(const Origin& origin, const std::function<void()>& step);
    const std::vector<std::string>& errors() const { return m_errors; }
    // An error that recurs is listed once but counted each time.
    size_t failureCount() const { return m_failureCount; }

private:
    void report(const std::string& error);

    std::string m_contentFolder;
    Cache m_cache;
    Catalogue m_catalogue;
    std::map<std::string, Job> m_jobs; // by output
    std::mutex m_errorMutex;
    std::vector<std::string> m_errors;
    size_t m_failureCount = 0;
};

} // namespace bake
