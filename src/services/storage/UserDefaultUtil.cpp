/*
 * Stores every value as encoded text: the savers all end in encryptData(), and the typed loaders
 * all start from loadData(). The type is not stored, so a loader parses whatever text the key
 * holds. Keys go to the settings as they are; only values are encoded.
 */
#include "services/storage/UserDefaultUtil.h"

#include "engine/io/Settings.h"
#include "services/storage/ZtBase64.h"
#include "services/util/StringUtil.h"

#include <utility>

using namespace engine;

namespace {

UserDefaultUtil* instance = nullptr;

} // namespace

UserDefaultUtil* UserDefaultUtil::getInstance()
{
    if (!instance)
        instance = new UserDefaultUtil;
    return instance;
}

void UserDefaultUtil::destoryInstance()
{
    // The pointer is cleared before the release, so a getInstance() call from then on makes a new
    // object instead of returning the old one.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

void UserDefaultUtil::saveData(std::string_view key, long long value)
{
    encryptData(key, std::to_string(value));
}

void UserDefaultUtil::saveData(std::string_view key, double value)
{
    // A float arrives here widened to double, so 0.1f comes in as about 0.100000001.
    encryptData(key, StringUtil::shortestText(value));
}

void UserDefaultUtil::encryptData(std::string_view key, std::string_view text)
{
    Settings::setString(key, ztlib::ZtBase64::getInstance()->base64Encode(text));
    Settings::flush();
}

std::string UserDefaultUtil::loadData(std::string_view key) const
{
    return ztlib::ZtBase64::getInstance()->base64Decode(Settings::getString(key));
}

int UserDefaultUtil::loadIntData(std::string_view key) const
{
    return StringUtil::toInt(loadData(key));
}

long long UserDefaultUtil::loadLongData(std::string_view key) const
{
    return StringUtil::toLong(loadData(key));
}

float UserDefaultUtil::loadFloatData(std::string_view key) const
{
    return StringUtil::toFloat(loadData(key));
}

double UserDefaultUtil::loadDoubleData(std::string_view key) const
{
    return StringUtil::toDouble(loadData(key));
}
