#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

/// The help pages: a ring of pictures over everything else.
class Tutorial : public Sprite {
public:
    static inline Ref<Tutorial> tutorial;

    /// Opens page 1. The help pictures must be loaded; closing the pages unloads them.
    static void startTutorial();

    Tutorial();

    void makeWindow();
    void onClickPrevButton();
    void onClickNextButton();

private:
    void turnTo(int page);
    void close();

    int nr = 1;
    Image* page_ = nullptr;
};

} // namespace quimbo
