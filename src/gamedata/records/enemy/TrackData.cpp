/*
 * Reads the curves that enemies fly and the groups that string them into a path. In a group text,
 * 2,0;5,0.01,1 flies track 5 twice in form 0, at 0.01 of the curve per frame, with a wait of 1
 * second.
 */
#include "gamedata/records/enemy/TrackData.h"

#include "gamedata/tables/RowFields.h"
#include "services/Common.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

void TrackData::load(BinaryReadUtil* reader, int)
{
    trackId = reader->readInt();
    trackType = reader->readByte();
    const std::vector<std::string> pieces = row::pieces(reader->readUtf(), ';');
    if (pieces.size() != points.size())
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<float> point = row::floats(pieces[i]);
        // A malformed point stays at 0, 0, and the others keep their places in the curve.
        if (point.size() == 2)
            points[i] = {point[0] * Common::getWidthScale(), XTool::toViewY(point[1])};
    }
}

bool TrackGroup::init(std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ';');
    if (pieces.empty())
        return true;

    // A head of another length leaves repeat and form at 0, but the legs are still read.
    const std::vector<int> head = row::intFields(pieces[0]);
    if (head.size() == 2) {
        repeat = head[0];
        form = static_cast<signed char>(head[1]);
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::vector<std::string> leg = row::fields(pieces[i], ',');
        if (leg.size() >= 3)
            legs.push_back(
                {StringUtil::toInt(leg[0]), StringUtil::toFloat(leg[1]), StringUtil::toFloat(leg[2])});
    }
    return true;
}
