// What the prop dialogs share: the dimmed backdrop pinned over the window and
// the panel that grows into it.
#pragma once

#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "shell/DesignGlobals.h"

namespace props {

// A backdrop that swallows every touch, black at opacity `from`, dimming to 150.
inline MINIGAMEUI::MiniGamePopLayer* backdrop(std::uint8_t from, float seconds) {
    MINIGAMEUI::MiniGamePopLayer* b = MINIGAMEUI::MiniGamePopLayer::create();
    b->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(b, kMiniGameSizeDevice);
    b->setColor({0, 0, 0});
    b->setOpacity(from);
    b->runAction(engine::fadeTo(seconds, 150));
    return b;
}

// A panel of the shared folder at the design centre, growing from 0.3 to full size.
inline engine::Sprite* panel(MINIGAMEUI::MiniGamePopLayer* backdrop, const char* picture) {
    engine::Sprite* p = MiniGameUtil::commonSprite(picture);
    p->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    p->setScale(0.3f);
    p->runAction(engine::scaleTo(0.3f, 1));
    backdrop->addChild(p);
    return p;
}

}  // namespace props
