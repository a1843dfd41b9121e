// SPDX-License-Identifier: MIT
#include "ads/qt/house_advert_service.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <stdexcept>

namespace wheelwright::qtquick {
namespace {

const QUrl advert_layout(QStringLiteral("qrc:/Wheelwright/Adverts/HouseAdvert.qml"));

bool is_back(const QKeyEvent& key) {
    return key.key() == Qt::Key_Back || key.key() == Qt::Key_Escape;
}

// The keys that move the focus or press the focused control: they reach the advert's own close
// control, the one control to hold the focus while the advert covers the app.
bool serves_the_close_control(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

}  // namespace

house_advert_service::house_advert_service(QQuickWindow& window, house_advert_settings settings)
    : window_(window), settings_(settings) {
    load_timer_.setSingleShot(true);
    connect(&load_timer_, &QTimer::timeout, this, &house_advert_service::loaded);
    // Installed after the app's own key filter, so it sees a key first.
    window_.installEventFilter(this);
}

house_advert_service::~house_advert_service() {
    window_.removeEventFilter(this);
    delete overlay_.data();
}

void house_advert_service::initialise(std::string_view) {}

// A request while one is loading or pending leaves that one in place.
void house_advert_service::request_interstitial(std::string_view, bool show_when_loaded) {
    show_when_loaded_ = show_when_loaded;
    if (pending_ || load_timer_.isActive()) return;
    if (settings_.outcome == house_advert_settings::fill::never_loads) return;
    load_timer_.start(settings_.load_time);
}

void house_advert_service::loaded() {
    if (settings_.outcome != house_advert_settings::fill::loads) return;
    pending_ = true;
    if (show_when_loaded_) show_interstitial();
}

void house_advert_service::show_interstitial() {
    if (!pending_ || showing()) return;
    auto* engine = qmlEngine(&window_);
    if (!engine) throw std::logic_error("the window was not made by a QML engine");
    QQmlComponent component(engine, advert_layout);
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) throw std::runtime_error(component.errorString().toStdString());
    pending_ = false;
    item->setParentItem(window_.contentItem());
    item->setZ(1e6);
    connect(item, SIGNAL(closeRequested()), this, SLOT(close()));
    overlay_ = item;
    focus_before_ = window_.activeFocusItem();
    hide_covered(*item);
    if (auto* control = item->findChild<QQuickItem*>(QStringLiteral("advert_close")))
        control->forceActiveFocus(Qt::PopupFocusReason);
}

// The screens under the interstitial are hidden while it is up: it covers them wholly, so the
// picture is the same, and hidden they are not reported as showing and take no accessible press,
// as pointer presses already do not reach them.
void house_advert_service::hide_covered(const QQuickItem& overlay) {
    for (QQuickItem* item : window_.contentItem()->childItems()) {
        if (item == &overlay || !item->isVisible()) continue;
        item->setVisible(false);
        covered_.emplace_back(item);
    }
}

void house_advert_service::show_covered() {
    for (const auto& item : covered_)
        if (item) item->setVisible(true);
    covered_.clear();
}

void house_advert_service::close() {
    if (!showing()) return;
    overlay_->deleteLater();
    overlay_.clear();
    show_covered();
    if (focus_before_) focus_before_->forceActiveFocus(Qt::PopupFocusReason);
    focus_before_.clear();
    // The close reaches the app as an event of its own, after the press that caused it.
    QMetaObject::invokeMethod(this, &house_advert_service::notify_dismissal, Qt::QueuedConnection);
}

void house_advert_service::add_dismissal_handler(dismissal_handler handler) {
    handlers_.add(std::move(handler));
}

void house_advert_service::notify_dismissal() {
    handlers_.notify();
}

// While the interstitial covers the app, Back closes it and no key reaches the app.
bool house_advert_service::eventFilter(QObject* watched, QEvent* event) {
    if (!showing() || watched != &window_) return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (serves_the_close_control(key)) return false;
    if (event->type() == QEvent::KeyPress && is_back(key)) close();
    event->accept();
    return true;
}

}  // namespace wheelwright::qtquick
