#include "screens/level/NoMovesNotice.h"

#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/Runtime.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/BorderFont.h"
#include "widgets/WindowKit.h"

namespace quimbo {

NoMovesNotice::NoMovesNotice(const std::function<void()>& accept) {
    addDim(*this);
    auto& content = add<Sprite>();
    const Rect box = addInfoBox(content);
    const DisplayObject& window = *content.children().back();

    BorderFont& text = addText(content, LyricsManager::text("noMoreMoves"),
                               {.fontSize = 40, .fontColor = colour::lime, .borderSize = 1.5});
    text.fitWidth(box.width);
    text.moveTo(box.x, box.y + text.height() / 2);

    Image& button = addImage(content, "butt_play_continue_OFF");
    button.fitWidth(0.2 * stage().width).place(anchor::top, {box.centre().x, text.y + 1.1 * text.height()});

    content.onTouch.add(*this, [&window, &button, accept](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) button.setTexture("butt_play_continue_ON");
        if (touch.phase != TouchPhase::Ended) return;
        playEffect(SoundEnum::CLICK);
        button.setTexture("butt_play_continue_OFF");
        // On a wide stage the button hangs over the window's edge.
        if (Game::ifIn(touch.position, window) || Game::ifIn(touch.position, button)) accept();
    });
}

} // namespace quimbo
