#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts under keys that outlive the process. Whenever the process dies, the folder holds either the old
// settings or the new ones. Until open() has succeeded the values live in memory only.
class Settings {
public:
    // Holds back every flush while it lives, so that values which belong together reach the disk in
    // one write, when the outermost batch ends.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    // Creates the folder if need be, claims it for this process and loads what it holds. When the folder
    // cannot be written or another game has claimed it: false, and one line for the player in `problem`.
    static bool open(const std::string& folder, std::string& problem);
    // Flushes, gives the folder up and forgets every value.
    static void close();
    // Gives the folder up without writing to it again. The values live on in memory.
    static void detach();

    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setString(std::string_view key, std::string_view value);
    static int getInteger(std::string_view key, int fallback = 0);
    static void setInteger(std::string_view key, int value);

    // Writes the changes, if there are any. A failure is logged and leaves the old save as it was; the
    // changes go out with the next flush that succeeds.
    static bool flush();
    // Whether the latest write failed.
    static bool hasFailedToSave();
};

} // namespace engine
