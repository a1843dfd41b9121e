// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleObject>
#include <QQuickWindow>

#include "lifecycle/qt/exit_bar_item.h"

namespace wheelwright::qtquick {

// The exit bar to assistive technologies: a progress bar named by the layout, whose value is
// the seconds of the idle countdown left and whose description is the explanation. Qt Quick
// gives no item of its own a value but sliders, spin boxes, dials and scroll bars.
class exit_bar_accessible final : public QAccessibleObject, public QAccessibleValueInterface {
  public:
    explicit exit_bar_accessible(exit_bar_item& bar) : QAccessibleObject(&bar) {}

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return bar().window(); }
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::ProgressBar; }
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType kind) override;

    QVariant currentValue() const override { return bar().seconds_left(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return exit_bar_item::countdown_seconds(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    exit_bar_item& bar() const { return *static_cast<exit_bar_item*>(object()); }
};

// Makes every exit bar answer assistive technologies as above. Call before the layouts load,
// so that no bar has been described otherwise.
void install_exit_bar_accessibility();

}  // namespace wheelwright::qtquick
