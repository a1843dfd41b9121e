// SPDX-License-Identifier: MIT
#include "platform/handler_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wheelwright {
namespace {

// Tests the rules by which handlers are kept and run. Handlers write a word into the event passed
// to them, so the list in ran shows which ones ran and in what order. A registration is known by
// its owner's address and a name.
struct event {
    std::vector<std::string> ran;
};

TEST(HandlerList, HandlersRunInTheOrderOfTheirRegistration) {
    handler_list<event> list;
    int a = 0, b = 0;
    list.add({&b, "second"}, [](event& e) { e.ran.push_back("b"); });
    // Registered last although its name sorts before the other, so an order by name would give a,
    // b instead.
    list.add({&a, "first"}, [](event& e) { e.ran.push_back("a"); });
    event e;
    list.run(e);
    EXPECT_EQ(e.ran, (std::vector<std::string>{"b", "a"}));
}

TEST(HandlerList, ASecondRegistrationOfTheSameHandlerIsIgnored) {
    handler_list<event> list;
    int owner = 0;
    EXPECT_TRUE(list.add({&owner, "h"}, [](event& e) { e.ran.push_back("once"); }));
    EXPECT_FALSE(list.add({&owner, "h"}, [](event& e) { e.ran.push_back("twice"); }));
    event e;
    list.run(e);
    // The handler registered first stays; the second does not replace it.
    EXPECT_EQ(e.ran, (std::vector<std::string>{"once"}));
}

TEST(HandlerList, AWeakRegistrationLapsesWithItsOwner) {
    handler_list<event> list;
    auto owner = std::make_shared<int>(0);
    list.add(
        {owner.get(), "h"}, [](event& e) { e.ran.push_back("weak"); }, holding::weak, owner);
    EXPECT_FALSE(list.empty());
    owner.reset();
    EXPECT_TRUE(list.empty());
    event e;
    list.run(e);
    EXPECT_TRUE(e.ran.empty());
}

TEST(HandlerList, AStrongRegistrationKeepsItsOwnerAlive) {
    handler_list<event> list;
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owner;
    list.add(
        {owner.get(), "h"}, [](event&) {}, holding::strong, owner);
    owner.reset();
    EXPECT_FALSE(watch.expired());
}

TEST(HandlerList, AHandlerRegisteredDuringAnEventWaitsForTheNextOne) {
    handler_list<event> list;
    int a = 0, b = 0;
    list.add({&a, "adds"}, [&](event& e) {
        e.ran.push_back("a");
        // This runs again in the second event, but the same owner and name are then already
        // registered, so b is written once.
        list.add({&b, "added"}, [](event& later) { later.ran.push_back("b"); });
    });
    event first, second;
    list.run(first);
    list.run(second);
    EXPECT_EQ(first.ran, (std::vector<std::string>{"a"}));
    EXPECT_EQ(second.ran, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace wheelwright
