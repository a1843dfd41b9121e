// SPDX-License-Identifier: MIT
#include "platform/qt/qt_controls.h"

#include <stdexcept>

namespace wheelwright::qtquick {

namespace {
// Presents Qt Quick items, found by objectName, through the program's control interfaces. The
// first request for a name finds the item and stores a wrapper; later ones return the same wrapper
// with the state it has gathered. The setters pass over an item that has since been destroyed, and
// a button's pressed() signal reaches its handlers through a press_relay.
QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// If make() throws, nothing is stored and the next request searches again. The map holds pointers,
// so returned references stay good as it grows.
template <class Map, class Make>
auto& wrap_once(Map& map, std::string_view name, Make make) {
    auto found = map.find(name);
    if (found == map.end()) found = map.emplace(std::string(name), make()).first;
    return *found->second;
}
}  // namespace

void qt_text_field::set_text(std::string_view text) {
    if (item_) item_->setProperty("text", to_qstring(text));
}

void qt_object::set_width(double width) {
    if (item_) item_->setWidth(width);
}

void press_relay::deliver() {
    if (run_.exited) return;
    // A handler may add handlers to this button, which could reallocate the vector; those added
    // wait for the next press.
    const std::vector<press_handler> snapshot = handlers;
    for (const auto& handler : snapshot)
        handler(press_event{});
}

qt_button::qt_button(QObject& item, const qt_run& run)
    : item_(&item), relay_(new press_relay(run, &item)) {
    // Connected by signature at run time, so an item without pressed() is refused here.
    if (!QObject::connect(&item, SIGNAL(pressed()), relay_, SLOT(deliver())))
        throw std::invalid_argument("not a button: " + item.objectName().toStdString());
}

void qt_button::act_as_button() {
    if (item_) item_->setProperty("enabled", true);
}

void qt_button::add_press_handler(press_handler handler) {
    relay_->handlers.push_back(std::move(handler));
}

void qt_button::set_visible(bool visible) {
    // Keeps the last value set here; it is not read from the item, and starts as true.
    visible_ = visible;
    if (item_) item_->setProperty("visible", visible);
}

QObject& qt_controls::find(std::string_view name) const {
    QObject* found = window_.findChild<QObject*>(to_qstring(name));
    if (!found) throw std::out_of_range("the layouts place no control named " + std::string(name));
    return *found;
}

text_field& qt_controls::text_field_named(std::string_view name) {
    return wrap_once(texts_, name, [&] { return std::make_unique<qt_text_field>(find(name)); });
}

button& qt_controls::button_named(std::string_view name) {
    return wrap_once(buttons_, name, [&] { return std::make_unique<qt_button>(find(name), run_); });
}

displayed_object& qt_controls::object_named(std::string_view name) {
    return wrap_once(objects_, name, [&] {
        auto* item = qobject_cast<QQuickItem*>(&find(name));
        if (!item) throw std::invalid_argument("not a displayed item: " + std::string(name));
        return std::make_unique<qt_object>(*item);
    });
}

}  // namespace wheelwright::qtquick
