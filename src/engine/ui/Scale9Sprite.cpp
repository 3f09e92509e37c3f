// The nine-slice picture: nine sprites over one texture, laid out to the
// preferred size.
#include "engine/ui/Scale9Sprite.h"

namespace engine {

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    if (!frame) return nullptr;
    Scale9Sprite* s = createWithTexture(frame->getTexture(), frame->getRect(), capInsets);
    // createWithTexture knows no name, so the frame's name is filled in here for pictureName and
    // inspect.
    if (s) s->picture_ = frame->getName();
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect capInsets) {
    Scale9Sprite* s = createWithSpriteFrame(SpriteFrameCache::get()->spriteFrameByName(name), capInsets);
    // The name asked for replaces the one taken from the frame. An unknown name that yields a null
    // frame ends as a null sprite.
    if (s) s->picture_ = name;
    return s;
}

bool Scale9Sprite::init(const std::string& file, Rect capInsets) {
    Texture2D* tex = TextureCache::get()->addImage(file);
    if (!tex) return false;
    Size s = tex->contentSize();
    if (!init(tex, Rect(0, 0, s.width, s.height), capInsets)) return false;
    picture_ = file;
    return true;
}

bool Scale9Sprite::init(Texture2D* texture, Rect rectInPoints, Rect capInsets) {
    if (!texture || !Node::init()) return false;
    texture_ = texture;
    rect_ = rectInPoints;
    setAnchorPoint({0.5f, 0.5f});
    insets_ = capInsets;
    // Texture, rectangle and insets must be set before the slices are cut, and the slices must
    // exist before setPreferredSize lays them out.
    buildSlices();
    setPreferredSize(rect_.size);
    return true;
}

void Scale9Sprite::buildSlices() {
    for (Sprite*& s : slices_) {
        if (s) removeChild(s, true);
        s = nullptr;
    }
    Rect c = insets_;
    const float w = rect_.size.width, h = rect_.size.height;
    // capInsets is the centre cell, measured from the picture's top left corner. Without a usable
    // size the cell is the middle third: a 90 by 60 picture gets x 30, y 20, width 30, height 20.
    if (c.size.width <= 0 || c.size.height <= 0) c = Rect(w / 3, h / 3, w / 3, h / 3);
    // Keeps the centre cell inside the picture. At width 90, a cell starting at 30 and 80 wide is
    // cut to 60, which leaves a right column of zero width.
    c.size.width = std::min(c.size.width, w - c.origin.x);
    c.size.height = std::min(c.size.height, h - c.origin.y);
    const float xs[4] = {0, c.minX(), c.maxX(), w};
    const float ys[4] = {0, c.minY(), c.maxY(), h};  // from the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect r(rect_.origin.x + xs[col], rect_.origin.y + ys[row], xs[col + 1] - xs[col],
                   ys[row + 1] - ys[row]);
            Sprite* s = Sprite::createWithTexture(texture_, r);
            // A slice that cannot be made leaves a null slot, which the layout, opacity and colour
            // loops skip.
            if (!s) continue;
            s->setAnchorPoint({0, 0});
            s->setOpacity(getOpacity());
            s->setColor(getColor());
            addChild(s);
            slices_[row * 3 + col] = s;
        }
    }
}

void Scale9Sprite::setPreferredSize(Size s) {
    preferred_ = s;
    // Calls the Node version directly, since this class's own setContentSize forwards here and
    // would recurse without end.
    Node::setContentSize(s);
    layoutSlices();
}

void Scale9Sprite::setContentSize(Size s) { setPreferredSize(s); }

void Scale9Sprite::layoutSlices() {
    float colW[3], rowH[3];  // rows from the top
    for (int i = 0; i < 3; ++i) {
        // Column widths are read from the top row and row heights from the left column; the other
        // slices share these cuts.
        colW[i] = slices_[i] ? slices_[i]->getContentSize().width : 0;
        rowH[i] = slices_[i * 3] ? slices_[i * 3]->getContentSize().height : 0;
    }
    // Caps shrink together when the size is smaller than both of them.
    float capW = colW[0] + colW[2], capH = rowH[0] + rowH[2];
    // With caps of 30 and 30 and a preferred width of 45, the factor is 0.75: both caps become
    // 22.5 wide and the middle column 0.
    float shrinkX = capW > preferred_.width && capW > 0 ? preferred_.width / capW : 1;
    float shrinkY = capH > preferred_.height && capH > 0 ? preferred_.height / capH : 1;
    float outW[3] = {colW[0] * shrinkX, std::max(0.0f, preferred_.width - capW), colW[2] * shrinkX};
    float outH[3] = {rowH[0] * shrinkY, std::max(0.0f, preferred_.height - capH), rowH[2] * shrinkY};
    float x0[3] = {0, outW[0], outW[0] + outW[1]};
    // Slices are stored from the top but y grows upwards, so the top row gets the largest y.
    float yTop[3] = {preferred_.height - outH[0], outH[2], 0};  // lower edge of each row
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Sprite* s = slices_[row * 3 + col];
            if (!s) continue;
            Size own = s->getContentSize();
            s->setPosition(x0[col], yTop[row]);
            // Scale is target over own width: at a preferred width of 200 with three columns of
            // 30, the middle one fills 140 and scales by about 4.67. An empty slice gets 0,
            // avoiding a division by zero.
            s->setScaleX(own.width > 0 ? outW[col] / own.width : 0);
            s->setScaleY(own.height > 0 ? outH[row] / own.height : 0);
        }
    }
}

void Scale9Sprite::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    for (Sprite* s : slices_)
        if (s) s->setOpacity(o);
}

void Scale9Sprite::setColor(Color3B c) {
    Node::setColor(c);
    for (Sprite* s : slices_)
        if (s) s->setColor(c);
}

}  // namespace engine
