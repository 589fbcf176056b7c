/*
 * Loads the tables of a tutorial: its steps, the tips for locked features and the triggers.
 * NGuide::load empties its containers and reads the four files in turn, with one record made and
 * loaded for each row of the three tables it keeps. Steps are grouped by guide id and tips are
 * found by feature id. The small readers at the top leave a field at its default when its text has
 * too few items.
 */
#include "gamedata/spare/NGuide.h"

#include "services/Common.h"
#include "services/io/BinaryReadUtil.h"
#include "services/io/TableFile.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

namespace {

// The items of a comma-separated text; none unless there are at least `count`.
std::vector<std::string> readItems(BinaryReadUtil* reader, std::size_t count)
{
    std::vector<std::string> items = XTool::split(reader->readUtf(), ",");
    if (items.size() < count)
        items.clear();
    return items;
}

// A text with fewer than two items leaves the size as it was, which lets the defaults from reset
// stand.
void readSize(BinaryReadUtil* reader, engine::Size& size)
{
    if (const std::vector numbers = StringUtil::toFloats(readItems(reader, 2)); !numbers.empty())
        size = {numbers[0], numbers[1]};
}

// Creates and loads one record per row, then passes it to keep, which decides where it is stored.
template <class Row, class Keep>
void readRows(const char* path, Keep keep)
{
    readTableFile(path, [&](BinaryReadUtil* reader, int version) {
        Row* row = Row::create();
        row->load(reader, version);
        keep(row);
    });
}

} // namespace

// Also run by the constructor, so a step has the full view as its second size and touch area
// before load reads anything.
void NGuideStep::reset()
{
    row = {};
    row.secondSize = Common::viewSize();
    touchRect = {{}, Common::viewSize()};
    highlightRect = {};
    featureText.clear();
    featureNames.clear();
}

void NGuideStep::load(BinaryReadUtil* reader, int)
{
    row.guideId = reader->readByte();
    row.stepNumber = reader->readByte();
    if (const std::vector integers = StringUtil::toInts(readItems(reader, 3)); !integers.empty())
        row.integers = {integers[0], integers[1], integers[2]};
    readSize(reader, row.size);
    readSize(reader, row.secondSize);
    row.note = reader->readUtf();
    if (const std::vector items = readItems(reader, 3); !items.empty()) {
        row.position = {StringUtil::toFloat(items[0]), StringUtil::toFloat(items[1])};
        row.positionValue = StringUtil::toInt(items[2]);
    }

    // The iterator runs on through the rest of the method: three values come before the arrow,
    // four after it, and the eighth between the two texts. A read added or moved here must keep
    // that count within the array's eight places.
    auto value = row.values.begin();
    *value++ = reader->readByte();
    *value++ = reader->readByte();
    *value++ = reader->readShort();
    if (const std::vector arrow = StringUtil::toFloats(readItems(reader, 3)); !arrow.empty())
        row.arrow = {arrow[0], arrow[1], arrow[2]};
    for (int i = 0; i < 4; ++i)
        *value++ = reader->readByte();
    row.dialogueId = reader->readShort();
    row.texts[0] = reader->readUtf();
    *value = reader->readByte();
    row.texts[1] = reader->readUtf();
}

// load does not fill featureText, so this must be called after the text has been set.
void NGuideStep::checkGuideBuildStr()
{
    featureNames = XTool::split(featureText, ",");
}

void NGuideBuildTip::load(BinaryReadUtil* reader, int)
{
    featureId = reader->readShort();
    text = reader->readUtf();
    // Reads inside braces run from left to right, so the values keep the order of the row.
    values = {reader->readInt(), reader->readInt(), reader->readByte()};
}

void NGuideTrigger::load(BinaryReadUtil* reader, int)
{
    values = {reader->readShort(), reader->readShort(), reader->readByte(), reader->readShort()};
}

void NGuide::load()
{
    m_steps.clear();
    m_tips.clear();
    m_triggers.clear();
    readRows<NGuideStep>("cfg/guideData_data.xd", [&](NGuideStep* step) {
        // The key is text, so the map sorts "10" before "2". Steps of one guide stay in the order
        // of the file, not sorted by stepNumber.
        m_steps[std::to_string(step->row.guideId)].push_back(step);
    });
    // The rows of this table are read through and dropped.
    readTableFile("cfg/guideData_order.xd", [](BinaryReadUtil* reader, int) {
        reader->readByte();
        reader->readByte();
        reader->readUtf();
    });
    // When two rows share a feature id, the later tip replaces the earlier one.
    readRows<NGuideBuildTip>("cfg/guideData_tips.xd",
                             [&](NGuideBuildTip* tip) { m_tips[tip->featureId] = tip; });
    readRows<NGuideTrigger>("cfg/guideData_trigger.xd",
                            [&](NGuideTrigger* trigger) { m_triggers.push_back(trigger); });
}

// A feature without a tip gets a general text saying that it is not open yet.
std::string NGuide::getBuildTips(int featureId) const
{
    const auto tip = m_tips.find(featureId);
    return tip == m_tips.end() ? "该功能尚未开启" : tip->second->text;
}
