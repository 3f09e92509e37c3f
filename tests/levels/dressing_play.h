// A finger for the dressing level and the show screen: it opens a category,
// drags a thumbnail so that its centre lands on a spot of the mother or a twin,
// and finds the screens' parts by picture and by class, on any fixture that
// offers the harness as h().
#pragma once

#include <string>

#include "GameTest.h"
#include "care_play.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Store.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/Screens.h"
#include "levels/dressing/ORB_NewDressedScene.h"
#include "levels/show/ORB_DisplayScene.h"
#include "shell/StoredKeys.h"

namespace dresstest {

using namespace engine;
using dressing::Slot;

using caretest::onStage;

inline const char* kButtons[] = {"ui_an_11.png", "ui_an_1.png", "ui_an_3.png",
                                 "ui_an_5.png",  "ui_an_7.png", "ui_an_9.png"};

inline std::string pictureOf(const Node* n) {
    NodeInfo info;
    n->inspect(info);
    return info.picture;
}

template <class Base>
class DressingPlay : public Base {
public:
    void openLevel() {
        Director::get()->replaceScene(screens::level(6));
        this->h().step(2);
        level = onStage<ORB_NewDressedScene>();
        ASSERT_NE(level, nullptr);
    }
    void setGems(int gems) {
        Store::get()->setInt(keys::kMyGems, gems);
        Store::get()->flush();
    }
    // Taps a category's button and lets its bar slide in.
    void openCategory(int c) {
        ASSERT_TRUE(this->h().tapPicture(kButtons[c - 1])) << c;
        this->h().step(20);
    }
    Vec2 window(const Node* n, Vec2 local) const { return n->convertToWorldSpace(local); }
    // A point given in fractions of a figure's picture, in window points.
    Vec2 spot(const Node* figure, float fx, float fy) const {
        const Size s = figure->getContentSize();
        return window(figure, {fx * s.width, fy * s.height});
    }
    // Drags thumbnail i of category c so that its centre ends on the spot, and
    // rests there for hold seconds before letting go.
    void dragOnto(int c, int i, Vec2 to) {
        WVTouchableSprite* thumb = level->item(c, i);
        const Vec2 from = this->h().centerOf(thumb);
        this->h().down(0, from);
        this->h().step();
        for (int k = 1; k <= 8; ++k) {
            this->h().move(0, from + (to - from) * (float(k) / 8));
            this->h().step();
        }
        this->h().step(int(hold * 60 + 0.5f));
        this->h().up(0, to);
        this->h().step(16);
    }
    Vec2 motherSpot(float fx, float fy) const { return spot(level->getMotherBody(), fx, fy); }
    Vec2 girlSpot(float fx, float fy) const { return spot(level->getGirlFigure(), fx, fy); }
    Vec2 boySpot(float fx, float fy) const { return spot(level->getBoyFigure(), fx, fy); }
    std::string worn(Slot slot) const {
        Sprite* s = level->worn(slot);
        return s && s->getParent() ? pictureOf(s) : "";
    }
    // Wears piece i of the category on the spot that the category names.
    void wear(int c, int i, Vec2 at) {
        openCategory(c);
        dragOnto(c, i, at);
    }

    ORB_NewDressedScene* level = nullptr;
    float hold = 0;  // seconds a finger rests on a drag's last point
};

using DressingTest = DressingPlay<offscreen::GameTest>;

}  // namespace dresstest
