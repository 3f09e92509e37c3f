// The animated logo on the portal button: nine letter pictures on a line or on
// an arc over the top of a circle, popping one after another in an endless wave.
#pragma once

#include "engine/node/Node.h"

class KXYoyexSprite : public engine::Node {
public:
    static constexpr int kLetters = 9;

    // radius 0 lays the letters on a line; the wave starts after animStartDelay
    // seconds and comes again every animStartDelay + 1.1 s.
    static KXYoyexSprite* create(float offsetAlpha, float radius, float animStartDelay);

    bool init() override { return true; }
    // Changing these after creation does not rebuild the letters.
    virtual float getRadius() const { return radius_; }
    virtual void setRadius(float r) { radius_ = r; }
    virtual float getOffsetAlpha() const { return offsetAlpha_; }
    virtual void setOffsetAlpha(float a) { offsetAlpha_ = a; }
    virtual float getAnimStartDelay() const { return animStartDelay_; }
    virtual void setAnimStartDelay(float d) { animStartDelay_ = d; }

    const char* className() const override { return "KXYoyexSprite"; }

private:
    void buildLetters();

    float radius_ = 0;
    float offsetAlpha_ = 0;
    float animStartDelay_ = 0;
};
