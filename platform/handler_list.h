// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace wheelwright {

// Names one handler for the purpose of refusing a second registration: the object that owns it
// and the handler's name within that object.
struct handler_id {
    const void* owner = nullptr;
    std::string_view name;

    bool operator==(const handler_id&) const = default;
};

// A strongly held registration keeps its owner alive; a weakly held one lapses, and stops
// counting as registered, when its owner goes.
enum class holding { strong, weak };

// The handlers of one kind of event, run in the order they were registered. A second
// registration of the same handler_id is ignored, so no event ever runs a handler twice.
template <class Event>
class handler_list {
  public:
    using handler = std::function<void(Event&)>;

    // Answers whether the handler was added.
    bool add(handler_id id, handler fn, holding how = holding::strong,
             std::shared_ptr<const void> owner = {}) {
        if (contains(id)) return false;
        entry e{id, std::move(fn), how == holding::weak && owner != nullptr, owner, {}};
        if (how == holding::strong) e.strong = std::move(owner);
        entries_.push_back(std::move(e));
        return true;
    }

    bool contains(handler_id id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const entry& e) { return e.id == id && e.alive(); });
    }

    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const entry& e) { return e.alive(); });
    }

    // Handlers registered while the event runs wait for the next event.
    void run(Event& event) {
        const std::vector<entry> snapshot = entries_;
        for (const entry& e : snapshot) {
            if (e.alive()) e.fn(event);
        }
    }

  private:
    struct entry {
        handler_id id;
        handler fn;
        bool weakly_held = false;  // only a weak registration with an owner can lapse
        std::weak_ptr<const void> weak;
        std::shared_ptr<const void> strong;

        bool alive() const { return !weakly_held || !weak.expired(); }
    };

    std::vector<entry> entries_;
};

}  // namespace wheelwright
