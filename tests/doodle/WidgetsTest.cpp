// The doodle's small pieces on their own: the sticker's outline and shadow, the
// plus button's touch end, the pop-up's show and hide, the grid layout and the
// resource tables.
#include <cmath>

#include "DoodleFixture.h"
#include "doodle/DrawListLayers.h"
#include "doodle/DrawPenTypeSegmentedControl.h"
#include "doodle/DrawTopBar.h"
#include "doodle/QMPopLayer.h"
#include "doodle/QMSticker.h"
#include "doodle/ResourcesLoader.h"
#include "engine/text/Label.h"

using namespace doodletest;
using namespace ZembraDraw;

namespace {

using WidgetsTest = StageTest;

// Records which of its members a widget called.
struct Listener : Object {
    std::vector<std::string> calls;
    void first(Object*) { calls.push_back("first"); }
    void second(Object*) { calls.push_back("second"); }
};

TEST_F(WidgetsTest, AStickerOutlinesAndShadowsItsSprite) {
    Sprite* plate = Sprite::create();
    plate->setContentSize({100, 30});
    QMSticker* sticker = QMSticker::create(plate, 3, {0.42f, 0.15f, 0.04f, 1}, {3, -3}, {0, 0, 0, 0.2f});
    ASSERT_NE(sticker->getBorderRenderTexture(), nullptr);
    // The border goes on both sides: 100 + 2 * 3 = 106 and 30 + 2 * 3 = 36.
    EXPECT_EQ(sticker->getBorderRenderTexture()->getContentSize(), (Size{106, 36}));
    EXPECT_EQ(sticker->getShadowRenderTexture()->getContentSize(), (Size{106, 36}));
    // The shadow offset widens the sticker by its size whatever its sign: 106 + 3 = 109 and 36 + 3
    // = 39.
    EXPECT_EQ(sticker->getContentSize(), (Size{109, 39}));
    // The shadow sits at the outline's centre plus the offset: 53 + 3 = 56 and 21 - 3 = 18. The
    // outline itself is raised to 21 to leave room for the shadow below it.
    EXPECT_EQ(sticker->getShadowRenderTexture()->getPosition(), (Vec2{56, 18}));
    EXPECT_EQ(sticker->getBorderRenderTexture()->getPosition(), (Vec2{53, 21}));
    EXPECT_EQ(plate->getPosition(), (Vec2{53, 21}));

    // Kept only to compare addresses. After setSprite rebuilds the texture this pointer must not
    // be dereferenced.
    RenderTexture* border = sticker->getBorderRenderTexture();
    sticker->setBorderColor({0.42f, 0.15f, 0.04f, 1});
    EXPECT_EQ(sticker->getBorderRenderTexture(), border) << "the same colour does not rebuild";
    sticker->setSprite(plate);
    EXPECT_NE(sticker->getBorderRenderTexture(), border) << "the same sprite does";

    // The fraction of the offset is dropped: 106 + 2 = 108, where rounding 2.7 up would give 109.
    sticker->setShadowOffset({2.7f, 0});
    EXPECT_EQ(sticker->getContentSize(), (Size{108, 36}));
    // With neither a border nor an offset there is nothing to render, so both textures go and the
    // sticker shrinks back to the plate's own 100 by 30, with the plate at its middle.
    sticker->setBorderWidth(0);
    sticker->setShadowOffset({0, 0});
    EXPECT_EQ(sticker->getBorderRenderTexture(), nullptr);
    EXPECT_EQ(sticker->getShadowRenderTexture(), nullptr);
    EXPECT_EQ(sticker->getContentSize(), (Size{100, 30}));
    EXPECT_EQ(plate->getPosition(), (Vec2{50, 15}));
}

TEST_F(WidgetsTest, AStickersOutlineIsTheLabelsShapeInTheBorderColour) {
    Label* label = Label::create("O", "ChalkboardSE-Bold", 40);
    QMSticker* sticker = QMSticker::create(label, 3, {0.42f, 0.15f, 0.04f, 1}, {0, 0}, {0, 0, 0, 0});
    TexturePixels px(sticker->getBorderRenderTexture());
    Size size = sticker->getBorderRenderTexture()->getContentSize();
    int brown = 0, clear = 0;
    // Samples lie half a point apart, so the 100 samples asked for below amount to about 25 square
    // points of each kind.
    for (float x = 0; x < size.width; x += 0.5f)
        for (float y = 0; y < size.height; y += 0.5f) {
            Rgba c = px.at({x, y});
            // The border colour in bytes is 0.42 * 255 = 107, 0.15 * 255 = 38 and 0.04 * 255 = 10.
            // Asking for full alpha leaves the soft edge pixels out of the count.
            if (c.a == 255 && near(c, {107, 38, 10}, 3)) ++brown;
            if (c.a == 0) ++clear;
        }
    EXPECT_GT(brown, 100);
    EXPECT_GT(clear, 100);
    // The middle of the letter's hole is outside the outline.
    EXPECT_EQ(px.at({size.width / 2, size.height / 2}).a, 0);
}

TEST_F(WidgetsTest, TheTopBarShowsOneSelectedToolThatKeepsItsLookWhilePressed) {
    DrawTopBar* bar = DrawTopBar::create(320, 57);
    stage->addChild(bar);
    h().step(1);
    for (DrawTopBarButton* b : {bar->getPenButton(), bar->getStampButton(), bar->getEraserButton()})
        EXPECT_FALSE(b->isSelected());
    bar->setSelectedButtonType(DrawTopBar::SelectedButtonTypePen);
    bar->setSelectedButtonType(DrawTopBar::SelectedButtonTypeEraser);
    EXPECT_FALSE(bar->getPenButton()->isSelected());
    EXPECT_TRUE(bar->getEraserButton()->isSelected());
    // The pen kind changes while the eraser is the selected tool. The pen is then selected and its
    // button rebuilt, which must not lose the selection.
    bar->setPenTypeSelectedIndex(4);
    bar->setSelectedButtonType(DrawTopBar::SelectedButtonTypePen);
    bar->reloadPenButton();
    EXPECT_TRUE(bar->getPenButton()->isSelected()) << "a rebuilt button of the tool is selected at once";

    // Fetched after reloadPenButton, since the rebuild can leave an earlier pointer stale.
    DrawTopBarButton* pen = bar->getPenButton();
    // The picture has to be read between down and up, while the finger still rests on the button.
    h().down(0, h().centerOf(pen));
    h().step(1);
    EXPECT_EQ(pen->getBackgroundSprite()->pictureName(), "draw_zjtd.png");
    h().up(0, h().centerOf(pen));
    h().step(1);

    // Unlike the selected tool, the back button does change under the finger: it takes another
    // background, whose last child is drawn at 0.9 of its size.
    ControlButton* back = bar->getBackButton();
    h().down(0, h().centerOf(back));
    h().step(1);
    EXPECT_EQ(back->getBackgroundSprite()->pictureName(), "draw_zfh2.png");
    EXPECT_FLOAT_EQ(back->getBackgroundSprite()->getChildren().back()->getScale(), 0.9f);
    h().up(0, h().centerOf(back));
}

TEST_F(WidgetsTest, APlusButtonDisabledByItsTouchDownStaysSelected) {
    auto* cell = QMPlusControlButton::create();
    cell->setBackgroundSpriteForState(Scale9Sprite::create("bj.png"), ControlState::Normal);
    cell->setPreferredSize({60, 60});
    cell->setPosition(160, 200);
    int ups = 0, outside = 0;
    // This handler disables the button in the middle of its own touch, so the release reaches a
    // button that is already disabled.
    cell->addTargetWithActionForControlEvents(
        stage, [cell](Object*, ControlEvent) { cell->setEnabled(false); }, ControlEvent::TouchDown);
    cell->addTargetWithActionForControlEvents(
        stage, [&](Object*, ControlEvent) { ++ups; }, ControlEvent::TouchUpInside);
    cell->addTargetWithActionForControlEvents(
        stage, [&](Object*, ControlEvent) { ++outside; }, ControlEvent::TouchUpOutside);
    stage->addChild(cell);
    h().step(1);
    h().tap({160, 200});
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_EQ(ups, 0);

    // Without removing the touch-down handler, the next touch would disable the button again
    // before it could be dragged off.
    cell->setEnabled(true);
    cell->removeTargetWithActionForControlEvents(stage, ControlEvent::TouchDown);
    h().down(0, {160, 200});
    h().step(1);
    // The button is 60 points wide and high, so this point lies well outside it when the finger
    // lifts.
    h().move(0, {300, 400});
    h().up(0, {300, 400});
    h().step(1);
    EXPECT_EQ(ups, 0);
    // The count covers both touches, so the tap that disabled the button did not end as an outside
    // release either.
    EXPECT_EQ(outside, 1);
}

TEST_F(WidgetsTest, ThePopUpTellsFirstAndGoesWhenItsContentHasLeft) {
    Listener listener;
    QMDropDownPopLayer* pop = QMDropDownPopLayer::create(320, 400);
    Layer* content = Layer::create();
    content->setContentSize({200, 100});
    pop->setSubNode(content);
    pop->setSubNode(content);
    EXPECT_EQ(pop->getChildrenCount(), 2u) << "the mask and the content, once";
    // Hidden content is centred across, (320 - 200) / 2 = 60, and rests with its bottom on the
    // layer's top edge at 400.
    EXPECT_EQ(content->getPosition(), (Vec2{60, 400}));
    stage->addChild(pop);
    pop->setWillHideTarget(&listener, selector(&Listener::first));

    pop->show(false);
    // Shown content is centred both ways: (400 - 100) / 2 = 150 up from the bottom.
    EXPECT_EQ(content->getPosition(), (Vec2{60, 150}));
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 90);
    // The first argument asks for animation and the second for removal from the parent. With both
    // false the content jumps back at once and the layer stays on stage for the next show.
    pop->hide(false, false);
    EXPECT_EQ(content->getPositionY(), 400);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), 0);
    EXPECT_EQ(listener.calls.size(), 1u);

    pop->show(true);
    // Gives the animated show time to play before the hide begins.
    h().step(30);
    pop->hide(true, true);
    EXPECT_EQ(listener.calls.size(), 2u) << "told before anything moves";
    // The layer is still on stage after 23 frames and gone after 25, so a change to the length of
    // the hide animation shows up here. Once it has gone, pop must not be used.
    h().step(23);
    EXPECT_EQ(pop->getParent(), stage);
    h().step(2);
    EXPECT_EQ(stage->getChildrenCount(), 0u);

    // The Ref keeps this layer alive after the second setSubNode drops it, so its parent can still
    // be read.
    Ref<Layer> first = Layer::create();
    Layer* other = Layer::create();
    QMDropDownPopLayer* quick = QMDropDownPopLayer::create(320, 400);
    quick->setSubNode(first);
    quick->setSubNode(other);
    EXPECT_EQ(first->getParent(), nullptr);
    stage->addChild(quick);
    // An unanimated hide removes the layer within the call, with no frame stepped. It also works
    // on a layer that was never shown and has no hide target.
    quick->hide(false, true);
    EXPECT_EQ(stage->getChildrenCount(), 0u);
}

