/*
 * Builds the limit box shared by both fit pages and turns its items into a limit: item
 * kGameLimitItem stands for the chosen game's limit, item kOlderGamesItem for the fixed limit of
 * older games.
 */
#include "app/presenters/SprayLimitChoice.h"

#include "config/LanguageTexts.h"
#include "sizing/AnimationFit.h"

namespace tavrix::app {

std::int64_t chosenLimit(std::int64_t gameLimit, bool olderGames) {
    return olderGames ? sizing::kSprayLimit : gameLimit;
}

LimitBoxState limitBoxState(std::int64_t gameLimit, bool olderGames, const config::IniFile& texts) {
    namespace lang = config::lang;
    // The game's item shows its limit in whole KB, rounded down: a limit of 262144 bytes reads as
    // 256.
    return {{config::languageText(texts, lang::kFitLimitGames, {std::to_string(gameLimit / 1024)}),
             config::languageText(texts, lang::kFitLimitEverywhere)},
            olderGames ? kOlderGamesItem : kGameLimitItem};
}

// Only the two known items give an answer, so any other index, such as -1 for no choice, gives
// nothing.
std::optional<bool> olderGamesItem(int index) {
    if (index != kGameLimitItem && index != kOlderGamesItem)
        return std::nullopt;
    return index == kOlderGamesItem;
}

} // namespace tavrix::app
