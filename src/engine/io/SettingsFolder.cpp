/*
 * Stores a map of strings in a folder as escaped text that ends in a CRC-32 line. claim() creates,
 * locks and test-writes the folder; load() and save() then work relative to the descriptor it
 * opened. Content is written to one temporary file that is then renamed over its target, so a
 * target name holds either its old content or the new. load() falls back from the main file to the
 * backup, and save() touches the backup after the main file has been replaced.
 */
#include "engine/io/SettingsFolder.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

namespace engine {

namespace {

constexpr const char* kMainFile = "settings.txt";
constexpr const char* kBackupFile = "settings.backup";
constexpr const char* kTemporaryFile = "settings.tmp";
constexpr std::size_t kMaxFileSize = 16 << 20;

// A file is one "key=value" line for each entry, then a line with the checksum of all of those.
constexpr std::string_view kReserved = "\\\n=";
// Each letter stands for the character at the same index of kReserved, so '=' is written as \e.
// Changing the order of either string would change the meaning of files already saved.
constexpr std::string_view kEscapes = "\\ne";

std::string checksumLine(std::string_view entries)
{
    // A CRC-32 fits in eight hex digits, so the line is 15 bytes long for any content. decode()
    // relies on that fixed length.
    return format("crc32 %08lx\n",
                  crc32_z(0, reinterpret_cast<const Bytef*>(entries.data()), entries.size()));
}

// `reserved` must be a beginning of kReserved, because the index found in it also selects the
// letter in kEscapes. The key "a=b" becomes a\eb.
void appendEscaped(std::string& out, std::string_view text, std::string_view reserved)
{
    for (char character : text) {
        const std::size_t index = reserved.find(character);
        if (index == std::string_view::npos)
            out += character;
        else
            out += {'\\', kEscapes[index]};
    }
}

std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash takes the next character with it. An unknown letter is kept without its
        // backslash, and a lone backslash at the end stays as it is.
        const bool isEscape = text[i] == '\\' && i + 1 < text.size();
        const std::size_t index = isEscape ? kEscapes.find(text[++i]) : std::string_view::npos;
        out += index == std::string_view::npos ? text[i] : kReserved[index];
    }
    return out;
}

std::string encode(const SettingsFolder::Values& values)
{
    // Only the first '=' of a line separates, so a value may keep its own.
    constexpr std::string_view kReservedInValues = kReserved.substr(0, 2);
    std::string content;
    for (const auto& [key, value] : values) {
        appendEscaped(content, key, kReserved);
        content += '=';
        appendEscaped(content, value, kReservedInValues);
        content += '\n';
    }
    return content + checksumLine(content);
}

std::optional<SettingsFolder::Values> decode(std::string_view content)
{
    const std::size_t checksumSize = checksumLine("").size();
    if (content.size() < checksumSize)
        return std::nullopt;
    std::string_view entries = content.substr(0, content.size() - checksumSize);
    // Compares the whole last line, word and line feed included, so a cut or edited file is
    // refused before any entry is parsed. With no entries but a matching checksum, the result is
    // an empty map and not a failure.
    if (!content.ends_with(checksumLine(entries)))
        return std::nullopt;

    SettingsFolder::Values values;
    while (!entries.empty()) {
        const std::size_t separator = entries.find('=');
        const std::size_t end = entries.find('\n');
        // A line without '=' is caught too: the search then finds the '=' of a later line, or
        // npos, which is greater than any `end`. For "ab\nc=d\n" the separator is 4 and the end 2.
        if (end == std::string_view::npos || separator > end)
            return std::nullopt;
        // In "vol=5\n" the separator is 3 and the end 5, which leaves 5 - 3 - 1 = 1 character of
        // value. A repeated key keeps its last value.
        values[unescape(entries.substr(0, separator))] =
            unescape(entries.substr(separator + 1, end - separator - 1));
        entries.remove_prefix(end + 1);
    }
    return values;
}

// Stops at an error or at the size limit; the checksum then refuses what was read.
std::string readAll(int file)
{
    std::string content;
    char buffer[4096];
    while (content.size() < kMaxFileSize) {
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count > 0)
            content.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    return content;
}

