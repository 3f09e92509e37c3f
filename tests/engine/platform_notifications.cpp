// The notification centre: who hears a post, and what removal during one does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Notifications.h"

using engine::NotificationCenter;
using engine::Object;

namespace {

// Registers callbacks with the shared notification centre, posts to it, and compares the order in
// which they were heard. An observer is known by its object together with the name it listens for,
// and may also be tied to one sender. The callbacks refer to the fixture and to locals, so
// TearDown removes those of the three member objects; a test that registers another object must
// remove it itself.
class NotificationsTest : public testing::Test {
protected:
    void TearDown() override {
        for (Object* o : {&a_, &b_, &c_}) centre_->removeAllObservers(o);
    }
    NotificationCenter* centre_ = NotificationCenter::get();
    Object a_, b_, c_;
    std::vector<std::string> heard_;
};

TEST_F(NotificationsTest, PostReachesObserversOfItsNameAndSender) {
    Object sender, other;
    centre_->addObserver(
        &a_, [&](Object* o) { heard_.push_back(o == &sender ? "a:sender" : "a"); }, "COINS");
    centre_->addObserver(
        &a_, [&](Object*) { heard_.push_back("a twice"); }, "COINS");  // ignored
    centre_->addObserver(
        &b_, [&](Object*) { heard_.push_back("b"); }, "COINS", &sender);
    centre_->addObserver(
        &c_, [&](Object*) { heard_.push_back("c"); }, "SHARE");

    centre_->postNotification("COINS");
    centre_->postNotification("COINS", &other);
    centre_->postNotification("COINS", &sender);
    centre_->postNotification("coins");
    // The first two posts reach only a, since b wants the one sender. The third reaches both in
    // the order they were added, and "coins" reaches nobody because case counts.
    EXPECT_EQ(heard_, (std::vector<std::string>{"a", "a", "a:sender", "b"}));

    heard_.clear();
    centre_->removeObserver(&a_, "COINS");
    // Returns how many registrations it removed; b had one.
    EXPECT_EQ(centre_->removeAllObservers(&b_), 1);
    centre_->postNotification("COINS", &sender);
    centre_->postNotification("SHARE");
    EXPECT_EQ(heard_, (std::vector<std::string>{"c"}));
}

TEST_F(NotificationsTest, ChangesDuringDeliveryApplyAtOnce) {
    // a removes b, which was due after it; c removes itself; an observer added
    // during the post waits for the next one.
    Object d;
    centre_->addObserver(
        &a_,
        [&](Object*) {
            heard_.push_back("a");
            centre_->removeObserver(&b_, "N");
            centre_->addObserver(
                &d, [&](Object*) { heard_.push_back("d"); }, "N");
        },
        "N");
    centre_->addObserver(
        &b_, [&](Object*) { heard_.push_back("b"); }, "N");
    centre_->addObserver(
        &c_,
        [&](Object*) {
            heard_.push_back("c");
            // Removes the callback that is running, so it uses nothing but c_ and the centre, and
            // does so last.
            centre_->removeAllObservers(&c_);
        },
        "N");

    centre_->postNotification("N");
    EXPECT_EQ(heard_, (std::vector<std::string>{"a", "c"}));
    heard_.clear();
    centre_->postNotification("N");
    // In the second post a adds d again, but d is already registered for this name, so it is heard
    // once.
    EXPECT_EQ(heard_, (std::vector<std::string>{"a", "d"}));
    // d is a local that TearDown does not know, so it would stay registered after its end.
    centre_->removeAllObservers(&d);
}

}  // namespace
