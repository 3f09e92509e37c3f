/*
 * Runs the moving parts of breakout: balls, paddle, bricks, and the props that fall from broken
 * bricks. Each piece looks up the scene through its parent every frame and takes sizes, edges and
 * the other pieces from it. Balls move themselves, while the paddle and the bricks look for balls
 * that touch them and turn their speeds. A broken brick may drop a prop, and catching it adds a
 * ball or launches the rocket, which breaks bricks on its way up.
 */
#include "minigames/games/breakout/BreakOutPieces.h"

#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/breakout/MiniGameBreakOutScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;

namespace {

// Null when the node has no parent or another kind of parent, so callers test it first.
MiniGameBreakOutScene* gameOf(const Node* n) { return dynamic_cast<MiniGameBreakOutScene*>(n->getParent()); }

// A prop is caught only while it is still above most of the paddle's height.
constexpr float kCatchLine = 0.8f;
// Of 100 draws, those from this one on drop a prop.
constexpr int kDropFrom = 61;
// Up to this draw a prop prefers the rocket.
constexpr int kRocketUpTo = 75;

}  // namespace

// The ball stays a child of the scene, just hidden; the lost flag is what makes the paddle, the
// bricks and its own movement pass over it.
void Ball::lose() {
    if (MiniGameBreakOutScene* g = gameOf(this)) g->ballLost();
    lost = true;
    setVisible(false);
}

void Ball::SetBallPostion() {
    MiniGameBreakOutScene* g = gameOf(this);
    if (!g || !g->playing() || lost) return;
    const Size q = g->ballSize();
    float y = getPositionY() + vy;
    // The ball is set back to the edge as well as turned, so that it is not turned again on the
    // next frame. With the limit at 390, a ball at 386 with vy 6 would reach 392; it is put at 390
    // with vy -6.
    if (y > g->top() - q.height / 2) {
        vy = -vy;
        y = g->top() - q.height / 2;
    }
    float x = getPositionX() + vx;
    if (x < g->leftEdge() + q.width / 2) {
        vx = -vx;
        x = g->leftEdge() + q.width / 2;
    } else if (x > g->rightEdge() - q.width / 2) {
        vx = -vx;
        x = g->rightEdge() - q.width / 2;
    }
    if (y < g->barSize().height) lose();
    setPosition(x, y);
}

void Plate::update(float) {
    MiniGameBreakOutScene* g = gameOf(this);
    if (!g || !g->playing() || g->ballsMade() < 1) return;
    const Rect box = getBoundingBox();
    for (int n = 0; n < g->ballsMade(); ++n) {
        Ball* ball = g->ball(n);
        if (!ball || ball->lost || !ball->getBoundingBox().intersects(box)) continue;
        // A ball whose centre is above the paddle's top edge bounces; one that touches lower down
        // is lost. The small lift helps it leave the paddle's box, since a second overlap would
        // turn vy again.
        if (ball->getPositionY() > getPositionY() + g->paddleSize().height / 2) {
            ball->vy = -ball->vy;
            ball->setPositionY(ball->getPositionY() + 0.1f * g->ballSize().height);
        } else {
            ball->lose();
        }
    }
}

void Brick::update(float) {
    MiniGameBreakOutScene* g = gameOf(this);
    if (!g || !g->playing()) return;
    const Rect box = getBoundingBox();
    const float halfHeight = g->brickSize().height / 2;
    for (int n = 0; n < g->ballsMade(); ++n) {
        Ball* ball = g->ball(n);
        if (!ball || ball->lost || !ball->getBoundingBox().intersects(box)) continue;
        const float y = ball->getPositionY();
        // The centre decides which side was hit. For a brick at 300 with a half height of 10, a
        // ball at 312 came from above or below and turns vy; one at 305 came from the side and
        // turns vx.
        if (y > getPositionY() + halfHeight || y < getPositionY() - halfHeight)
            ball->vy = -ball->vy;
        else
            ball->vx = -ball->vx;
        // The prop and the count come before the removal, because CreateProp() finds the scene
        // through the brick's parent.
        CreateProp();
        g->brickBroken();
        removeFromParent();
        return;
    }
    HitRockrt();
}

