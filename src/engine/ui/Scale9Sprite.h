// A picture cut into nine slices by its cap insets: the corners keep their size,
// the edges stretch along one axis and the centre along both, so the picture
// can be drawn at any preferred size.
#pragma once

#include <string>

#include "engine/node/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    // Zero insets cut the picture into equal thirds. Null when the picture
    // cannot be loaded.
    static Scale9Sprite* create(const std::string& file, Rect capInsets = {}) {
        return engine::create<Scale9Sprite>(file, capInsets);
    }
    static Scale9Sprite* createWithTexture(Texture2D* texture, Rect rectInPoints, Rect capInsets = {}) {
        return engine::create<Scale9Sprite>(texture, rectInPoints, capInsets);
    }
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, Rect capInsets = {});

    using Node::init;
    bool init(const std::string& file, Rect capInsets);
    bool init(Texture2D* texture, Rect rectInPoints, Rect capInsets);

    // The size the slices are laid out to; starts as the picture's size.
    void setPreferredSize(Size s);
    Size getPreferredSize() const { return preferred_; }
    void setContentSize(Size s) override;
    Size getOriginalSize() const { return rect_.size; }
    const std::string& pictureName() const { return picture_; }

    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    void inspect(NodeInfo& info) const override {
        info.picture = picture_;
        info.colored = true;
    }
    const char* className() const override { return "Scale9Sprite"; }

private:
    void buildSlices();
    void layoutSlices();

    Ref<Texture2D> texture_;
    Rect rect_;
    Rect insets_;
    Size preferred_;
    std::string picture_;
    Sprite* slices_[9] = {};  // children; rows from the top, left to right
};

}  // namespace engine
