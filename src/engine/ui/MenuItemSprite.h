// Items that show pictures: one node for the normal look, and optional ones for
// the selected and disabled looks; the image item makes them from files.
#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback cb = {}) {
        return engine::create<MenuItemSprite>(normal, selected, disabled, std::move(cb));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Callback cb) {
        return engine::create<MenuItemSprite>(normal, selected, nullptr, std::move(cb));
    }
    using MenuItem::init;
    virtual bool init(Node* normal, Node* selected, Node* disabled, Callback cb);

    // The item takes the normal picture's size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    // The file or frame name of the normal picture, as the code asked for it.
    std::string getNormalPictureName() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    void inspect(NodeInfo& info) const override;
    const char* className() const override { return "MenuItemSprite"; }

protected:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();
    Node* normal_ = nullptr;  // children
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal picture cannot be loaded; an empty name means no
    // picture for that state.
    static MenuItemImage* create(const std::string& normal, const std::string& selected = "",
                                 const std::string& disabled = "", Callback cb = {}) {
        return engine::create<MenuItemImage>(normal, selected, disabled, std::move(cb));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb) {
        return engine::create<MenuItemImage>(normal, selected, std::string(), std::move(cb));
    }
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback cb);

    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    // By file name; false (and the old picture kept) when it cannot be loaded.
    bool setNormalImage(const std::string& file);
    bool setSelectedImage(const std::string& file);
    bool setDisabledImage(const std::string& file);
    const char* className() const override { return "MenuItemImage"; }
};

// An item that steps through several sub-items on each press and shows the
// current one.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(std::vector<MenuItem*> items, Callback cb = {}) {
        return engine::create<MenuItemToggle>(std::move(items), std::move(cb));
    }
    using MenuItem::init;
    bool init(std::vector<MenuItem*> items, Callback cb);

    MenuItem* selectedItem() const { return items_.at(index_); }
    void setSelectedIndex(std::size_t i);
    std::size_t getSelectedIndex() const { return index_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    const char* className() const override { return "MenuItemToggle"; }

private:
    static constexpr int kCurrentItemTag = 0xc0c05001;
    RefVector<MenuItem> items_;
    std::size_t index_ = 0;
};

}  // namespace engine
