#include "bake/sounds/Waveform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace bake {

void Waveform::normalise(double peak)
{
    float loudest = 0;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw std::runtime_error("the sound is silent");
    for (float& sample : samples)
        sample *= static_cast<float>(peak / loudest);
}

void Waveform::foldIntoLoop(double loopSeconds)
{
    const size_t length = std::lround(loopSeconds * kRate) * channels;
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

Bytes Waveform::toOgg() const
{
    Bytes littleEndian;
    for (float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        littleEndian += static_cast<char>(value);
        littleEndian += static_cast<char>(value >> 8);
    }
    const Scratch scratch;
    writeFile(scratch.path("in.raw"), littleEndian);
    // A fixed serial number makes the same sound give the same bytes.
    scratch.run({"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(channels), "--raw-rate",
                 std::to_string(kRate), "--quality", "4", "--serial", "1", "--output",
                 scratch.path("out.ogg"), scratch.path("in.raw")});
    return readFile(scratch.path("out.ogg"));
}

Scratch::Scratch() : m_folder(std::filesystem::temp_directory_path() / "heron-bake-XXXXXX")
{
    if (!mkdtemp(m_folder.data()))
        throw std::runtime_error("cannot make the folder " + m_folder);
}

Scratch::~Scratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string Scratch::run(const std::vector<std::string>& command) const
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::string printed = path("printed.txt");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0)
        throw std::runtime_error("cannot run " + command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed: " + readFile(printed));
    return readFile(printed);
}

} // namespace bake
