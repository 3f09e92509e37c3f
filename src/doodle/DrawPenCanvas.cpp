// Strokes into dabs: the dab sprites of each brush, and how a touch lays them.
#include "doodle/DrawPenCanvas.h"

#include <algorithm>
#include <cmath>

#include "doodle/ResourcesLoader.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace ZembraDraw {
namespace {

// Treats the dab's colour as already multiplied by its alpha: the result is the dab plus what was
// there times (1 - alpha). A dab with alpha 0.25 keeps three quarters of the old colour beneath
// it.
constexpr BlendFunc kDabBlend{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
// The dab's own colour counts for nothing, and what was there is scaled by (1 - alpha): alpha 1
// wipes a pixel to transparent, alpha 0.5 halves it.
constexpr BlendFunc kEraseBlend{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};

// The open texture's renderer; the dabs have no parent, so their own
// transform places them in the texture's points.
void render(Node* node) { node->visit(*Renderer::active(), AffineTransform::identity()); }

// Not reduced to a single turn, since a rotation repeats itself after each one.
float randomAngle() { return float(sys::lrand48()); }

}  // namespace

bool DrawPenCanvas::init(int width, int height) {
    if (!Sprite::init()) return false;
    setContentSize({float(width), float(height)});
    renderTexture_ = RenderTexture::create(width, height, kDensity);
    auxRenderTexture_ = RenderTexture::create(width, height, kDensity);
    // Checked before either texture is used, as the rest of the class calls both without testing
    // them.
    if (!renderTexture_ || !auxRenderTexture_) return false;
    renderTexture_->setPosition(width / 2.0f, height / 2.0f);
    addChild(renderTexture_);
    auxRenderTexture_->setPosition(width / 2.0f, height / 2.0f);
    // Added after the main texture, so the inner part of the current stroke shows above the outer
    // part while the finger is down.
    addChild(auxRenderTexture_);
    NormalPen* pen = NormalPen::create();
    pen->setColor({166, 166, 166});
    // Starts with a grey pen, so touches draw even before a brush has been chosen.
    setBrush(pen);
    lastPoint_ = {};
    return true;
}

// Returns null when the picture cannot be made. The result may be stored as it is, because dab and
// drawLine skip a null sprite, but anything set on it afterwards needs a test first.
Sprite* DrawPenCanvas::brushSprite(const char* file, Color3B color, float scale) {
    Sprite* s = Sprite::create(file);
    if (!s) return nullptr;
    s->setColor(color);
    s->setScale(scale);
    s->setBlendFunc(kDabBlend);
    return s;
}

void DrawPenCanvas::setBrush(Brush* brush) {
    // Compares the object, not its settings: a brush altered after it was set keeps its old dabs.
    if (brush == brush_.get()) return;
    brush_ = brush;
    // A null brush turns drawing off, as the touch methods return without one. Sprites of the
    // former brush stay stored. In the same way a one-sprite brush leaves sprites 2 and 3 alone,
    // and the touch code must read only those its type has set.
    if (!brush) return;
    const float s = brush->getScale();
    switch (brush->getBrushType()) {
        case BrushTypeNormalPen:
            setBrushSprite1(brushSprite("DrawResources/brush/pen_brush_1.png",
                                        static_cast<NormalPen*>(brush)->getColor(), s));
            break;
        case BrushTypeLightPen: {
            auto* pen = static_cast<LightPen*>(brush);
            setBrushSprite1(brushSprite("DrawResources/brush/pen_brush_4.png", pen->getMainColor(), s));
            Sprite* halo = brushSprite("DrawResources/brush/pen_brush_3.png", pen->getShadowColor(), s);
            // Very faint for a single dab, but a stroke lays one about every point, so overlapping
            // dabs build the halo up.
            if (halo) halo->setOpacity(8);
            setBrushSprite2(halo);
            setBrushSprite3(brushSprite("DrawResources/brush/pen_brush_1.png", pen->getCenterColor(), s));
            break;
        }
        case BrushTypeDoubleColorPen: {
            auto* pen = static_cast<DoubleColorPen*>(brush);
            setBrushSprite1(
                brushSprite("DrawResources/brush/pen_brush_1.png", pen->getOutsideColor(), 2 * s));
            setBrushSprite2(brushSprite("DrawResources/brush/pen_brush_1.png", pen->getInsideColor(), s));
            break;
        }
        case BrushTypeChalkPen:
            setBrushSprite1(brushSprite("DrawResources/brush/pen_brush_2.png",
                                        static_cast<ChalkPen*>(brush)->getColor(), s));
            break;
        case BrushTypeRandomColorPen:
            // White is only a start; the touch methods tint the sprite before each use.
            setBrushSprite1(brushSprite("DrawResources/brush/pen_brush_1.png", colors::White, s));
            break;
        case BrushTypeStamp: {
            // Not tinted, so the stamp keeps the colours of its picture.
            Sprite* stamp = Sprite::createWithSpriteFrameName(static_cast<Stamp*>(brush)->getFileName());
            if (stamp) {
                stamp->setScale(s);
                stamp->setBlendFunc(kDabBlend);
            }
            setBrushSprite1(stamp);
            break;
        }
        case BrushTypeEraser: {
            Sprite* eraser = brushSprite("DrawResources/brush/pen_brush_1.png", colors::White, s);
            // Has to come after brushSprite, which sets the ordinary dab blending; with that the
            // eraser would paint white.
            if (eraser) eraser->setBlendFunc(kEraseBlend);
            setBrushSprite1(eraser);
            break;
        }
        default:
            break;
    }
}

// Call it only between begin and end of a render texture, since it draws with the active renderer.
void DrawPenCanvas::dab(Sprite* sprite, Vec2 p) {
    if (!sprite) return;
    sprite->setPosition(p);
    render(sprite);
}

void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite* sprite, int step, bool rotate) {
    if (!sprite) return;
    // A step of 0 would never advance the loop below.
    step = std::max(step, 1);
    float d = from.distance(to);
    int n = 1;
    // For a distance below one point n stays 1, so one dab lands on the start, and d = 1 avoids
    // dividing by zero when both points are equal.
    if (d < 1)
        d = 1;
    else
        n = int(d);
    // Going 10 points to the right with step 4 lays dabs at 0, 4 and 8. The end itself gets none
    // here; the next move starts from it, because touchMovedAtPoint stores it as the last point.
    for (int k = 0; k < n; k += step) {
        sprite->setPosition(from + (to - from) * (float(k) / d));
        if (rotate) sprite->setRotation(randomAngle());
        render(sprite);
    }
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 p) {
    // Remembered even without a brush, so the first move continues from here.
    lastPoint_ = p;
    if (!brush_) return;
    switch (brush_->getBrushType()) {
        case BrushTypeNormalPen:
        case BrushTypeStamp:
        case BrushTypeEraser:
            renderTexture_->begin();
            dab(brushSprite1_, p);
            renderTexture_->end();
            break;
        case BrushTypeChalkPen:
            // Each chalk dab is turned at random, so the same grain does not repeat visibly along
            // the stroke.
            if (brushSprite1_) brushSprite1_->setRotation(randomAngle());
            renderTexture_->begin();
            dab(brushSprite1_, p);
            renderTexture_->end();
            break;
        case BrushTypeRandomColorPen:
            if (brushSprite1_) brushSprite1_->setColor(resources()->randomColor());
            renderTexture_->begin();
            dab(brushSprite1_, p);
            renderTexture_->end();
            break;
        // Glow and halo go into the main texture, the core into the auxiliary one. If all three
        // shared one texture, the glow of later dabs would cover the core of earlier ones.
        case BrushTypeLightPen:
            renderTexture_->begin();
            dab(brushSprite1_, p);
            dab(brushSprite2_, p);
            renderTexture_->end();
            auxRenderTexture_->begin();
            dab(brushSprite3_, p);
            auxRenderTexture_->end();
            break;
        case BrushTypeDoubleColorPen:
            renderTexture_->begin();
            dab(brushSprite1_, p);
            renderTexture_->end();
            auxRenderTexture_->begin();
            dab(brushSprite2_, p);
            auxRenderTexture_->end();
            break;
        default:
            break;
    }
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
    if (!brush_) return;
    switch (brush_->getBrushType()) {
        case BrushTypeNormalPen:
        case BrushTypeEraser:
            renderTexture_->begin();
            drawLine(from, to, brushSprite1_, 1, false);
            renderTexture_->end();
            break;
        case BrushTypeChalkPen: {
            // Two fifths of the dab's width apart, and never less than a point,
            // however narrow the chalk picture is.
            int step = 1;
            // A picture 40 points wide at scale 0.5 gives 40 * 0.5 / 2.5 = 8 points between dabs;
            // one 4 points wide gives 0.8, cut to 0 and raised to 1 below.
            if (brushSprite1_)
                step = int(brushSprite1_->getContentSize().width * brushSprite1_->getScale() / 2.5f);
            renderTexture_->begin();
            drawLine(from, to, brushSprite1_, std::max(step, 1), true);
            renderTexture_->end();
            break;
        }
        case BrushTypeLightPen:
            renderTexture_->begin();
            drawLine(from, to, brushSprite1_, 1, false);
            drawLine(from, to, brushSprite2_, 1, false);
            renderTexture_->end();
            auxRenderTexture_->begin();
            drawLine(from, to, brushSprite3_, 1, false);
            auxRenderTexture_->end();
            break;
        case BrushTypeDoubleColorPen:
            renderTexture_->begin();
            drawLine(from, to, brushSprite1_, 1, false);
            // The main texture is closed before the auxiliary one opens, so each set of dabs goes
            // to its own target.
            renderTexture_->end();
            auxRenderTexture_->begin();
            drawLine(from, to, brushSprite2_, 1, false);
            auxRenderTexture_->end();
            break;
        case BrushTypeRandomColorPen:
            // One colour for the whole segment, so the stroke changes colour from move to move and
            // not from dab to dab.
            if (brushSprite1_) brushSprite1_->setColor(resources()->randomColor());
            renderTexture_->begin();
            drawLine(from, to, brushSprite1_, 1, false);
            renderTexture_->end();
            break;
        default:
            break;
    }
    lastPoint_ = to;
}

