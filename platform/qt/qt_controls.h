// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qt_run.h"

namespace wheelwright::qtquick {

class qt_text_field final : public text_field {
  public:
    explicit qt_text_field(QObject& item) : item_(&item) {}
    void set_text(std::string_view text) override;

  private:
    QPointer<QObject> item_;
};

class qt_object final : public displayed_object {
  public:
    explicit qt_object(QQuickItem& item) : item_(&item) {}
    double width() const override { return item_ ? item_->width() : 0; }
    void set_width(double width) override;
    QQuickItem* item() const { return item_; }

  private:
    QPointer<QQuickItem> item_;
};

// Runs a button's handlers on its pressed() signal, the moment the pointer goes down.
class press_relay final : public QObject {
    Q_OBJECT
  public:
    press_relay(const qt_run& run, QObject* parent) : QObject(parent), run_(run) {}
    std::vector<press_handler> handlers;

  public slots:
    void deliver();

  private:
    const qt_run& run_;
};

// A button of the layouts (a PressFace, with its pressed() signal). The layouts ship it
// disabled; marking it enables it.
class qt_button final : public button {
  public:
    qt_button(QObject& item, const qt_run& run);

    bool has_press_handler() const override { return !relay_->handlers.empty(); }
    void act_as_button() override;
    void add_press_handler(press_handler handler) override;
    void set_visible(bool visible) override;
    bool visible() const override { return visible_; }

  private:
    QPointer<QObject> item_;
    press_relay* relay_;
    bool visible_ = true;
};

// Controls found by objectName anywhere in the window, each wrapped once.
class qt_controls final : public control_set {
  public:
    qt_controls(QObject& window, const qt_run& run) : window_(window), run_(run) {}

    text_field& text_field_named(std::string_view name) override;
    button& button_named(std::string_view name) override;
    displayed_object& object_named(std::string_view name) override;

  private:
    QObject& find(std::string_view name) const;

    QObject& window_;
    const qt_run& run_;
    std::map<std::string, std::unique_ptr<qt_text_field>, std::less<>> texts_;
    std::map<std::string, std::unique_ptr<qt_button>, std::less<>> buttons_;
    std::map<std::string, std::unique_ptr<qt_object>, std::less<>> objects_;
};

}  // namespace wheelwright::qtquick
