/*
 * Reads the strengthening rates, prices and texts in column order.
 */
#include "gamedata/records/player/IntensifyData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"

void IntensifyData::load(BinaryReadUtil* reader, int)
{
    intensifyId = reader->readInt();
    for (std::vector<float>* rates : {&attackRates, &crystalRates, &energyRates, &magnetRates}) {
        *rates = row::floats(reader->readUtf());
        // A short list repeats its last rate and an empty one becomes all 1, so 1,1.5 ends as
        // 1,1.5,1.5,1.5.
        while (rates->size() < kLevelCount)
            rates->push_back(rates->empty() ? 1 : rates->back());
    }
    for (int& price : prices)
        price = reader->readInt();
    powerBarScale = reader->readFloat();
    bonusBarScale = reader->readFloat();
}

void IntensifyContent::load(BinaryReadUtil* reader, int)
{
    contentId = reader->readInt();
    for (std::string& text : levelTexts)
        text = reader->readUtf();
}
