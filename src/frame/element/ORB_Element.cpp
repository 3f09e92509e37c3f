/*
 * Makes an autoreleased sprite from a picture file and fades it with a repeating timer that ends
 * by taking the sprite off its parent.
 */
#include "frame/element/ORB_Element.h"

#include "engine/render/Texture2D.h"

namespace {
constexpr const char* kFade = "fade";
}

ORB_Element* ORB_Element::spriteWithFileName(const char* file) {
    auto* element = new ORB_Element();
    if (!file || !element->initWithFile(file)) {
        delete element;
        return nullptr;
    }
    element->autorelease();
    return element;
}

void ORB_Element::startFadeout() {
    schedule([this](float) { reduceOpacity(); }, kFade, 0.01f);
}

void ORB_Element::pauseFadeout() { unschedule(kFade); }

void ORB_Element::reduceOpacity() {
    // From 255, the 255th call reaches 0 and the 256th removes the piece.
    if (getOpacity() > 0) {
        setOpacity(getOpacity() - 1);
        return;
    }
    unschedule(kFade);
    removeFromParentAndCleanup(true);
}
