// SPDX-License-Identifier: MIT
#include "platform/qt/qt_services.h"

#include <QSysInfo>

namespace wheelwright::qtquick {

qt_services::qt_services(qt_run& run, std::function<void()> stop_everything,
                         std::function<void()> end_run, std::function<void()> deliver_due_first)
    : run_(run),
      stop_everything_(std::move(stop_everything)),
      end_run_(std::move(end_run)),
      deliver_due_first_(std::move(deliver_due_first)),
      cpu_architecture_(&QSysInfo::currentCpuArchitecture),
      in_front_(QGuiApplication::applicationState() == Qt::ApplicationActive) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &qt_services::set_application_state);
}

void qt_services::add_handler(app_event_kind kind, handler_id id,
                              handler_list<app_event>::handler handler, holding how,
                              std::shared_ptr<const void> owner) {
    list(kind).add(id, std::move(handler), how, std::move(owner));
    if (kind == app_event_kind::activate && in_front_ && !activation_delivered_ &&
        !start_report_due_) {
        start_report_due_ = true;
        QMetaObject::invokeMethod(this, &qt_services::report_start_in_front, Qt::QueuedConnection);
    }
}

// The window usually comes to the front before the splash screen has registered anything;
// reported afterwards, as an event of its own, that first activation keeps the device awake
// from the start and not only from the first return to the front.
void qt_services::report_start_in_front() {
    if (!in_front_ || activation_delivered_ || run_.exited) return;
    deliver(app_event_kind::activate);
}

void qt_services::set_application_state(Qt::ApplicationState state) {
    const bool in_front = state == Qt::ApplicationActive;
    if (in_front == in_front_ || run_.exited) return;
    in_front_ = in_front;
    if (deliver_due_first_) deliver_due_first_();
    if (run_.exited) return;
    if (!in_front && keeper_) keeper_->behind();
    deliver(in_front ? app_event_kind::activate : app_event_kind::deactivate);
}

void qt_services::deliver(app_event_kind kind) {
    if (kind == app_event_kind::activate && has_handler(kind)) activation_delivered_ = true;
    app_event event{kind};
    list(kind).run(event);
}

// The event loop returns once the handler that asked has finished; until then nothing more
// reaches the application.
void qt_services::exit() {
    if (run_.exited) return;
    run_.exited = true;
    stop_everything_();
    end_run_();
}

void qt_services::keep_awake() {
    ++keep_awake_requests_;
    keeper().hold();
}

screen_keeper& qt_services::keeper() {
    if (!keeper_) keeper_ = make_screen_keeper();
    return *keeper_;
}

std::string qt_services::processor_architecture() const {
    return architecture_text(cpu_architecture_().toStdString());
}

}  // namespace wheelwright::qtquick
