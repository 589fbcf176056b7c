/*
 * Turns the texts of enemy and boss rows into gun records. An enemy's gun has one text for its
 * place and one for its run; a boss's gun packs both into one, the place first and a run in each
 * further piece. Both kinds go through readPosition and GunRun::parse.
 */
#include "gamedata/records/enemy/AttackPointData.h"

#include "gamedata/tables/RowFields.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

namespace {

void readPosition(std::string_view text, float scale, int& x, int& y)
{
    // Fewer than two numbers leave x and y as they were.
    const std::vector<int> position = row::ints(text);
    if (position.size() < 2)
        return;
    x = row::rounded(position[0] * scale);
    y = row::rounded(position[1] * scale);
}

} // namespace

void GunRun::parse(std::string_view text)
{
    const std::vector<std::string> values = row::pieces(text, ',');
    // Four values are enough, the attack share being optional: 1.5,12,3,0.2 waits 1.5 seconds,
    // then fires 3 volleys of bullet 12, 0.2 seconds apart.
    if (values.size() <= PARAM_INDEX_BULLET_INTERVAL)
        return;
    shootInterval = StringUtil::toFloat(values[PARAM_INDEX_SHOOT_INTERVAL]);
    bulletId = StringUtil::toInt(values[PARAM_INDEX_BULLET_ID]);
    bulletNum = StringUtil::toInt(values[PARAM_INDEX_BULLET_NUM]);
    bulletInterval = StringUtil::toFloat(values[PARAM_INDEX_BULLET_INTERVAL]);
    if (values.size() > PARAM_INDEX_ATTACK)
        attackRate = row::fraction(StringUtil::toFloat(values[PARAM_INDEX_ATTACK]));
}

bool EnemyAttackPointData::init(std::string_view position, std::string_view parameters, float scale)
{
    readPosition(position, scale, posX, posY);
    parse(parameters);
    return true;
}

bool BossAttackPointData::init(std::string_view text, float scale)
{
    const std::vector<std::string> pieces = row::pieces(text, ';');
    valid = pieces.size() >= 2;
    if (!valid)
        return true;
    readPosition(pieces[0], scale, posX, posY);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        runs.emplace_back().parse(pieces[i]);
    // Equal weights, one for each run, so getBulletIndex favours none.
    weights.assign(runs.size(), 1);
    return true;
}

int BossAttackPointData::getBulletIndex() const
{
    return weights.empty() ? -1 : XTool::getRndIndexInPercents(weights);
}

bool BossAttackActionData::init(std::string_view text)
{
    const std::vector<int> numbers = row::ints(text);
    if (numbers.size() < 2)
        return true;
    moveWhileAttacking = numbers[0] == 1;
    attackAnim = numbers[1];
    // For example, 1,3,0,2 moves while attacking, plays group 3 and fires guns 0 and 2.
    attackPointIds.assign(numbers.begin() + 2, numbers.end());
    return true;
}
