/*
 * Says that the lives are full, or shows a clock driven by the recharger's signal, which also
 * closes the window when the period runs out.
 */
#include "external/lives/TimeToRechargeWindow.h"

#include "core/Game.h"
#include "external/lives/LiveRecharger.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {
using namespace std::chrono;

// The heart moves to the left quarter to make room for the clock.
TimeToRechargeWindow::TimeToRechargeWindow(bool fullLives)
    : LivesWindow(fullLives ? "fullLifes" : "regenDesc", fullLives ? 0.5 : 0.25) {
    if (!fullLives) addClock();
    addOkButton();
}

void TimeToRechargeWindow::destroyAll() {
    // Goes over a copy, since closing a window changes the list of children.
    for (const auto& child : Children(Game::game->children()))
        if (auto* window = dynamic_cast<TimeToRechargeWindow*>(child.get())) window->destroy();
}

void TimeToRechargeWindow::addClock() {
    BorderFont& clock = addText(*this, "00:00", {.fontSize = 42});
    clock.fitWidth(0.6 * box_.width).centreOn(box_.at({0.75, 0.5}));
    Game::liveRecharger->rechargeTimeSignal.add(*this,
                                                [this, &clock](milliseconds left) { showTime(clock, left); });
}

void TimeToRechargeWindow::showTime(BorderFont& clock, milliseconds left) {
    // The cast drops fractions: 125400 ms show as 02:05, and anything under a second counts as 0
    // and closes the window.
    const seconds whole = duration_cast<seconds>(left);
    const auto shown = std::max(whole, 0s).count();
    clock.changeTexture(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
    if (whole == 0s) destroy();
}

} // namespace quimbo
