#include "services/io/StreamReader.h"

#include <algorithm>

bool StreamReader::init(const void* bytes, int size)
{
    if (size < 0 || (size > 0 && !bytes))
        return false;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    m_bytes.assign(first, first + size);
    m_position = 0;
    return true;
}

bool StreamReader::init(const std::string& path)
{
    auto file = engine::Files::read(path);
    if (!file)
        return false;
    m_bytes = std::move(*file);
    m_position = 0;
    return true;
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
    m_position = std::clamp(position, 0, getDataSize());
}