void DrawPenCanvas::ccTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    // Only the first touch of the list draws. Its position is converted to the canvas's own space,
    // in which the dabs are placed.
    touchBeganAtPoint(convertToNodeSpace(touches.front()->getLocation()));
}

void DrawPenCanvas::ccTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty() || !brush_ || brush_->getBrushType() == BrushTypeStamp) return;
    Touch* t = touches.front();
    // A last point of (0, 0) stands for no stroke under way; the touch's previous location then
    // serves as the start. Otherwise the segment begins exactly where the last one ended, leaving
    // no gap.
    Vec2 from = lastPoint_ == Vec2{} ? convertToNodeSpace(t->getPreviousLocation()) : lastPoint_;
    touchMovedAtPoint(from, convertToNodeSpace(t->getLocation()));
}

void DrawPenCanvas::ccTouchesEnded(const std::vector<Touch*>&) {
    renderTexture_->begin();
    // Merges the inner part of the stroke into the drawing, on top of the outer part. For brushes
    // that do not use the auxiliary texture it is empty and this adds nothing.
    render(auxRenderTexture_);
    renderTexture_->end();
    // Must follow the merge. Left uncleared, the old inner part would stay above later strokes and
    // be painted over them at the next lift.
    auxRenderTexture_->clear(0, 0, 0, 0);
    lastPoint_ = {};
}

void DrawPenCanvas::setStartNode(Node* node) {
    if (!node) return;
    Size size = getContentSize();
    // The node has no parent during this drawing, so its own position decides where it lands; it
    // keeps that position afterwards.
    node->setPosition(size.width / 2, size.height / 2);
    renderTexture_->begin();
    render(node);
    renderTexture_->end();
}

void DrawPenCanvas::clear(float r, float g, float b, float a) {
    renderTexture_->clear(r, g, b, a);
    // The inner part of a stroke still under way goes too; otherwise it would return to the
    // cleared drawing when the finger lifts.
    auxRenderTexture_->clear(r, g, b, a);
}

}  // namespace ZembraDraw
