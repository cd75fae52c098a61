#pragma once

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace quimbo {

struct SheetButton {
    enum class Look { Accept, Decline };

    std::string caption;
    std::function<void()> action; ///< Runs when the sheet has closed.
    Look look = Look::Accept;
};

struct SheetContent {
    std::string title;
    std::vector<Texture> pictures; ///< A row under the title.
    std::vector<std::string> paragraphs;
    std::string notice; ///< Follows "This is a local stand-in." at the foot: "No money is charged."
    std::vector<SheetButton> buttons;

    /// Runs instead of a button's action when the sheet is disposed of from outside, which also happens
    /// at the end of the run: answer later from here, and touch nothing on the stage.
    std::function<void()> onDismissed;
};

/// The window in which a stand-in shows what the real service would show. It lies above the game, takes
/// all touches, and closes at any of its buttons. Keep a `Ref` to know whether it is still open.
class StandInSheet : public Sprite {
public:
    static StandInSheet& open(SheetContent content);

    explicit StandInSheet(SheetContent content);

    /// Closes it without telling anybody.
    void close();

    /// Lays it out anew.
    void setContent(SheetContent content);

    /// A tap beside the window.
    Signal<> onTapOutside;

protected:
    void endTies() override;

private:
    void choose(const std::function<void()>& action);

    std::function<void()> onDismissed_;
};

} // namespace quimbo
