// Reference counts belong to the main loop. A worker thread that must let go
// of an engine object hands its reference here; the main loop drops it at the
// start of its next frame (or when the posted work is thrown away).
#pragma once

#include <memory>
#include <utility>

#include "engine/app/Director.h"
#include "engine/base/Object.h"

namespace KXSupports {

template <class T>
void releaseOnMainLoop(engine::Ref<T>&& ref) {
    if (!ref) return;
    // The Ref moves without touching the count; it dies with the posted work,
    // which the main loop owns.
    auto held = std::make_shared<engine::Ref<T>>(std::move(ref));
    engine::Director::get()->post([held = std::move(held)] {});
}

// The caller owns one reference to the object and gives it up here.
inline void releaseOnMainLoop(engine::Object* adopted) {
    if (!adopted) return;
    struct Owned {
        engine::Object* object;
        ~Owned() { object->release(); }
    };
    std::shared_ptr<Owned> held(new Owned{adopted});
    engine::Director::get()->post([held = std::move(held)] {});
}

}  // namespace KXSupports
