#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

class FacebookButton;

/// The title screen.
class MainMenu : public Sprite {
public:
    static inline Ref<MainMenu> menu;

    /// Puts a menu on the game root, unless there is one.
    static void newMenu();

    void wantQuit();
    void clear();

private:
    void build();
    void listenToTheStore();
    void addMainButtons();
    void addSocialButton();
    void addPartnerButton(double top);
    void play();

    FacebookButton* logInLogOutButton = nullptr;
};

} // namespace quimbo
