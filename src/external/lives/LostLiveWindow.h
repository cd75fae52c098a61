#pragma once

#include "external/lives/LivesWindow.h"

namespace quimbo {

/// Says that a lost level has cost a life. It only tells: the count is not its business.
class LostLiveWindow : public LivesWindow {
public:
    LostLiveWindow();
};

} // namespace quimbo
