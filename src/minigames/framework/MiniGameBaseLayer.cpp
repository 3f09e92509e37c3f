// The keys of every mini-game screen.
#include "minigames/framework/MiniGameBaseLayer.h"

#include "shell/JavaBridge.h"

bool MiniGameBaseLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void MiniGameBaseLayer::keyBackClicked() { showExitConfirmDlgJNI(); }
