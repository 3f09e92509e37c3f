// The pieces the care levels lay on the babies.
#include "GameTest.h"
#include "engine/app/Director.h"
#include "engine/node/Layer.h"
#include "frame/element/ORB_Element.h"

using namespace engine;

namespace {

class ElementTest : public offscreen::GameTest {};

TEST_F(ElementTest, APieceIsThereUntilItsFadeHasRunOut) {
    start();
    ORB_Element* piece = ORB_Element::spriteWithFileName("jinbi.png");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->getShow());
    EXPECT_FALSE(piece->getHaveChild());
    Layer* holder = Layer::create();
    holder->addChild(piece);
    Director::get()->getRunningScene()->addChild(holder);

    // 0.01 s a step: 100 steps a second, so a frame takes one or two.
    piece->setOpacity(20);
    piece->startFadeout();
    h().step(6);
    const int paused = piece->getOpacity();
    EXPECT_LT(paused, 20);
    EXPECT_GT(paused, 5);
    piece->pauseFadeout();
    h().step(30);
    EXPECT_EQ(piece->getOpacity(), paused);
    piece->startFadeout();
    h().step(5);
    EXPECT_EQ(piece->getParent(), holder);
    EXPECT_GT(piece->getOpacity(), 0);
    h().step(2);
    EXPECT_TRUE(holder->getChildren().empty());
}

}  // namespace
