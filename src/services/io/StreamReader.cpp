/*
 * Copies its input into an array of its own and points the inherited cursor at it, so the source
 * may go away after init().
 */
#include "services/io/StreamReader.h"

#include <algorithm>

bool StreamReader::init(const void* bytes, int size)
{
    // A null pointer is accepted only with size 0, which gives an empty reader.
    if (size < 0 || (size > 0 && !bytes))
        return false;
    m_data = new signed char[size];
    std::copy_n(static_cast<const signed char*>(bytes), size, m_data);
    m_bytes = {reinterpret_cast<const std::uint8_t*>(m_data), static_cast<std::size_t>(size)};
    return true;
}

bool StreamReader::init(const std::string& path)
{
    const auto file = engine::Files::read(path);
    return file && init(file->data(), static_cast<int>(file->size()));
}

StreamReader::~StreamReader()
{
    if (m_releasesData)
        delete[] m_data;
}

std::string StreamReader::readUtf()
{
    const std::string_view text = readText().value_or("");
    return std::string(text.substr(0, text.find('\0')));
}

bool StreamReader::skip(int count)
{
    return take(count).has_value();
}

void StreamReader::setPosition(int position)
{
    // The upper bound is the end itself, where nothing remains to be read.
    m_position = std::clamp(position, 0, getDataSize());
}
