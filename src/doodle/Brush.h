// What the finger draws with: the kind of tool, its scale and its colours. The
// scene makes a new brush whenever the tool changes; the canvas only reads it.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace ZembraDraw {

// DrawPenCanvas switches on these numbers to choose sprites and strokes. The first five also agree
// with the pen kinds 0 to 4 that DrawPensListLayer::setPenType takes, so renumbering them here
// would break that match.
enum BrushType {
    BrushTypeNormalPen = 0,
    BrushTypeLightPen = 1,
    BrushTypeDoubleColorPen = 2,
    BrushTypeChalkPen = 3,
    BrushTypeRandomColorPen = 4,
    BrushTypeStamp = 5,
    BrushTypeEraser = 6,
};

// The canvas reads scale and colours once, in setBrush, and ignores a second call with the same
// object. Changing a brush that is already in use therefore has no visible effect; pass a new one
// instead.
class Brush : public engine::Object {
public:
    bool init() { return true; }
    virtual float getScale() const { return scale_; }
    virtual void setScale(float s) { scale_ = s; }
    virtual int getBrushType() const { return type_; }

protected:
    // The type is fixed at construction and must belong to the subclass, because the canvas picks
    // a static_cast from it without any further check.
    explicit Brush(int type) : type_(type) {}

private:
    float scale_ = 1.0f;
    int type_;
};

class NormalPen : public Brush {
public:
    NormalPen() : Brush(BrushTypeNormalPen) {}
    static NormalPen* create() { return engine::create<NormalPen>(); }
    virtual engine::Color3B getColor() const { return color_; }
    virtual void setColor(engine::Color3B c) { color_ = c; }

private:
    engine::Color3B color_;
};

// The highlighter: a coloured glow, a faint halo around it and a white core.
class LightPen : public Brush {
public:
    LightPen() : Brush(BrushTypeLightPen) {}
    static LightPen* create() { return engine::create<LightPen>(); }
    virtual engine::Color3B getMainColor() const { return main_; }
    virtual void setMainColor(engine::Color3B c) { main_ = c; }
    virtual engine::Color3B getShadowColor() const { return shadow_; }
    virtual void setShadowColor(engine::Color3B c) { shadow_ = c; }
    virtual engine::Color3B getCenterColor() const { return center_; }
    virtual void setCenterColor(engine::Color3B c) { center_ = c; }

private:
    // Main and shadow tint the dabs in the main texture, the shadow at very low opacity; center
    // tints the core in the auxiliary texture.
    engine::Color3B main_, shadow_, center_;
};

// Two round dabs from the same picture. The outside is drawn at twice the brush scale: a scale of
// 0.5 gives an outside dab at 1.0 and an inside dab at 0.5, which leaves a rim of the outside
// colour.
class DoubleColorPen : public Brush {
public:
    DoubleColorPen() : Brush(BrushTypeDoubleColorPen) {}
    static DoubleColorPen* create() { return engine::create<DoubleColorPen>(); }
    virtual engine::Color3B getOutsideColor() const { return outside_; }
    virtual void setOutsideColor(engine::Color3B c) { outside_ = c; }
    virtual engine::Color3B getInsideColor() const { return inside_; }
    virtual void setInsideColor(engine::Color3B c) { inside_ = c; }

private:
    engine::Color3B outside_, inside_;
};

class ChalkPen : public Brush {
public:
    ChalkPen() : Brush(BrushTypeChalkPen) {}
    static ChalkPen* create() { return engine::create<ChalkPen>(); }
    virtual engine::Color3B getColor() const { return color_; }
    virtual void setColor(engine::Color3B c) { color_ = c; }

private:
    engine::Color3B color_;
};

// Carries no colour: the canvas asks the resources for a random one at touch-down and again for
// each move.
class RandomColorPen : public Brush {
public:
    RandomColorPen() : Brush(BrushTypeRandomColorPen) {}
    static RandomColorPen* create() { return engine::create<RandomColorPen>(); }
};

// Laid once at touch-down; the canvas ignores moves while a stamp is the brush.
class Stamp : public Brush {
public:
    Stamp() : Brush(BrushTypeStamp) {}
    static Stamp* create() { return engine::create<Stamp>(); }
    virtual std::string getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }

private:
    // The name of a sprite frame, not the path of a picture file, since the canvas looks it up
    // with createWithSpriteFrameName.
    std::string fileName_;
};

// Needs no colour, because its dabs only take away what lies beneath them, in proportion to their
// alpha.
class Eraser : public Brush {
public:
    Eraser() : Brush(BrushTypeEraser) {}
    static Eraser* create() { return engine::create<Eraser>(); }
};

}  // namespace ZembraDraw
