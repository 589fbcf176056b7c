/*
 * Keeps settings in one process-wide store and saves them all together through the claimed folder.
 * Setters change memory and mark the store; flush() writes when there is a change, a folder and no
 * open batch. open() closes the store first, so values set before it are gone.
 */
#include "engine/io/Settings.h"

#include "engine/io/SettingsFolder.h"

#include <charconv>

namespace engine {

namespace {

struct Store {
    SettingsFolder::Values values;
    std::unique_ptr<SettingsFolder> folder;
    bool hasChanges = false;
    bool hasFailed = false;
    // A count and not a flag, because batches can nest.
    int openBatches = 0;
};

// Never destroyed: destructors may still save at exit.
Store& store()
{
    static auto* instance = new Store;
    return *instance;
}

} // namespace

Settings::Batch::Batch()
{
    ++store().openBatches;
}

Settings::Batch::~Batch()
{
    // The count drops first, or this batch would hold back its own flush.
    --store().openBatches;
    flush();
}

bool Settings::open(const std::string& folder, std::string& problem)
{
    close();
    store().folder = SettingsFolder::claim(folder, problem);
    if (!store().folder)
        return false;
    store().values = store().folder->load();
    return true;
}

void Settings::close()
{
    // The flush needs the folder, so it comes before detach().
    flush();
    detach();
    store().values.clear();
    store().hasChanges = false;
    store().hasFailed = false;
}

void Settings::detach()
{
    store().folder.reset();
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::string(fallback) : found->second;
}

void Settings::setString(std::string_view key, std::string_view value)
{
    // A new key counts as a change even with an empty value, since it takes the place of the
    // fallback.
    const auto [entry, isNew] = store().values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    store().hasChanges = true;
}

int Settings::getInteger(std::string_view key, int fallback)
{
    const std::string text = getString(key);
    // from_chars() leaves the fallback in place when the text is no number or does not fit an int.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Settings::setInteger(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

bool Settings::flush()
{
    Store& state = store();
    // True here means that nothing failed, not that the changes are on disk.
    if (!state.hasChanges || state.openBatches > 0 || !state.folder)
        return true;
    state.hasFailed = !state.folder->save(state.values);
    state.hasChanges = state.hasFailed;
    return !state.hasFailed;
}

bool Settings::hasFailedToSave()
{
    return store().hasFailed;
}

} // namespace engine
