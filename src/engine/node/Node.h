// The scene-graph node: transform, children, stage entry and exit, actions and
// schedules. Points have their origin at the lower left; rotation is clockwise in
// degrees. Children are drawn by z, then by order of adding; negative z before the
// parent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Scheduler;
class ActionManager;
class Touch;

// What tools and tests can read of a node beyond its transform.
struct NodeInfo {
    std::string picture;              // file or frame name as the code asked for it
    std::optional<std::string> text;  // labels, digit labels too
    std::optional<bool> enabled;      // buttons and draggable sprites
    bool colored = false;             // opacity and colour apply
};

class Node : public Object {
public:
    static Node* create() { return engine::create<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- transform -------------------------------------------------------
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }

    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * content_.width, anchor_.y * content_.height}; }
    // Scenes, layers and menus ignore their anchor for positioning (they are placed
    // by their lower-left corner) and use it only for scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool v);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size s);
    Size getContentSize() const { return content_; }

    virtual void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible, and so is every ancestor.
    bool isVisibleOnStage() const;

    // Opacity and colour belong to the node alone; they do not pass to children
    // (a menu passes them to its items by overriding these).
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    virtual Color3B getColor() const { return color_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertToWorldSpaceAR(Vec2 local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    // A touch's location (already in GL points) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* t) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- tree --------------------------------------------------------------
    // Adding without a z keeps the node's own z.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    int getZOrder() const { return z_; }
    int getLocalZOrder() const { return z_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& getName() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- stage ---------------------------------------------------------------
    // A parent enters before its children; they enter in drawing order.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions -------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- schedules -------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Per-frame update(dt), served in order of scheduling.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    // A named timer. Scheduling a key again changes its interval and adds no
    // second timer. repeat counts extra runs (kRepeatForever for none).
    static constexpr unsigned kRepeatForever = 0xfffffffe;
    void schedule(TimerCallback cb, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(TimerCallback cb, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    // --- drawing ---------------------------------------------------------------
    // Draws this node and its children under the given parent transform.
    virtual void visit(Renderer& r, const AffineTransform& parentToWorld);
    // Draws this node's own content; world is nodeToWorld.
    virtual void draw(Renderer& r, const AffineTransform& world) {
        (void)r;
        (void)world;
    }

    // Drawing-order position among siblings (for stable sorting).
    unsigned arrivalOrder() const { return arrival_; }
    // C++ class name for tools (the driver's tree).
    virtual const char* className() const { return "Node"; }
    virtual void inspect(NodeInfo& info) const { (void)info; }

protected:
    void sortChildren();
    void detachChild(Node* child, std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size content_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_ = colors::White;
    int z_ = 0;
    int tag_ = -1;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each holds one reference
    bool childrenDirty_ = false;
    bool running_ = false;
    unsigned arrival_ = 0;
};

}  // namespace engine
