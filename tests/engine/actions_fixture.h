// A stage for action tests: a running root node, and frames stepped through the
// director's action manager with the autorelease pool drained after each, as the
// frame loop does.
#pragma once

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/node/Node.h"

namespace engine::test {

inline constexpr float kFrame = 1 / 60.f;

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::get()->reset();
        root_ = Node::create();
        root_->onEnter();
    }
    void TearDown() override {
        root_->onExit();
        root_->cleanup();
        root_.reset();
        Director::get()->reset();
        AutoreleasePool::drain();
    }
    // A node on stage, owned by the root alone.
    Node* node() {
        Node* n = Node::create();
        root_->addChild(n);
        return n;
    }
    ActionManager& manager() { return *Director::get()->getActionManager(); }
    // One frame of actions without the end-of-frame drain.
    void step() { manager().update(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step();
            AutoreleasePool::drain();
        }
    }

    Ref<Node> root_;
};

}  // namespace engine::test
