/*
 * Collects the jobs of a run under unique output paths, and the errors met while planning and
 * running them.
 */
#include "bake/core/Plan.h"

#include "bake/core/Digest.h"

#include <algorithm>

namespace bake {

Plan::Plan(std::string contentFolder, const std::string& cacheFolder)
    : m_contentFolder(std::move(contentFolder)), m_cache(cacheFolder)
{
}

void Plan::add(Job job)
{
    const std::string output = job.output;
    // A doubled slash would give one file two names and slip past the duplicate check below.
    if (output.empty() || output.starts_with('/') || output.find("..") != std::string::npos ||
        output.find("//") != std::string::npos)
        throw Error(job.origin, "'" + output + "' is not a path inside the resources");
    if (const auto other = m_jobs.find(output); other != m_jobs.end())
        throw Error(job.origin, "'" + output + "' is already made at " + other->second.origin.toString());
    m_jobs.emplace(output, std::move(job));
}

void Plan::addFile(const Origin& origin, const std::string& output, Bytes content)
{
    // The key is taken from the content before the content moves into the job.
    std::string key = Digest().add(content).key();
    add({origin, output, std::move(key), [content = std::move(content)] { return content; }});
}

bool Plan::attempt(const Origin& origin, const std::function<void()>& step)
{
    try {
        step();
        // An Error already names its place, so it is caught before its base class, where the
        // origin is added.
        return true;
    } catch (const Error& error) {
        report(error.what());
    } catch (const std::exception& error) {
        report(Error(origin, error.what()).what());
    }
    return false;
}

void Plan::report(const std::string& error)
{
    // Steps may fail on several threads at once, so the count and the list change under one lock.
    const std::lock_guard lock(m_errorMutex);
    ++m_failureCount;
    if (std::ranges::find(m_errors, error) == m_errors.end())
        m_errors.push_back(error);
}

} // namespace bake