void Brick::CreateProp() {
    MiniGameBreakOutScene* g = gameOf(this);
    if (!g || !(getPositionY() < g->propLine())) return;
    if (g->extraBallsLeft() <= 0 && g->rocketsLeft() <= 0) return;
    const int r = createRandomInt(0, 99);
    if (r < kDropFrom) return;
    PropElement* rocketProp = g->rocketProp();
    PropElement* ballProp = g->extraBallProp();
    const bool rocketFree = !rocketProp->active && !g->rocketInPlay();
    const bool ballFree = !ballProp->active;
    PropElement* drop = nullptr;
    // Draws 0 to 60 have dropped nothing. Of the rest, 61 to 75 prefer the rocket and 76 to 99 the
    // extra ball, unless no extra balls are left. If the preferred prop is already falling, or a
    // rocket is in play, the other is tried.
    if (g->rocketsLeft() > 0 && (r <= kRocketUpTo || g->extraBallsLeft() == 0)) {
        if (rocketFree)
            drop = rocketProp;
        else if (ballFree && g->extraBallsLeft() > 0)
            drop = ballProp;
    } else {
        if (ballFree)
            drop = ballProp;
        else if (rocketFree && g->rocketsLeft() > 0)
            drop = rocketProp;
    }
    if (!drop) return;
    drop->drop(getPosition());
    // Counted at the drop, whether or not the paddle catches the prop.
    if (drop == ballProp)
        g->takeExtraBall();
    else
        g->takeRocket();
}

// The rocket flies on after a hit, so one rocket can break many bricks. These bricks drop no
// props.
void Brick::HitRockrt() {
    MiniGameBreakOutScene* g = gameOf(this);
    if (!g || !g->playing() || !g->rocketInPlay()) return;
    PropElement* rocket = g->rocket();
    if (!rocket || rocket->rocketState != PropElement::RocketState::Flying) return;
    if (!rocket->getBoundingBox().intersects(getBoundingBox())) return;
    g->brickBroken();
    removeFromParent();
}

MiniGameBreakOutScene* PropElement::game() const { return gameOf(this); }

void PropElement::drop(Vec2 from) {
    setPosition(from);
    setVisible(true);
    active = true;
    speed = dynamicValue(1.5f);
}

void PropElement::update(float) {
    MiniGameBreakOutScene* g = game();
    if (!g) return;
    if (kind == Kind::Rocket) {
        RocketProcess();
        return;
    }
    // A falling prop goes on falling after the end while a ball is counted in play.
    if (!active || g->ballsInPlay() <= 0) return;
    RocketProcess();
    const float before = getPositionY();
    setPositionY(before - speed);
    if (!getBoundingBox().intersects(g->paddle()->getBoundingBox())) return;
    // Uses the height before this frame's step: with a paddle 50 high, a prop that was at 40 or
    // lower is no longer caught, even if it touches.
    if (!(before > kCatchLine * g->paddleSize().height)) return;
    // Frees the prop for a later brick, as the same object is dropped again.
    active = false;
    setVisible(false);
    if (kind == Kind::ExtraBall) {
        g->AddBallToScene();
        return;
    }
    g->launchRocket();
}

void PropElement::RocketProcess() {
    MiniGameBreakOutScene* g = game();
    if (kind != Kind::Rocket || rocketState == RocketState::None || !g || !g->playing()) return;
    if (rocketState == RocketState::Riding) {
        setPositionX(g->paddle()->getPositionX());
        return;
    }
    // The rocket goes a tenth of the device height past the top before it is removed. Clearing the
    // flag lets bricks drop the rocket prop again.
    if (getPositionY() > g->top() + 0.1f * kMiniGameSizeDevice.height) {
        g->setRocketInPlay(false);
        removeFromParent();
        return;
    }
    setPositionY(getPositionY() + speed);
}
