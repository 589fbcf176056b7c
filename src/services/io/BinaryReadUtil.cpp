/*
 * Loads and inflates a resource file, then leaves the reading of fields to the inherited cursor.
 */
#include "services/io/BinaryReadUtil.h"

#include "engine/core/Log.h"
#include "engine/io/Inflate.h"

using namespace engine;

BinaryReadUtil* BinaryReadUtil::createWithContent(Bytes content)
{
    auto* reader = pooled<BinaryReadUtil>();
    reader->setContent(std::move(content));
    return reader;
}

bool BinaryReadUtil::init(std::string_view path)
{
    const auto file = Files::read(path);
    if (!file)
        return false;
    // Content that is empty or does not inflate is logged and noted, yet init() still succeeds.
    setContent(inflate(*file).value_or(Bytes()));
    if (m_bytes.empty()) {
        logLine("[BinaryReadUtil] warning: file length zero! file:%s", Files::fullPath(path).c_str());
        Files::noteMissing(path);
    }
    return true;
}

void BinaryReadUtil::setContent(Bytes content)
{
    m_content = std::move(content);
    // The view is taken after the move, since it has to point into m_content.
    m_bytes = m_content;
    m_position = 0;
}

void BinaryReadUtil::close()
{
    release();
}

bool BinaryReadUtil::readUtf(std::string& out)
{
    const auto text = readText();
    // On failure `out` keeps what it had.
    if (text)
        out += *text;
    return text.has_value();
}

std::string BinaryReadUtil::readUtf()
{
    return std::string(readText().value_or(""));
}