TEST_F(WidgetsTest, ThePenKindButtonsTintEachColourLayerOnBothLooks) {
    using C = DrawPenTypeSegmentedControl;
    C* kinds = C::create();
    const Color3B red{196, 0, 0}, blue{0, 18, 255}, lime{203, 253, 0}, green{19, 185, 1}, pink{255, 99, 161};
    kinds->setNormalPenColor(red);
    // One call colours two layers, the pen's colour and its glow, which is why blue stands in two
    // rows of the table.
    kinds->setLightPenColor(blue);
    kinds->setDoubleColorPenColor(lime, pink);
    kinds->setChalkPenColor(green);
    struct Case {
        // Getters are held as member pointers so that one loop can check the normal and the
        // selected look of every row.
        Sprite* (C::*normal)() const;
        Sprite* (C::*selected)() const;
        const char* frame;
        Color3B want;
    };
    const Case cases[] = {
        {&C::getNormalPenColorSprN, &C::getNormalPenColorSprD, "draw_qbicd.png", red},
        {&C::getLightPenColorSprN, &C::getLightPenColorSprD, "draw_ygbicd.png", blue},
        {&C::getLightPenLightSprN, &C::getLightPenLightSprD, "draw_ygbicg.png", blue},
        {&C::getDoubleColorPenColor1SprN, &C::getDoubleColorPenColor1SprD, "draw_ssicd1.png", lime},
        {&C::getDoubleColorPenColor2SprN, &C::getDoubleColorPenColor2SprD, "draw_ssicd2.png", pink},
        {&C::getChalkPenColorSprN, &C::getChalkPenColorSprD, "draw_fbicd.png", green},
    };
    for (const Case& c : cases)
        for (Sprite* layer : {(kinds->*c.normal)(), (kinds->*c.selected)()}) {
            ASSERT_NE(layer, nullptr) << c.frame;
            EXPECT_EQ(layer->pictureName(), c.frame);
            EXPECT_EQ(layer->getColor(), c.want) << c.frame;
        }
    // The selected look is larger, 0.82 against 0.58, except for the glow layer checked last.
    EXPECT_FLOAT_EQ(kinds->getNormalPenColorSprN()->getScale(), 0.58f);
    EXPECT_FLOAT_EQ(kinds->getNormalPenColorSprD()->getScale(), 0.82f);
    EXPECT_FLOAT_EQ(kinds->getLightPenLightSprD()->getScale(), 0.58f) << "the selected glow stays small";
    // The random pen's picture has no colour layer to tint.
    for (Node* layer : kinds->getRandomColorPenButton()->getBackgroundSprite()->getChildren())
        EXPECT_EQ(static_cast<Sprite*>(layer)->getColor(), colors::White);
}

