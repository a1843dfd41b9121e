// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/app_services.h"
#include "platform/qt/qt_run.h"
#include "platform/qt/screen_keeper.h"

namespace wheelwright::qtquick {

// Activation and deactivation come from QGuiApplication::applicationStateChanged, through
// set_application_state, which tests call too: emitting the signal by hand would leave
// QGuiApplication::applicationState() behind. Before a change of state is delivered,
// `deliver_due_first` delivers what fell due while the event loop was held up in the
// background, so a countdown that ran out there ends the run before the activation arrives.
class qt_services final : public QObject, public app_services {
  public:
    qt_services(qt_run& run, std::function<void()> stop_everything, std::function<void()> end_run,
                std::function<void()> deliver_due_first = {});

    bool has_handler(app_event_kind kind) const override { return !list(kind).empty(); }
    void add_handler(app_event_kind kind, handler_id id, handler_list<app_event>::handler handler,
                     holding how, std::shared_ptr<const void> owner) override;

    // Holds the screen on while the application is in front, the way the system offers; the
    // count and the path tell tests what was asked and how it was served.
    void keep_awake() override;
    void exit() override;
    std::string processor_architecture() const override;

    // The processor name as Qt spells it; tests put another device's name in its place.
    void set_cpu_architecture_source(std::function<QString()> source) {
        cpu_architecture_ = std::move(source);
    }
    void set_screen_keeper(std::unique_ptr<screen_keeper> keeper) { keeper_ = std::move(keeper); }
    keep_awake_path keep_awake_path_taken() { return keeper().path(); }

    // Only a change between in front (Qt::ApplicationActive) and not is delivered. If the
    // application is in front already when the first activation handler is registered, one
    // activation is reported soon after, as the start.
    void set_application_state(Qt::ApplicationState state);

    int keep_awake_requests() const { return keep_awake_requests_; }
    bool exit_requested() const { return run_.exited; }

  private:
    void deliver(app_event_kind kind);
    void report_start_in_front();
    // Made when first needed: the desktop's keeper connects to the session bus, which the first
    // frame need not wait for.
    screen_keeper& keeper();

    handler_list<app_event>& list(app_event_kind kind) {
        return kind == app_event_kind::activate ? activate_ : deactivate_;
    }
    const handler_list<app_event>& list(app_event_kind kind) const {
        return kind == app_event_kind::activate ? activate_ : deactivate_;
    }

    qt_run& run_;
    std::function<void()> stop_everything_;
    std::function<void()> end_run_;
    std::function<void()> deliver_due_first_;
    std::function<QString()> cpu_architecture_;
    std::unique_ptr<screen_keeper> keeper_;
    handler_list<app_event> activate_;
    handler_list<app_event> deactivate_;
    bool in_front_;
    bool activation_delivered_ = false;  // to a handler
    bool start_report_due_ = false;
    int keep_awake_requests_ = 0;
};

}  // namespace wheelwright::qtquick
