// SPDX-License-Identifier: MIT
#include "ads/android/bridged_advertising_service.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using wheelwright::android::bridged_advertising_service;
using wheelwright::android::interstitial_bridge;

namespace {

// The Java helper as its contract describes it: reports come from a thread of its own, under
// the lock that detach() takes. `ready` stays up until the test says the advert has gone, as
// the helper's did until its posted show ran.
struct helper_state {
    std::mutex lock;
    std::intptr_t handle = 0;
    bool ready = false;
    std::vector<std::int64_t> shows;
};

class fake_helper final : public interstitial_bridge {
  public:
    explicit fake_helper(std::shared_ptr<helper_state> state) : state_(std::move(state)) {}

    void attach(std::intptr_t handle) override {
        const std::lock_guard hold(state_->lock);
        state_->handle = handle;
    }
    void detach() override {
        const std::lock_guard hold(state_->lock);
        state_->handle = 0;
    }
    void initialise() override {}
    void request(std::string_view) override {}
    bool ready() const override {
        const std::lock_guard hold(state_->lock);
        return state_->ready;
    }
    void show(std::int64_t token) override {
        const std::lock_guard hold(state_->lock);
        state_->shows.push_back(token);
    }

  private:
    std::shared_ptr<helper_state> state_;
};

// The helper's main thread reporting the end of a show, as the Java side does.
void report_from_helper_thread(helper_state& state, std::int64_t token) {
    std::thread([&state, token] {
        const std::lock_guard hold(state.lock);
        if (state.handle != 0) bridged_advertising_service::report_dismissal(state.handle, token);
    }).join();
}

}  // namespace

class BridgedAdvertising : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        helper = std::make_shared<helper_state>();
        service =
            std::make_unique<bridged_advertising_service>(std::make_unique<fake_helper>(helper));
        closes = 0;
        service->add_dismissal_handler([this](const auto&) {
            ++closes;
            close_thread = QThread::currentThread();
        });
    }
    void cleanup() { service.reset(); }

    void a_close_reported_on_the_helpers_thread_is_handled_on_the_services_thread();
    void two_quick_entries_show_one_advert();
    void a_stray_or_repeated_report_does_nothing();
    void no_report_reaches_a_service_that_has_gone();

  private:
    std::shared_ptr<helper_state> helper;
    std::unique_ptr<bridged_advertising_service> service;
    int closes = 0;
    QThread* close_thread = nullptr;
};

void BridgedAdvertising::
    a_close_reported_on_the_helpers_thread_is_handled_on_the_services_thread() {
    helper->ready = true;
    service->show_interstitial();
    QCOMPARE(helper->shows.size(), 1u);
    report_from_helper_thread(*helper, helper->shows.back());
    QCOMPARE(closes, 0);  // only posted so far
    QTRY_COMPARE(closes, 1);
    QCOMPARE(close_thread, QThread::currentThread());
}

void BridgedAdvertising::two_quick_entries_show_one_advert() {
    helper->ready = true;
    service->show_interstitial();
    QVERIFY(!service->interstitial_ready());
    service->show_interstitial();
    QCOMPARE(helper->shows.size(), 1u);
    report_from_helper_thread(*helper, helper->shows.back());
    QTRY_COMPARE(closes, 1);
    // The next load: one more show, with a token of its own.
    QVERIFY(service->interstitial_ready());
    service->show_interstitial();
    QCOMPARE(helper->shows.size(), 2u);
    QVERIFY(helper->shows[1] != helper->shows[0]);
}

void BridgedAdvertising::a_stray_or_repeated_report_does_nothing() {
    report_from_helper_thread(*helper, 1);  // nothing shown yet
    helper->ready = true;
    service->show_interstitial();
    const std::int64_t token = helper->shows.back();
    report_from_helper_thread(*helper, token + 1);
    report_from_helper_thread(*helper, token);
    report_from_helper_thread(*helper, token);
    QTest::qWait(50);
    QCOMPARE(closes, 1);
}

// Reports keep coming from the helper's thread while services are made and destroyed; each
// service lets go of the helper before it goes, and a report posted just before is dropped
// with it. Under the sanitizers a report that reached a freed service would be caught.
void BridgedAdvertising::no_report_reaches_a_service_that_has_gone() {
    std::atomic<bool> reporting = true;
    std::thread reporter([this, &reporting] {
        while (reporting) {
            const std::lock_guard hold(helper->lock);
            if (helper->handle != 0)
                bridged_advertising_service::report_dismissal(helper->handle, 1);
        }
    });
    std::atomic<int> late_closes = 0;
    for (int round = 0; round < 200; ++round) {
        auto next =
            std::make_unique<bridged_advertising_service>(std::make_unique<fake_helper>(helper));
        next->add_dismissal_handler([&late_closes](const auto&) { ++late_closes; });
        {
            const std::lock_guard hold(helper->lock);
            helper->ready = true;
        }
        next->show_interstitial();  // token 1: the reporter's reports match it
        QCoreApplication::processEvents();
        next.reset();
    }
    reporting = false;
    reporter.join();
    const int closes_at_the_end = late_closes;
    QCoreApplication::processEvents();
    QCOMPARE(late_closes.load(), closes_at_the_end);
}

QTEST_GUILESS_MAIN(BridgedAdvertising)
#include "bridged_advertising_service_test.moc"
