// Screenshots of every spare widget at a phone's and a tablet's shape, kept in
// the test folder for a person to look at; the test checks that each widget
// stands inside the window.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/MenuItemSprite.h"
#include "kit/PopLayer.h"
#include "kit/spare/KXScrollView.h"
#include "kit/spare/KXShopView.h"
#include "kit/spare/MessageSprite.h"
#include "kit/spare/PopupSprite.h"
#include "kit/spare/PourOutSprite.h"
#include "kit/spare/RotateSprite.h"
#include "kit/spare/ShakeSprite.h"
#include "spare_stage.h"

using namespace engine;
using sparetest::SpareStage;

namespace {

// Builds each spare widget through a small factory, lets it run for a moment at two window shapes,
// checks its left and right edges and saves a screenshot. Cells supplies made-up cups to the two
// widgets that ask for data, the grid and the board. A stage must be started before a factory
// runs, because the factories read the window size or add to the scene. Every pass starts a new
// stage, so each widget is built anew for its shape.
class Cells : public KXScrollViewDelegate, public PopupSpriteDataSource {
public:
    // Nine cells at three a row make three rows, 300 points wide and 270 high by the cell size
    // below, gaps not counted.
    int numberOfCellInScrollView(KXScrollView*) override { return 9; }
    int numberOfCellInARow(KXScrollView*) override { return 3; }
    Size sizeOfCellInScrollView(KXScrollView*) override { return {100, 90}; }
    MenuItem* itemInScrollViewAtIndex(KXScrollView*, int i) override {
        // The four cup pictures repeat: cell 3 gets ui_cup4 and cell 4 starts again at ui_cup1.
        const std::string n = "ui_cup" + std::to_string(i % 4 + 1);
        return MenuItemImage::create(n + ".png", n + "_1.png");
    }
    void scrollViewDidClose() override {}
    int numberOfCups(PopupSprite*) override { return 6; }
    // A page has more places than there are cups, so all six share the first one.
    int numberOfCupsInPage(PopupSprite*) override { return 9; }
    std::string cupImageName(PopupSprite*, int selected, int i) override {
        return "ui_cup" + std::to_string(i % 4 + 1) + (selected ? "_1.png" : ".png");
    }
    void configureCupItem(PopupSprite*, MenuItem*, int) override {}
    void didSelectCup(PopupSprite*, int) override {}
    void didClickCupButton(PopupSprite*, int) override {}
};

class SpareShots2 : public SpareStage {
protected:
    // Reads the window size at the call, so it gives the middle of the stage now running and must
    // not be called before one is started.
    static Vec2 centre() {
        const Size w = Director::get()->getWinSize();
        return {w.width * 0.5f, w.height * 0.5f};
    }
};

TEST_F(SpareShots2, EveryWidgetAtBothShapes) {
    Cells cells;
    // Functions and not ready widgets, since each is called once per shape on a stage of its own.
    // They hold cells by reference, so it has to outlive the loop.
    const std::vector<std::pair<const char*, std::function<Node*(Scene*)>>> widgets = {
        {"grid", [&](Scene*) -> Node* { return KXScrollView::showPopupScrollViewWithDelegate(&cells); }},
        {"shop",
         [&](Scene* s) -> Node* {
             auto* b = KXShopView::spriteWithFileName("ui_jq_box.png");
             b->setPosition(centre());
             s->addChild(b);
             return b;
         }},
        {"pour",
         [&](Scene* s) -> Node* {
             auto* b = WVPourOutAccelerateSprite::spriteWithFileName("zzgc_gj_bottle.png");
             b->setPosition(centre());
             b->setPourOutAngleRange(30, 0, 90);
             s->addChild(b);
             b->startAccelerateTipAction();
             return b;
         }},
        {"shake",
         [&](Scene* s) -> Node* {
             auto* r = WVShakeAccelerateSprite::spriteWithFileName("zzgc_gj_rattle.png");
             r->setPosition(centre());
             s->addChild(r);
             r->startAccelerateTipAction();
             return r;
         }},
        {"message",
         [&](Scene* s) -> Node* {
             auto* m = WVMessageSprite::spriteWithImageAndText("ui_msg_bubble.png", "Bath time!");
             m->setPosition(centre());
             s->addChild(m);
             return m;
         }},
        {"dial",
         [&](Scene* s) -> Node* {
             auto* d = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
                 "wbl_dial.png", "wbl_knob.png", "wbl_mark.png", 120);
             d->setPosition(centre());
             d->getKnob()->setRotation(40);
             s->addChild(d);
             return d;
         }},
        {"board",
         [&](Scene* s) -> Node* {
             auto* b = PopupSprite::spriteWithFile("ui_cup_board.png", 2);
             b->setDataSource(&cells);
             b->setPosition(centre());
             s->addChild(b);
             return b;
         }},
    };
    for (auto size : {std::pair{480, 800}, std::pair{768, 1024}}) {
        for (auto& [name, make] : widgets) {
            offscreen::Options o;
            o.width = size.first;
            o.height = size.second;
            Scene* scene = stage(o);
            Node* widget = make(scene);
            // A missing widget ends the whole test here, while one that crosses an edge is
            // reported and the rest still get their screenshots.
            ASSERT_NE(widget, nullptr) << name;
            // 45 frames are 0.75 s, time for opening movements and hints to run before the box is
            // measured.
            h().step(45);
            const Rect box = h().boxOf(widget);
            const Size win = h().windowSize();
            EXPECT_GE(box.minX(), -1) << name;
            EXPECT_LE(box.maxX(), win.width + 1) << name;
            // The shape becomes part of the file name, as in spare_grid_480x800.png, so the second
            // round does not overwrite the first.
            keepShot(name);
        }
    }
}

}  // namespace
