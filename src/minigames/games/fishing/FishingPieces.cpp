// The fish, shells and bubbles of the fishing game, frame by frame.
#include "minigames/games/fishing/FishingPieces.h"

#include "engine/actions/Actions.h"
#include "engine/node/Animation.h"
#include "engine/platform/Audio.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/fishing/MiniGameFishingScene.h"
#include "shell/DesignGlobals.h"

using namespace engine;
using Hook = MiniGameFishingScene::Hook;

namespace {

const char* path(const std::string& name) { return MiniGameUtil::getFishingPath(name.c_str()); }

// True while the hook is on its way out or back and holds nothing yet.
bool hookOut(const MiniGameFishingScene* g) {
    return (g->hookState() == Hook::Out || g->hookState() == Hook::In) && !g->hookBusy();
}

// False without a hook. The two boxes are compared as they are, so piece and hook must share one
// coordinate space.
bool meetsHook(const Node* n, const MiniGameFishingScene* g) {
    return g->hook() && n->getBoundingBox().intersects(g->hook()->getBoundingBox());
}

// The two moves of a catch: up beside the boat, then into it.
void flyToBoat(Node* n, const MiniGameFishingScene* g, float endScale) {
    // Each stage lasts a second, with move, scale and turn running together. The path ends exactly
    // on boatPoint(), which the Flying states compare with the piece's position, so that point has
    // to stay put during the flight.
    n->runAction(sequence(spawn(moveTo(1, g->liftPoint()), scaleTo(1, 0.6f), rotateBy(1, 360)),
                          spawn(moveTo(1, g->boatPoint()), scaleTo(1, endScale), rotateBy(1, 480))));
}

}  // namespace

FishTag* FishTag::create(const std::string& file, MiniGameFishingScene* game) {
    return engine::create<FishTag>(file, game);
}

bool FishTag::init(const std::string& file, MiniGameFishingScene* game) {
    if (!Sprite::initWithFile(file)) return false;
    game_ = game;
    size = getContentSize();
    return true;
}

// Runs the fish from Swimming through Hooked to Flying. Both ways out, off the side and into the
// boat, ask for a new fish first, so each one that leaves is replaced.
void FishTag::update(float) {
    MiniGameFishingScene* g = game_;
    switch (state) {
        case State::Swimming: {
            setPositionX(getPositionX() + speed);
            const float x = getPositionX(), w = size.width;
            // Two widths of margin let the fish get fully out of sight: one 50 wide goes at x
            // below -100.
            if (x < -2 * w || x > kMiniGameSizeDevice.width + 2 * w) {
                g->addOneFishToScene();
                // Removal may destroy this fish, so nothing of it is touched afterwards.
                removeFromParentAndCleanup(true);
                return;
            }
            if (!hookOut(g) || !meetsHook(this, g)) return;
            // The busy flag makes hookOut() false for the other pieces, so the hook carries one
            // catch at a time.
            g->setHookBusy(true);
            state = State::Hooked;
            g->setHookState(Hook::In);
            g->playSoundLagan();
            // Kinds above 5 come up at half speed and, on reaching the boat, score 5 instead of 2.
            g->setReelSpeed(kind <= 5 ? g->artFactor() : 0.5f * g->artFactor());
            setScaleX(1);
            setRotation(g->angle() + 90);
            // A special fish takes effect here, at the hook; its points by kind still follow at
            // the boat.
            if (special) {
                g->addFrames(-300);
                stopAllActions();
                g->showPoints("j5s.png", getPosition(), 60);
            }
            return;
        }
        case State::Hooked:
            if (g->hookState() == Hook::In) {
                const Sprite* hook = g->hook();
                // Hangs the fish one hook height below the hook's position.
                setPosition(hook->getPositionX(), hook->getPositionY() - hook->getContentSize().height);
                return;
            }
            setRotation(0);
            // The hook is no longer coming in, so the flight begins; changing state first means it
            // is started only once.
            state = State::Flying;
            flyToBoat(this, g, 0.1f);
            return;
        case State::Flying:
            if (getPosition() != g->boatPoint()) return;
            g->addOneFishToScene();
            {
                const int points = kind >= 6 ? 5 : 2;
                g->addScore(points);
                g->showPoints("j" + std::to_string(points) + ".png", g->boatPoint(), 50);
            }
            Audio::get()->playEffect("WhackBoo_normal.mp3");
            removeFromParentAndCleanup(true);
            return;
    }
}

ShellTag* ShellTag::create(const std::string& file, MiniGameFishingScene* game) {
    return engine::create<ShellTag>(file, game);
}

bool ShellTag::init(const std::string& file, MiniGameFishingScene* game) {
    if (!Sprite::initWithFile(file)) return false;
    game_ = game;
    return true;
}

// A shell lies closed, opens at kOpensAt and can be caught from then until its lifetime runs out.
// Hooking it stops the count, so a caught shell doesn't expire. Both ways out call shellGone()
// before the shell is removed.
void ShellTag::update(float) {
    MiniGameFishingScene* g = game_;
    switch (state) {
        case State::OnFloor:
            ++counter;
            if (counter >= lifetime) {
                stopAllActions();
                runAction(fadeOut(1.5f));
                state = State::Fading;
                counter = 0;
                return;
            }
            // Tested for equality so that the endless animation starts just once; its five frames
            // of half a second make a 2.5 second cycle.
            if (counter == kOpensAt) {
                Animation* frames = Animation::create();
                for (const char* f : {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"})
                    frames->addSpriteFrameWithFileName(path(f));
                frames->setDelayPerUnit(0.5f);
                runAction(repeatForever(animate(frames)));
                setOpacity(255);
            }
            if (counter >= kOpensAt && g->state() == MiniGameFishingScene::RunState::Playing && hookOut(g) &&
                meetsHook(this, g)) {
                g->setHookBusy(true);
                state = State::Hooked;
                g->setHookState(Hook::In);
                g->setReelSpeed(g->artFactor());
                g->playSoundLagan();
            }
            return;
        case State::Hooked:
            if (g->hookState() == Hook::In) {
                setPosition(g->hook()->getPosition());
                return;
            }
            state = State::Flying;
            flyToBoat(this, g, 0.2f);
            return;
        case State::Flying:
            if (getPosition() != g->boatPoint()) return;
            g->shellGone();
            g->addScore(10);
            g->showPoints("j10.png", g->boatPoint(), 50);
            Audio::get()->playEffect("WhackBoo_normal.mp3");
            removeFromParentAndCleanup(true);
            return;
        case State::Fading:
            // At 60 frames a second, 90 frames match the 1.5 second fade, so the shell goes when
            // it has vanished. It can't be hooked in this state.
            if (++counter >= 90) {
                g->shellGone();
                removeFromParentAndCleanup(true);
            }
            return;
    }
}

BubbleTag* BubbleTag::create(const std::string& file) { return engine::create<BubbleTag>(file); }

bool BubbleTag::init(const std::string& file) { return Sprite::initWithFile(file); }

// The rise is an action, stopped once the bubble reaches top. The count then starts from 0 on the
// next frame, and 60 frames cover the one-second fade at 60 frames a second.
void BubbleTag::update(float) {
    if (state == State::Rising) {
        if (getPositionY() < top) return;
        stopAllActions();
        state = State::Fading;
        counter = 0;
        runAction(fadeOut(1));
    } else if (++counter >= 60) {
        removeFromParentAndCleanup(true);
    }
}
