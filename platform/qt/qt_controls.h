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

// Runs a button's handlers on its pressed() signal, the moment the pointer goes down, and its
// release handlers on released(), which the layouts also give when the press is taken away.
class press_relay final : public QObject {
    Q_OBJECT
  public:
    press_relay(const qt_run& run, QObject* parent) : QObject(parent), run_(run) {}
    std::vector<press_handler> handlers;
    std::vector<release_handler> release_handlers;

  public slots:
    void deliver();
    void deliver_release();

  private:
    const qt_run& run_;
};

// Runs a surface's handlers on its dragged(dx, dy) signal, given when the pointer is lifted.
class drag_relay final : public QObject {
    Q_OBJECT
  public:
    drag_relay(const qt_run& run, QObject* parent) : QObject(parent), run_(run) {}
    std::vector<drag_handler> handlers;

  public slots:
    void deliver(double dx, double dy);

  private:
    const qt_run& run_;
};

class qt_drag_surface final : public drag_surface {
  public:
    qt_drag_surface(QObject& item, const qt_run& run);
    bool has_drag_handler() const override { return !relay_->handlers.empty(); }
    void add_drag_handler(drag_handler handler) override;

  private:
    drag_relay* relay_;
};

// A button of the layouts (a PressFace, with its pressed() signal). The layouts ship it
// disabled; marking it enables it.
class qt_button final : public button {
  public:
    qt_button(QObject& item, const qt_run& run);

    bool has_press_handler() const override { return !relay_->handlers.empty(); }
    void act_as_button() override;
    void add_press_handler(press_handler handler) override;
    void add_release_handler(release_handler handler) override;
    void set_visible(bool visible) override;
    bool visible() const override { return visible_; }
    void set_dimmed(bool dimmed) override;
    bool dimmed() const override { return dimmed_; }

  private:
    QPointer<QObject> item_;
    press_relay* relay_;
    bool visible_ = true;
    bool dimmed_ = false;
    bool release_connected_ = false;
};

// Controls found by objectName anywhere in the window, each wrapped once.
class qt_controls final : public control_set {
  public:
    qt_controls(QObject& window, const qt_run& run) : window_(window), run_(run) {}

    text_field& text_field_named(std::string_view name) override;
    button& button_named(std::string_view name) override;
    displayed_object& object_named(std::string_view name) override;
    drag_surface& drag_surface_named(std::string_view name) override;

  private:
    QObject& find(std::string_view name) const;

    QObject& window_;
    const qt_run& run_;
    std::map<std::string, std::unique_ptr<qt_text_field>, std::less<>> texts_;
    std::map<std::string, std::unique_ptr<qt_button>, std::less<>> buttons_;
    std::map<std::string, std::unique_ptr<qt_object>, std::less<>> objects_;
    std::map<std::string, std::unique_ptr<qt_drag_surface>, std::less<>> surfaces_;
};

}  // namespace wheelwright::qtquick