TEST_F(WidgetsTest, GridsLayOutTheirCellsRowByRowFromTheTop) {
    DrawPensListLayer* colours = DrawPensListLayer::create(250, 210);
    const auto& cells = colours->getAllButtons();
    // The 24 cells stand in 6 columns and 4 rows, each placed by its centre: x = 250 / 6 / 2 =
    // 20.83 and y = 210 - 210 / 4 / 2 = 183.75. The last cell mirrors the first.
    EXPECT_NEAR(cells[0]->getPositionX(), 20.8333f, 1e-3);
    EXPECT_NEAR(cells[0]->getPositionY(), 183.75f, 1e-3);
    EXPECT_NEAR(cells[23]->getPositionX(), 229.1667f, 1e-3);
    EXPECT_NEAR(cells[23]->getPositionY(), 26.25f, 1e-3);

    DrawStampsListLayer* stamps = DrawStampsListLayer::create(260, 280);
    // Here the 24 cells make 4 columns and 6 rows: x = 260 / 4 / 2 = 32.5 and y = 280 - 280 / 6 /
    // 2 = 256.67.
    EXPECT_NEAR(stamps->getAllButtons()[0]->getPositionX(), 32.5f, 1e-3);
    EXPECT_NEAR(stamps->getAllButtons()[0]->getPositionY(), 256.6667f, 1e-3);
    EXPECT_NEAR(stamps->getAllButtons()[23]->getPositionX(), 227.5f, 1e-3);
    EXPECT_NEAR(stamps->getAllButtons()[23]->getPositionY(), 23.3333f, 1e-3);

    // Short rows stay left-aligned, empty rows take no cells.
    stamps->setLayout({3, 0, 4});
    // Cell 3 opens the third row, as the first row takes cells 0 to 2 and the second none. The
    // empty row still keeps its height: three rows of 93.33 put the lowest centre at 46.67, where
    // two rows would put it at 70.
    EXPECT_NEAR(stamps->getAllButtons()[3]->getPositionX(), 32.5f, 1e-3);
    EXPECT_NEAR(stamps->getAllButtons()[3]->getPositionY(), 280 / 6.0f, 1e-3);
}

