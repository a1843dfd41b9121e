// SPDX-License-Identifier: MIT
// LD_PRELOAD library for tests: moves CLOCK_BOOTTIME, and nothing else, as a suspend would.
// The shift in milliseconds is read from the file named by BOOT_CLOCK_SHIFT_FILE, checked every
// few milliseconds; when it changes, every timerfd on CLOCK_BOOTTIME is armed again so that it
// fires where the shifted clock puts its deadline: at once for a deadline the shift passed,
// as after a resume. The monotonic and wall clocks, and so Qt's timers and animations, go on.
#include <dlfcn.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using gettime_fn = int (*)(clockid_t, timespec*);
using create_fn = int (*)(int, int);
using settime_fn = int (*)(int, int, const itimerspec*, itimerspec*);

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

constexpr std::int64_t ns_per_ms = 1'000'000;
constexpr std::int64_t ns_per_s = 1'000'000'000;

std::int64_t to_ns(const timespec& t) {
    return std::int64_t{t.tv_sec} * ns_per_s + t.tv_nsec;
}

timespec from_ns(std::int64_t ns) {
    return {static_cast<time_t>(ns / ns_per_s), static_cast<long>(ns % ns_per_s)};
}

// A timerfd on the boot clock, with its deadline on the shifted clock.
struct boot_timer {
    bool boot_clock = false;
    bool armed = false;
    std::int64_t deadline_ns = 0;  // shifted boot clock
    timespec interval{};
};

struct shift_state {
    gettime_fn real_gettime = next<gettime_fn>("clock_gettime");
    create_fn real_create = next<create_fn>("timerfd_create");
    settime_fn real_settime = next<settime_fn>("timerfd_settime");
    std::atomic<std::int64_t> shift_ns{0};
    std::mutex timers_lock;
    std::array<boot_timer, 1024> timers{};

    std::int64_t real_boot_ns() {
        timespec now{};
        real_gettime(CLOCK_BOOTTIME, &now);
        return to_ns(now);
    }

    int arm(int fd, const boot_timer& t) {
        itimerspec spec{};
        spec.it_interval = t.interval;
        if (t.armed) {
            // A deadline already passed still has to fire: one nanosecond from now.
            const std::int64_t real_deadline = t.deadline_ns - shift_ns.load();
            spec.it_value = from_ns(std::max(real_deadline, real_boot_ns() + 1));
        }
        return real_settime(fd, TFD_TIMER_ABSTIME, &spec, nullptr);
    }

    void rearm_all() {
        const std::lock_guard lock(timers_lock);
        for (std::size_t fd = 0; fd < timers.size(); ++fd)
            if (timers[fd].boot_clock && timers[fd].armed) arm(static_cast<int>(fd), timers[fd]);
    }
};

shift_state& state() {
    static shift_state s;
    return s;
}

std::int64_t read_shift_ms(const char* path, std::int64_t otherwise) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return otherwise;
    long long ms = 0;
    const bool read = std::fscanf(f, "%lld", &ms) == 1;
    std::fclose(f);
    return read ? ms : otherwise;
}

// Started when the library loads: follows the file for as long as the process lives.
[[gnu::constructor]] void follow_shift_file() {
    const char* path = std::getenv("BOOT_CLOCK_SHIFT_FILE");
    if (!path) return;
    state();
    std::thread([path] {
        for (;;) {
            const std::int64_t ms = read_shift_ms(path, state().shift_ns.load() / ns_per_ms);
            if (ms * ns_per_ms != state().shift_ns.load()) {
                state().shift_ns.store(ms * ns_per_ms);
                state().rearm_all();
            }
            usleep(5000);
        }
    }).detach();
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec* now) {
    const int result = state().real_gettime(clock, now);
    if (result == 0 && clock == CLOCK_BOOTTIME) *now = from_ns(to_ns(*now) + state().shift_ns);
    return result;
}

int timerfd_create(int clock, int flags) {
    const int fd = state().real_create(clock, flags);
    if (fd >= 0 && static_cast<std::size_t>(fd) < state().timers.size()) {
        const std::lock_guard lock(state().timers_lock);
        state().timers[static_cast<std::size_t>(fd)] = {.boot_clock = clock == CLOCK_BOOTTIME};
    }
    return fd;
}

int timerfd_settime(int fd, int flags, const itimerspec* value, itimerspec* old) {
    shift_state& s = state();
    if (fd < 0 || static_cast<std::size_t>(fd) >= s.timers.size() || old)
        return s.real_settime(fd, flags, value, old);
    const std::lock_guard lock(s.timers_lock);
    boot_timer& t = s.timers[static_cast<std::size_t>(fd)];
    if (!t.boot_clock) return s.real_settime(fd, flags, value, old);
    t.armed = value->it_value.tv_sec != 0 || value->it_value.tv_nsec != 0;
    t.interval = value->it_interval;
    t.deadline_ns = (flags & TFD_TIMER_ABSTIME)
                        ? to_ns(value->it_value)
                        : s.real_boot_ns() + s.shift_ns + to_ns(value->it_value);
    return s.arm(fd, t);
}

}  // extern "C"
