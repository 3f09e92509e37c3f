// Menu items: the plain item with its callback and its enabled and selected
// states, and the items that show a label.
#pragma once

#include <functional>
#include <string>

#include "engine/node/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;
    static MenuItem* create(Callback cb = {}) { return engine::create<MenuItem>(std::move(cb)); }
    bool init() override { return init(Callback{}); }
    virtual bool init(Callback cb);

    // Runs the callback when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    // Whether a point in world space falls on the item. A node at scale 0,
    // or under one, is never hit.
    bool hitTest(Vec2 world) const;
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }

    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "MenuItem"; }

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item that shows a text node; it grows while pressed and greys out when
// disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback cb = {}) {
        return engine::create<MenuItemLabel>(label, std::move(cb));
    }
    using MenuItem::init;
    virtual bool init(Node* label, Callback cb);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Sets the text when the label is a text node.
    void setString(const std::string& text);
    std::string getString() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "MenuItemLabel"; }

protected:
    static constexpr float kZoom = 1.2f;
    Node* label_ = nullptr;  // a child
    Color3B colorBackup_ = colors::White;
    Color3B disabledColor_{126, 126, 126};
    float originalScale_ = 1;
};

// A label item made from a text in a font.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, Callback cb = {}) {
        return engine::create<MenuItemFont>(text, std::move(cb));
    }
    using MenuItemLabel::init;
    bool init(const std::string& text, Callback cb);

    static const std::string& defaultFontName();
    static float defaultFontSize();
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const char* className() const override { return "MenuItemFont"; }

private:
    void rebuild();
    std::string fontName_;
    float fontSize_ = 0;
};

}  // namespace engine
