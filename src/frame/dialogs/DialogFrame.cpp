#include "frame/dialogs/DialogFrame.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Audio.h"
#include "kit/PopLayer.h"
#include "kit/Utilities.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace dialog {

// The dim lives in the modal layer, pinned to the window's top edge at the fit
// scale: the design's width, and below the design's top edge as deep as the
// window is in design widths.
LayerColor* dimUnderTopEdge() {
    const Size win = Director::get()->getWinSize();
    const float W = kSizeDevice.width, H = kSizeDevice.height;
    const float deep = W * win.height / win.width;
    LayerColor* dim = LayerColor::create({0, 0, 0, 0}, W, deep);
    dim->setPosition(0, H - deep);
    dim->runAction(fadeTo(0.3f, 150));
    return dim;
}

Frame build(Node* owner, const char* panelPicture, Vec2 panelAt, Pop pop) {
    Frame f;
    f.modal = KXUI::KXPopLayer::create();
    f.modal->setIsSelfDismiss(false);
    KXUtilities::scaleLayerToMiddleTop(f.modal, kSizeDevice);
    f.dim = dimUnderTopEdge();
    f.modal->addChild(f.dim);
    f.panel = Sprite::create(panelPicture);
    if (f.panel) {
        f.panel->setPosition(panelAt);
        if (pop == Pop::Grow) {
            f.panel->setScale(0.3f);
            f.panel->runAction(scaleTo(0.2f, 1.0f));
        }
        f.modal->addChild(f.panel);
    }
    owner->addChild(f.modal);
    return f;
}

Vec2 topRightCorner(Node* panel, Node* item) {
    const Size p = panel->getContentSize(), i = item->getContentSize();
    return {p.width - i.width / 2, p.height - i.height / 2};
}

void playPress() { Audio::get()->playEffect("sub_button.wav", false); }

}  // namespace dialog
