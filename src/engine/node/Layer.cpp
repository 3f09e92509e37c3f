/*
 * Ties a layer's touch, keypad and accelerometer registrations to its time on stage. The enable
 * flags can be set before that; entry turns them into registrations with the director's
 * dispatchers, and exit or destruction withdraws them. On a running layer the enabling setters act
 * at once. The init methods give layers and scenes the window's size, which a colour layer may
 * then replace with its own.
 */
#include "engine/node/Layer.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"

namespace engine {

Layer::Layer() = default;

Layer::~Layer() {
    // Registrations live only while on stage, but a layer freed early must not
    // leave a dangling handler.
    auto* d = Director::get();
    // The casts choose between the two removeDelegate overloads and pass the address of the
    // matching base, which serves as the key. Both kinds are removed because the targeted mode may
    // have changed since registration.
    d->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    d->getTouchDispatcher()->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    d->getKeypadDispatcher()->remove(this);
    d->getAccelerometer()->remove(this);
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    // With the anchor ignored for placement, the centre serves only scaling and rotation: a
    // 480x320 layer at (0, 0) keeps its corner there, yet scales about (240, 160).
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    auto* td = Director::get()->getTouchDispatcher();
    if (targeted_)
        td->addTargetedDelegate(this, touchPriority_, swallow_);
    else
        td->addStandardDelegate(this, touchPriority_);
}

void Layer::setTouchEnabled(bool on) {
    // An unchanged flag returns early, so enabling twice does not register twice.
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    // Off stage the flag alone is stored; onEnter reads it later.
    if (!running_) return;
    if (on) {
        registerWithTouchDispatcher();
    } else {
        auto* td = Director::get()->getTouchDispatcher();
        td->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        td->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    }
}

void Layer::setKeypadEnabled(bool on) {
    if (keypadEnabled_ == on) return;
    keypadEnabled_ = on;
    if (!running_) return;
    if (on)
        Director::get()->getKeypadDispatcher()->add(this);
    else
        Director::get()->getKeypadDispatcher()->remove(this);
}

void Layer::setAccelerometerEnabled(bool on) {
    if (accelEnabled_ == on) return;
    accelEnabled_ = on;
    if (!running_) return;
    if (on)
        Director::get()->getAccelerometer()->add(this);
    else
        Director::get()->getAccelerometer()->remove(this);
}

void Layer::setAccelerometerInterval(double s) { Director::get()->getAccelerometer()->setInterval(s); }

void Layer::onEnter() {
    auto* d = Director::get();
    // Registering before Node::onEnter puts this layer ahead of its child layers in time, so of
    // targeted handlers with equal priority the children are served first.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) d->getKeypadDispatcher()->add(this);
    if (accelEnabled_) d->getAccelerometer()->add(this);
    Node::onEnter();
}

void Layer::onExit() {
    auto* d = Director::get();
    d->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    d->getTouchDispatcher()->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    d->getKeypadDispatcher()->remove(this);
    d->getAccelerometer()->remove(this);
    Node::onExit();
}

bool LayerColor::init() { return init(Color4B{0, 0, 0, 0}); }

bool LayerColor::init(Color4B c) {
    Size w = Director::get()->getWinSize();
    return init(c, w.width, w.height);
}

bool LayerColor::init(Color4B c, float w, float h) {
    if (!Layer::init()) return false;
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
    // Must follow Layer::init, which sets the window's size and would overwrite this one.
    setContentSize({w, h});
    return true;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getWinSize());
    return true;
}

}  // namespace engine
