/*
 * Reads the row of one stage. Some columns feed the fields that describe the stage, and the rest
 * go into kept. The columns of the two kinds are mixed in the row, so values that nothing else
 * needs must still be read to reach the next ones. The two helpers turn texts of pieces parted by
 * semicolons into number groups and leave out pieces of the wrong length.
 */
#include "gamedata/records/stage/StageInfoData.h"

#include "gamedata/tables/RowFields.h"
#include "services/io/BinaryReadUtil.h"
#include "services/util/StringUtil.h"

#include <algorithm>

namespace {

// Keeps the pieces that hold exactly N numbers, so the result can be shorter than the input and
// its indexes need not match.
template <std::size_t N>
std::vector<std::array<int, N>> tuples(const std::vector<std::string>& pieces)
{
    std::vector<std::array<int, N>> result;
    for (const std::string& piece : pieces) {
        const std::vector<int> numbers = row::ints(piece);
        if (numbers.size() == N)
            std::copy_n(numbers.begin(), N, result.emplace_back().begin());
    }
    return result;
}

// The first piece is a plain pair and the later ones are a rate with two numbers. The place
// decides which form is expected, so a malformed first piece is skipped and the second does not
// take over its role.
void keepRatedPairs(StageInfoData::Kept& kept, std::string_view text)
{
    const std::vector<std::string> pieces = row::pieces(text, ';');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<int> numbers = row::ints(pieces[i]);
        if (i == 0 && numbers.size() == 2)
            kept.leadingPair = {numbers[0], numbers[1]};
        else if (i > 0 && numbers.size() == 3)
            kept.ratedPairs.push_back({row::fraction(row::floats(pieces[i])[0]), numbers[1], numbers[2]});
    }
}

} // namespace

void StageInfoData::load(BinaryReadUtil* reader, int)
{
    // The row splits the eight numbers: three stand before the rate columns and five after them.
    constexpr std::size_t kNumbersBeforeRates = 3;

    subStageId = reader->readByte();
    kept.title = reader->readUtf();
    kept.subtitle = reader->readUtf();
    kept.bytes[0] = reader->readByte();
    scriptName = reader->readUtf();
    mapGroupId = reader->readShort();
    endlessLoopIndex = reader->readInt();
    kept.pairs = tuples<2>(row::pieces(reader->readUtf(), ';'));
    keepRatedPairs(kept, reader->readUtf());
    for (std::size_t i = 0; i < kNumbersBeforeRates; ++i)
        kept.numbers[i] = reader->readInt();
    kept.fractions = row::fourFractions(reader->readUtf());

    std::vector<float> levelRates = StringUtil::toFloats(row::pieces(reader->readUtf(), ';'));
    // Pads a short list with zeros, so that both indexes below exist.
    levelRates.resize(2);
    levelRate = row::fraction(levelRates[0]);
    kept.secondLevelRate = row::fraction(levelRates[1]);

    for (std::size_t i = kNumbersBeforeRates; i < kept.numbers.size(); ++i)
        kept.numbers[i] = reader->readInt();
    kept.bytes[1] = reader->readByte();
    for (short& value : kept.shorts)
        value = reader->readShort();
    kept.isFirstShortNegative = kept.shorts[0] < 0;
    const std::vector<std::string> quads = row::pieces(reader->readUtf(), ';');
    // Counts the pieces before tuples drops malformed ones: "1,2,3,4;5" gives a count of 2 but one
    // quad.
    kept.quadPieceCount = int(quads.size());
    kept.quads = tuples<4>(quads);
    kept.bytes[2] = reader->readByte();
    kept.isLastByteSet = kept.bytes[2] >= 0;

    stageIntro = reader->readUtf();
    lootEndFile = reader->readUtf();
    bossPreview = row::floatFields(reader->readUtf());
}
