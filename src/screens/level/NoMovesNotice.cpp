/*
 * Builds the whole window in the constructor: a dimmed ground, the box, the message and a button.
 * One touch handler on their common parent serves both box and button and reports acceptance
 * through the callback.
 */
#include "screens/level/NoMovesNotice.h"

#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/Runtime.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/BorderFont.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {

NoMovesNotice::NoMovesNotice(const std::function<void()>& accept) {
    WindowFit fit;
    addDim(*this);
    auto& content = add<Sprite>();
    const Rect box = addInfoBox(content);
    // The box's picture is the last child only at this point; adding anything to the content
    // before this line would pick the wrong one.
    const DisplayObject& pausa = *content.children().back();

    BorderFont& shuffleText = addText(content, LyricsManager::text("noMoreMoves"),
                                      {.fontSize = 40, .fontColor = colour::lime, .borderSize = 1.5});
    shuffleText.fitWidth(box.width);
    shuffleText.moveTo(box.x, box.y + shuffleText.height() / 2);

    Image& resumeButton = addImage(content, "butt_play_continue_OFF");
    resumeButton.fitWidth(0.2 * stage().width)
        .place(anchor::top, {box.centre().x, shuffleText.y + 1.1 * shuffleText.height()});

    // The callback is copied because the parameter may be gone when a touch comes. The two
    // pictures are held by reference, as they live in the content.
    content.onTouch.add(*this, [&pausa, &resumeButton, accept](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) resumeButton.setTexture("butt_play_continue_ON");
        if (touch.phase != TouchPhase::Ended) return;
        playEffect(SoundEnum::CLICK);
        resumeButton.setTexture("butt_play_continue_OFF");
        // On a wide stage the button hangs over the window's edge.
        if (Game::ifIn(touch.position, pausa) || Game::ifIn(touch.position, resumeButton)) accept();
    });
    fit.place(*this);
}

} // namespace quimbo
