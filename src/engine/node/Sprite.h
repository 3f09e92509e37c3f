// A textured quad. Giving a sprite a texture keeps its rectangle; giving it a
// frame, as animations do, takes the frame's size.
#pragma once

#include <string>

#include "engine/node/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, in points, as sheets and animations name them.
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture2D* texture, Rect rectInPoints, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    bool init(Texture2D* texture, Rect rectInPoints, bool rotated, Vec2 offset, Size originalSize);
    Texture2D* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return original_; }
    const std::string& getName() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size original_;
    std::string name_;
};

// Frames by name, from property-list sheets or added by hand.
class SpriteFrameCache {
public:
    static SpriteFrameCache* get();
    // Loads "sheet.plist" and its texture (named in the list, or the same name
    // with ".png"). False when either is missing.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAll();

private:
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> frames_;
};

class Sprite : public Node {
public:
    // The plain factory gives an empty sprite.
    static Sprite* create();
    // Null (and one log line) when the picture cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, Rect rectInPoints, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, Rect rectInPoints, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Keeps the sprite's rectangle.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(Rect rectInPoints, bool rotated = false, Size untrimmed = {});
    Rect getTextureRect() const { return rect_; }
    // Takes the frame's size.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame shown: the one last given while nothing changed since, else a new one.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool f);
    void setFlipY(bool f);
    bool isFlipX() const { return flipX_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    // The file or frame name the code asked for (for tools and tests).
    const std::string& pictureName() const { return picture_; }
    void setPictureName(std::string n) { picture_ = std::move(n); }

    // The four corners of the quad in this sprite's space, with UVs and colour.
    Quad localQuad() const;

    void draw(Renderer& r, const AffineTransform& world) override;
    const char* className() const override { return "Sprite"; }
    void inspect(NodeInfo& info) const override {
        info.picture = picture_;
        info.colored = true;
    }

protected:
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::premultiplied();
    std::string picture_;
    Ref<SpriteFrame> frame_;  // the frame last given, while the sprite still shows it
};

}  // namespace engine
