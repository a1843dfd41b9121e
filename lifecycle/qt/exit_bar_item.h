// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QString>

#include "lifecycle/exit_bar_explanation.h"
#include "platform/qt/qt_run.h"
#include "platform/qt/qt_timers.h"

namespace wheelwright::qtquick {

// The frame of the exit bar as assistive technologies and a first-time player see it: how many
// seconds of the idle countdown the bar's width stands for, and whether the one-line
// explanation is due, which exit_bar_explanation decides from what this item tells it (not
// final: QML derives its element).
class exit_bar_item : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExitBarFrame)
    Q_PROPERTY(double fullWidth READ full_width CONSTANT)
    Q_PROPERTY(double barWidth READ bar_width WRITE set_bar_width NOTIFY secondsLeftChanged)
    Q_PROPERTY(int secondsLeft READ seconds_left NOTIFY secondsLeftChanged)
    Q_PROPERTY(int countdownSeconds READ countdown_seconds CONSTANT)
    Q_PROPERTY(int screen READ screen WRITE set_screen NOTIFY explainingChanged)
    Q_PROPERTY(bool explaining READ explaining NOTIFY explainingChanged)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY textsChanged)
    Q_PROPERTY(QString explanation MEMBER explanation_ NOTIFY textsChanged)

  public:
    explicit exit_bar_item(QQuickItem* parent = nullptr);

    static double full_width();
    static int countdown_seconds();
    double bar_width() const { return bar_width_; }
    void set_bar_width(double width);
    int seconds_left() const;
    // Nothing is drawn before the first countdown.
    bool on_display() const { return isVisible() && bar_width_ > 0; }

    int screen() const { return explanation_rule_.screen(); }
    void set_screen(int screen);
    bool explaining() const { return explanation_rule_.explaining(); }

    const QString& name() const { return name_; }
    const QString& explanation() const { return explanation_; }

  signals:
    void secondsLeftChanged();
    void explainingChanged();
    void textsChanged();

  private:
    void follow_display();

    double bar_width_ = 0;
    qt_run run_;
    qt_timers timers_{run_};
    exit_bar_explanation explanation_rule_{timers_, [this] { emit explainingChanged(); }};
    QString name_;
    QString explanation_;
};

}  // namespace wheelwright::qtquick
