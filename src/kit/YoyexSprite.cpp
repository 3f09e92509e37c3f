// Laying out and animating the portal logo's letters.
#include "kit/YoyexSprite.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/node/Sprite.h"

// Radius and start delay must be set before buildLetters(), which reads both once to fix positions
// and timings.
KXYoyexSprite* KXYoyexSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    auto* logo = engine::create<KXYoyexSprite>();
    if (!logo) return nullptr;
    logo->setAnimStartDelay(animStartDelay);
    logo->setOffsetAlpha(offsetAlpha);
    logo->setRadius(radius);
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->buildLetters();
    return logo;
}

void KXYoyexSprite::buildLetters() {
    using namespace engine;
    // Two passes are needed: the first collects the widths, because centring the word takes their
    // total before any letter can be placed.
    Sprite* letters[kLetters] = {};
    float widths[kLetters] = {};
    float total = 0;
    for (int i = 0; i < kLetters; ++i) {
        // A missing picture gives an empty sprite, so the wave keeps its rhythm.
        Sprite* letter = Sprite::create("Yoyex/" + std::to_string(i + 1) + ".png");
        if (!letter) letter = Sprite::create();
        letter->setAnchorPoint({0.5f, 0.5f});
        addChild(letter);
        letter->setScale(0);
        letters[i] = letter;
        widths[i] = letter->getContentSize().width;
        total += widths[i];
    }
    // Neighbours overlap by a fifth. Nine letters 10 wide give 72, and on a line the first two
    // centres fall at -31 and -23, 8 apart.
    total *= 0.8f;

    const double arc = radius_ != 0 ? total / radius_ : 0;
    float run = 0;        // S_i: 0.8 of the widths before letter i
    double angleSum = 0;  // E_i
    for (int i = 0; i < kLetters; ++i) {
        Sprite* letter = letters[i];
        if (radius_ == 0) {
            letter->setPosition(-total / 2 + run + widths[i] / 2, 0);
        } else {
            // The first step covers half a letter; later ones go from centre to centre, shortened
            // by the same 0.8.
            const double step =
                i == 0 ? (widths[0] / 2) / radius_ : 0.8 * (widths[i - 1] / 2 + widths[i] / 2) / radius_;
            angleSum += step;
            // Angles fall from left to right around the top. With a total of 72 and radius 72 the
            // arc is 1 radian, and the first letter sits about 0.43 radian left of the top, turned
            // by about -25 degrees.
            const float angle = float((std::numbers::pi / 2 - arc / 2) + (arc - angleSum));
            letter->setPosition(radius_ * std::cos(angle), radius_ * std::sin(angle));
            letter->setRotation(float((std::numbers::pi / 2 - angle) * 180 / std::numbers::pi));
        }
        run += 0.8f * widths[i];

        // The closing delay makes up for the staggered start, so all letters share one period and
        // the wave stays in step. It is 0.9 s for the first letter and 0.1 s for the ninth.
        const float wait = animStartDelay_ + 0.1f * float(i);
        letter->runAction(repeatForever(sequence(delay(wait), scaleTo(0.1f, 2.0f), scaleTo(0.1f, 1.0f),
                                                 delay(animStartDelay_ + 0.9f - wait))));
    }
}