TEST_F(WidgetsTest, TheTablesHoldTheColoursAndStampsAndTheWheelNeverRepeats) {
    const ResourcesLoader* r = resources();
    EXPECT_EQ(r->getUsedColors().size(), 24u);
    // Indices on either side of the valid 0 to 23 still return a colour: black for -1, and a fixed
    // yellow for 24.
    EXPECT_EQ(r->getUsedColorAtIndex(-1), (Color3B{0, 0, 0}));
    EXPECT_EQ(r->getUsedColorAtIndex(24), (Color3B{228, 255, 0}));
    EXPECT_EQ(r->getDoubleColorPenFiles()[2].insideColor, (Color3B{0, 0, 0}));
    EXPECT_EQ(r->getDoubleColorPenFiles()[7].insideColor, r->getUsedColors()[7]);
    // An assert, because front() and back() on an empty vector would be undefined.
    ASSERT_EQ(r->getStampFiles().size(), 24u);
    EXPECT_EQ(r->getStampFiles().front().fileName, "stamp_1.png");
    EXPECT_EQ(r->getStampFiles().back().fileName, "stamp_24.png");
    EXPECT_EQ(r->getBooks().size(), 7u);
    // Each colour is compared with the one just before it, so a colour may come back later but not
    // twice running. Independent picks from 24 colours would repeat about 12 times in 300, so
    // chance alone would hardly pass.
    Color3B last = r->randomColor();
    for (int i = 0; i < 300; ++i) {
        Color3B c = r->randomColor();
        EXPECT_FALSE(c == last);
        last = c;
    }
}

}  // namespace
