/*
 * Reads one enemy bullet kind in column order, leaving the fields shared with the player's shots
 * to the ProjectileData helpers where both tables store them alike.
 */
#include "gamedata/records/enemy/BulletData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

void BulletData::load(BinaryReadUtil* reader, int)
{
    bulletDataId = reader->readInt();
    readAnimation(reader, "bullet/");
    hp = reader->readInt();
    readAnimationChoice(reader);
    shootType = Pattern(reader->readShort());
    speed = reader->readFloat();
    speedStep = reader->readFloat();
    const float accelSeconds = reader->readFloat();
    // This table gives the start in seconds, the player's in frames, so it is read here and not in
    // readAcceleration. Negative means none and is kept as -1; 0 still counts as a start.
    hasAccelStart = accelSeconds >= 0;
    accelStart = hasAccelStart ? row::truncatedFrames(accelSeconds) : -1;
    readAcceleration(reader);
    turnSprite = reader->readBool();
    aimOncePerVolley = reader->readBool();
    setOffsets(reader->readUtf());
    shootParamsText = reader->readUtf();
    shootParams = row::ints(shootParamsText);
    shootParamFloats = row::floats(shootParamsText);
    hitBlastType = reader->readByte();
    destroyBlastType = reader->readByte();
    destroyBlastSound = reader->readByte() == 1;
    parseDirHold(reader->readUtf());
    bounceCount = reader->readShort();
    spawnAtTarget = reader->readBool();
    followFrames = reader->readInt();
}

void BulletData::parseDirHold(std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ',');
    // Five values or no hold at all: 0,90,30,1,2 holds angle 90 for 30 frames with animation 2
    // played in mode Once, while a first value other than 0 sets the aiming flag.
    hasDirHold = pieces.size() == 5;
    if (!hasDirHold)
        return;
    dirHoldFlag = StringUtil::toInt(pieces[0]) != 0;
    dirHoldAngle = StringUtil::toFloat(pieces[1]);
    dirHoldFrames = StringUtil::toInt(pieces[2]);
    dirHoldAnimMode = AnimMode(static_cast<signed char>(StringUtil::toInt(pieces[3])));
    dirHoldAnimId = short(StringUtil::toInt(pieces[4]));
}
