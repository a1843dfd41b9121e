// SPDX-License-Identifier: MIT
#include "platform/qt/audio/audio_thread.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <atomic>
#include <map>

#include "platform/qt/audio/sink_sound.h"
#include "platform/qt/audio/wav_sample.h"

namespace wheelwright::qtquick {

namespace {
using steady = std::chrono::steady_clock;

// How late a click may still start: later than this after its press, it is left out.
constexpr auto click_lateness = std::chrono::milliseconds(100);
// What the destructor gives a thread to end when nobody asked it to before.
constexpr auto patience_at_end = std::chrono::milliseconds(250);
}  // namespace

// Held by both sides. The thread's side (sinks, instances) is touched on the thread only; what
// is posted to it reaches it through `context`, an object that lives there. The posts hold a
// plain pointer: this outlives the thread, or is never freed where the thread may not end.
struct threaded_sound::shared {
    QThread thread;
    QObject context;
    sink_sound sinks;
    std::map<int, std::unique_ptr<sink_instance>> instances;
    std::atomic<int> unserved{0};  // requests posted that the thread has not finished
    std::atomic<bool> stop_posted{false};
    int next_instance = 0;  // the caller's

    template <typename Work>
    void post(Work work) {
        ++unserved;
        QMetaObject::invokeMethod(
            &context,
            [this, work = std::move(work)]() mutable {
                work(*this);
                --unserved;
            },
            Qt::QueuedConnection);
    }
};

namespace {

// The caller's side of an instance: the instance itself is on the thread, under its number.
class posted_instance final : public sound_instance {
  public:
    posted_instance(std::shared_ptr<threaded_sound::shared> shared, int number)
        : shared_(std::move(shared)), number_(number) {}
    posted_instance(const posted_instance&) = delete;
    posted_instance& operator=(const posted_instance&) = delete;
    ~posted_instance() override {
        shared_->post([n = number_](threaded_sound::shared& s) { s.instances.erase(n); });
    }

    void play() override {
        if (shared_->unserved.load() > 0) return;
        shared_->post([n = number_, latest = steady::now() + click_lateness](auto& s) {
            if (const auto it = s.instances.find(n); it != s.instances.end())
                it->second->play_by(latest);
        });
    }

  private:
    std::shared_ptr<threaded_sound::shared> shared_;
    int number_;
};

}  // namespace

threaded_sound::threaded_sound() : shared_(std::make_shared<shared>()) {
    shared_->thread.setObjectName(QStringLiteral("wheelwright audio"));
    shared_->context.moveToThread(&shared_->thread);
    shared_->thread.start();
}

// A thread stuck in a call to the server keeps what it holds: it is never freed.
threaded_sound::~threaded_sound() {
    if (!finish(patience_at_end)) new std::shared_ptr<shared>(shared_);  // NOLINT
}

std::unique_ptr<sound_instance> threaded_sound::create_instance(std::string_view sample) {
    const QString path = QString::fromUtf8(sample.data(), static_cast<qsizetype>(sample.size()));
    const int number = shared_->next_instance++;
    shared_->post([number, read = read_wav(path)](shared& s) mutable {
        s.instances.emplace(number, s.sinks.make_instance(std::move(read)));
    });
    return std::make_unique<posted_instance>(shared_, number);
}

// One stop waiting is enough for any number asked meanwhile.
void threaded_sound::stop_all() {
    if (shared_->stop_posted.exchange(true)) return;
    shared_->post([](shared& s) {
        s.stop_posted = false;
        s.sinks.stop_all();
    });
}

bool threaded_sound::finish(std::chrono::milliseconds patience) {
    if (!finish_asked_) {
        finish_asked_ = true;
        shared_->post([](shared& s) {
            s.instances.clear();
            s.thread.quit();
        });
    }
    return shared_->thread.wait(QDeadlineTimer(patience.count()));
}

}  // namespace wheelwright::qtquick