bool writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        // The system may take fewer bytes than offered, so the loop drops what was taken and
        // offers the rest. An interrupted call is simply repeated.
        const ssize_t count = ::write(file, content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

// The trial write uses the temporary file as its own target. Renaming a file to itself succeeds
// and does nothing, so the empty file is still there to be removed afterwards.
std::unique_ptr<SettingsFolder> SettingsFolder::claim(const std::string& path, std::string& problem)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // O_CLOEXEC matters for the lock: a child program that inherited the descriptor would keep the
    // folder locked after this process has closed it.
    const int descriptor = error ? -1 : ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = format("cannot use the save folder %s: %s", path.c_str(),
                         std::strerror(error ? error.value() : errno));
        return nullptr;
    }
    // From here the object owns the descriptor, so the early returns below close it.
    std::unique_ptr<SettingsFolder> folder(new SettingsFolder(path, descriptor));

    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        problem = format("another running game is using the save folder %s", path.c_str());
        return nullptr;
    }
    // Permissions alone do not tell: only writing does.
    if (!folder->replaceFile(kTemporaryFile, "", false)) {
        problem = format("cannot write to the save folder %s: %s", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    ::unlinkat(descriptor, kTemporaryFile, 0);
    return folder;
}

SettingsFolder::~SettingsFolder()
{
    ::close(m_descriptor);
}

SettingsFolder::Values SettingsFolder::load()
{
    if (auto values = loadFile(kMainFile))
        return *values;
    // Reached when the main file is missing as well as when it was refused. If the backup gives
    // nothing either, as on a first start, the settings are empty.
    const auto backup = loadFile(kBackupFile);
    if (!backup)
        return {};
    logLine("[Settings] restored the last good copy in %s", m_path.c_str());
    // Puts a main file back in place, since a refused one has been renamed. The values are
    // returned even if this write fails, and the backup stays untouched.
    replaceFile(kMainFile, encode(*backup), true);
    return *backup;
}

bool SettingsFolder::save(const Values& values)
{
    const std::string content = encode(values);
    // The main file goes first: if it cannot be replaced, the backup still holds the earlier save.
    if (!replaceFile(kMainFile, content, true)) {
        logLine("[Settings] cannot save in %s: %s; the earlier save is kept", m_path.c_str(),
                std::strerror(errno));
        return false;
    }
    // Not synced: a power cut that tears the copy leaves the file above whole.
    replaceFile(kBackupFile, content, false);
    return true;
}

std::optional<SettingsFolder::Values> SettingsFolder::loadFile(const std::string& name)
{
    // Without O_NONBLOCK, opening a FIFO of this name would wait for a writer.
    const int file = ::openat(m_descriptor, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file that does not exist is no damage, so there is nothing to set aside. Other open errors
    // and refused content leave `values` empty and lead to setAside().
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    std::optional<Values> values;
    if (file >= 0) {
        values = decode(readAll(file));
        ::close(file);
    }
    if (!values)
        setAside(name);
    return values;
}

void SettingsFolder::setAside(const std::string& name)
{
    // Counts up from 1 to the first free name, so settings.txt.unreadable-1 is not overwritten by
    // a second bad file, which becomes settings.txt.unreadable-2.
    std::string aside;
    int number = 1;
    do
        aside = format("%s.unreadable-%d", name.c_str(), number++);
    while (::faccessat(m_descriptor, aside.c_str(), F_OK, 0) == 0);
    ::renameat(m_descriptor, name.c_str(), m_descriptor, aside.c_str());
    logLine("[Settings] %s in %s is unreadable; it was set aside as %s", name.c_str(), m_path.c_str(),
            aside.c_str());
}

// Leaves the reason for a failure in errno.
bool SettingsFolder::replaceFile(const char* name, const std::string& content, bool sync)
{
    constexpr mode_t kReadWriteForAll = 0666;
    // O_TRUNC discards what an interrupted write may have left under this name.
    const int file =
        ::openat(m_descriptor, kTemporaryFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWriteForAll);
    if (file < 0)
        return false;
    // The data must reach the disk before the rename does, or a power cut could leave the final
    // name on an incomplete file.
    const bool isWritten = writeAll(file, content) && (!sync || ::fsync(file) == 0);
    // close() stands first so that it runs after a failed write too; the rename is reached only if
    // everything before it succeeded.
    if (::close(file) != 0 || !isWritten ||
        ::renameat(m_descriptor, kTemporaryFile, m_descriptor, name) != 0) {
        // unlinkat() may change errno, which the callers report.
        const int reason = errno;
        ::unlinkat(m_descriptor, kTemporaryFile, 0);
        errno = reason;
        return false;
    }
    // The name is an entry of the folder, so the folder is synced as well to make the rename last.
    if (sync)
        ::fsync(m_descriptor);
    return true;
}

} // namespace engine
