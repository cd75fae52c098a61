/*
 * Shows made-up adverts, one at a time, for whichever network asks. show() first puts an empty
 * sprite in the overlay as a placeholder, and after the delay open() puts a sheet in its place.
 * current_ refers to one and then the other, so a single test covers both the wait and the advert.
 * Nothing here clears it by hand: the guard relies on the Ref turning empty once its sprite is
 * gone.
 */
#include "device/local/AdvertCard.h"

#include "device/local/StandInSheet.h"
#include "engine/AssetManager.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace quimbo {
namespace {

struct HouseAdvert {
    const char* title;
    const char* slogan;
    std::array<const char*, 3> pictures;
};

constexpr std::array houseAdverts{
    HouseAdvert{"Jim's Jam",
                "Picked in the morning,\nin the jar by tea time.",
                {"truskawko", "big_jar_complete", "wisienka"}},
    HouseAdvert{
        "Five a day", "Three in a row is good.\nFive is better for you!", {"jablko", "banano", "grucha"}},
};

} // namespace

bool AdvertCard::show(const std::string& network, std::function<void()> onShown,
                      std::function<void()> onClosed) {
    if (current_) return false;
    // It waits in the overlay, so that whatever clears the sheets away also ends one that is on its way.
    current_ = &overlay().add<Sprite>();
    delayedCall(*current_, StandIn::answerSeconds,
                [this, network, onShown = std::move(onShown), onClosed = std::move(onClosed)] {
                    current_->dispose();
                    open(network, onClosed);
                    // Runs after open(), so the sheet is already up when the caller hears of it.
                    // Either callback may be empty.
                    if (onShown) onShown();
                });
    return true;
}

void AdvertCard::open(const std::string& network, const std::function<void()>& onClosed) {
    // Takes the adverts in turn: with two of them, counts 0, 1 and 2 pick the first, the second
    // and the first again.
    const HouseAdvert& advert = houseAdverts[shownCount_++ % houseAdverts.size()];
    const auto closed = [this, onClosed] {
        // Waits on the card's own owner_, because the sheet is on its way out at this point.
        if (onClosed) delayedCall(owner_, StandIn::answerSeconds, onClosed);
    };
    SheetContent content{.title = advert.title,
                         .paragraphs = {advert.slogan},
                         .notice = "A phone shows an advert from " + network + ".",
                         .buttons = {{"Close", closed}},
                         .onDismissed = closed};
    for (const char* picture : advert.pictures)
        content.pictures.push_back(assets().getTexture(picture));
    current_ = &StandInSheet::open(std::move(content));
}

} // namespace quimbo
