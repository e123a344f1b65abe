// Starts programs one after another on the X display and times each from fork until its window
// is mapped and until it first draws into it (the first DAMAGE report after the map), then reads
// its peak RSS and CPU time a fixed while after the map. With two programs it alternates them,
// A B A B, so that both see the same machine load, and prints their ratios A / B.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The monotonic clock is unaffected by changes to the system time, so differences are true
// durations. 2 s and 500000000 ns give 2500 ms.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Launch {
    double mappedMs = 0;   // from fork until the server reported the window mapped and viewable
    double paintedMs = 0;  // from fork until the first drawing into the mapped window
    double cpuMs = 0;      // user + system time of all threads until the settle time
    double peakMiB = 0;    // VmHWM at the settle time
};

// What one launch has seen of one window. The times here are absolute nowMs() values; run()
// subtracts the start to get those in Launch.
struct TopLevel {
    Damage damage = 0;
    std::optional<double> mapped;
    std::optional<double> painted;
    bool watchedLate = false;  // already viewable when its damage object was made
};

// Needs a process that is still alive, since an ended one no longer lists its memory. The kernel
// gives the figure in kB: "VmHWM: 51200 kB" returns 50. A missing file or line returns 0.
double readVmHwmMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

// Xlib's default handler would end the probe at the first such error; returning lets it go on.
int ignoreXErrors(Display*, XErrorEvent*) {
    // Damage objects die with their windows when the program is killed; destroying them
    // afterwards is harmless.
    return 0;
}

// Times one program per run() call by following X events: a created window gets a damage object,
// its map event sets the mapped time, and the first damage after that sets the painted time. The
// caller must already have selected substructure events on the root window and found the DAMAGE
// extension. `late_` and `start_` describe the latest run only.
class Probe {
public:
    Probe(Display* display, int damageEventBase, double settleMs, double timeoutMs, bool trace)
        : display_(display),
          damageEventBase_(damageEventBase),
          settleMs_(settleMs),
          timeoutMs_(timeoutMs),
          trace_(trace) {}

    // No launch when the window never painted, or when it was watched too late to time it
    // (then `late()` is true and the launch can simply be repeated).
    std::optional<Launch> run(const std::string& program) {
        late_ = false;
        std::map<Window, TopLevel> windows;
        // Events left over from the previous launch are used up and their windows forgotten, so
        // that an old window cannot become the target of this one.
        drainEvents(windows);
        windows.clear();

        // Taken before fork, so the cost of forking and loading the program is included.
        const double start = nowMs();
        start_ = start;
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            std::perror(program.c_str());
            // Reached only if exec fails. _exit leaves the parent's copied stdio buffers
            // unflushed, and the parent sees a launch in which no window appears before the
            // timeout.
            _exit(127);
        }
        Window target = 0;
        const double deadline = start + timeoutMs_;
        while (nowMs() < deadline) {
            if (target != 0 && windows[target].watchedLate) {
                late_ = true;
                break;
            }
            // Both conditions are needed: with a settle time of 300 ms and a map at 120 ms the
            // launch ends at about 420 ms, or at the first paint if that comes later.
            if (target != 0 && windows[target].painted &&
                nowMs() >= *windows[target].mapped + settleMs_) {
                break;
            }
            // The short limit brings the loop back to check the settle time and the deadline even
            // when no events arrive.
            waitForEvent(10);
            handleEvents(windows, target);
        }
        std::optional<Launch> launch;
        if (!late_ && target != 0 && windows[target].painted) {
            // The peak must be read here, before the kill. CPU time stays 0 until wait4 reports
            // it.
            launch = Launch{*windows[target].mapped - start, *windows[target].painted - start, 0,
                            readVmHwmMiB(pid)};
        }
        // A kill skips the program's own shutdown, which would otherwise add to its CPU time.
        // wait4 then reaps the process and returns its usage.
        kill(pid, SIGKILL);
        rusage usage{};
        int status = 0;
        wait4(pid, &status, 0, &usage);
        if (launch) {
            // Seconds and microseconds both become milliseconds: 150000 µs user and 30000 µs
            // system give 180.
            launch->cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        }
        for (auto& [window, state] : windows) {
            if (state.damage != 0) {
                XDamageDestroy(display_, state.damage);
            }
        }
        // Waits until the server has dealt with the destroy requests, so that their errors arrive
        // now and not during the next launch.
        XSync(display_, False);
        return launch;
    }

    bool late() const { return late_; }

private:
    void waitForEvent(int timeoutMs) {
        // Xlib may already have read events into its own queue, where poll on the socket would not
        // notice them.
        if (XPending(display_) > 0) {
            return;
        }
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
    }

    void drainEvents(std::map<Window, TopLevel>& windows) {
        // The round trip brings in every event the server has produced so far, so the queue is
        // complete before it is emptied.
        XSync(display_, False);
        Window ignored = 0;
        handleEvents(windows, ignored);
    }

    // Handles what is queued and returns without waiting for more. `target` becomes the first
    // window seen mapped and viewable; later windows, such as dialogs, do not replace it.
    void handleEvents(std::map<Window, TopLevel>& windows, Window& target) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // Read before the round trips below, which would otherwise be added to the measured
            // time.
            const double at = nowMs();
            if (event.type == CreateNotify) {
                // Watch every new top-level window from its creation, before it can draw.
                auto& state = windows[event.xcreatewindow.window];
                // Raw rectangles report each drawing operation as it happens, with no need to
                // clear the damage in between.
                state.damage =
                    XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
                // On a busy machine the program may map and draw before this request reaches the
                // server; the launch then cannot be timed. The reply comes after the server made
                // the damage object, so it tells which came first.
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display_, event.xcreatewindow.window, &attributes) &&
                    attributes.map_state == IsViewable) {
                    state.watchedLate = true;
                }
            } else if (event.type == MapNotify && !event.xmap.override_redirect) {
                // Windows that bypass the window manager, such as menus and tooltips, do not get
                // here and so cannot become the target.
                auto& state = windows[event.xmap.window];
                XWindowAttributes attributes{};
                // Only the first map counts; hiding and showing the window again leaves its time
                // as it was.
                if (!state.mapped &&
                    XGetWindowAttributes(display_, event.xmap.window, &attributes) &&
                    attributes.map_state == IsViewable) {
                    state.mapped = at;
                    if (trace_) {
                        std::fprintf(stderr, "  mapped %lx %.2f ms\n", event.xmap.window,
                                     at - start_);
                    }
                    if (target == 0) {
                        target = event.xmap.window;
                    }
                }
            } else if (event.type == damageEventBase_ + XDamageNotify) {
                // The server assigns the extension's event numbers at run time, so the type is
                // compared with a base plus an offset and the event cast to the extension's own
                // structure.
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                auto& state = windows[notify.drawable];
                if (trace_) {
                    std::fprintf(stderr, "  damage %lx %.2f ms %dx%d+%d+%d%s\n", notify.drawable,
                                 at - start_, notify.area.width, notify.area.height, notify.area.x,
                                 notify.area.y, notify.more ? " more" : "");
                }
                // Mapping a window with no background draws nothing, so this is the program's.
                if (state.mapped && !state.painted) {
                    state.painted = at;
                }
            }
        }
    }

    Display* display_;
    int damageEventBase_;
    // Counted from the map, not from the fork.
    double settleMs_;
    double timeoutMs_;
    bool trace_;
    double start_ = 0;
    bool late_ = false;
};

// Works on a copy, so the caller's order stays. The list must not be empty. An even count averages
// the middle two: 3, 1, 2, 10 gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A table row or column group. The member pointer lets the printing loops read any Launch figure,
// so a new entry in kMetrics appears in both tables by itself.
struct Metric {
    const char* name;
    double Launch::*field;
    const char* format;
};

constexpr Metric kMetrics[] = {
    {"mapped (ms)", &Launch::mappedMs, "%.1f"},
    {"first paint (ms)", &Launch::paintedMs, "%.1f"},
    {"CPU (ms)", &Launch::cpuMs, "%.1f"},
    {"peak RSS (MiB)", &Launch::peakMiB, "%.2f"},
};

std::string formatted(const char* format, double value) {
    char text[32];
    // Text too long for the buffer is cut off, not written past its end.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: startup_probe [--pairs N] [--warmup N] [--settle-ms MS] [--trace] PROGRAM_A "
        "[PROGRAM_B]\n");
    // Status 2 marks a wrong command line, 1 a measurement that could not be made.
    return 2;
}

}  // namespace

// Reads the options, connects to the display, runs the warm-up and measured rounds, then prints
// one table with a row per round and one with the medians, both in Markdown.
int main(int argc, char** argv) {
    int pairs = 12;
    int warmup = 2;
    double settleMs = 300;
    bool trace = false;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value and falls through to the usage message. Text that
        // is not a number reads as 0, which --pairs then rejects below.
        if ((arg == "--pairs" || arg == "--warmup" || arg == "--settle-ms") && i + 1 < argc) {
            const double value = std::strtod(argv[++i], nullptr);
            if (arg == "--pairs") {
                pairs = static_cast<int>(value);
            } else if (arg == "--warmup") {
                warmup = static_cast<int>(value);
            } else {
                settleMs = value;
            }
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg.rfind("--", 0) == 0) {
            return usage();
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.empty() || programs.size() > 2 || pairs < 1) {
        return usage();
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open display %s\n", XDisplayName(nullptr));
        return 1;
    }
    // Closes the X connection in the launched programs at exec, so that they do not inherit the
    // probe's socket.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    // On the root window this mask reports the creation and mapping of its direct children, which
    // are the top-level windows.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    Probe probe(display, damageEventBase, settleMs, 20000, trace);
    std::vector<std::vector<Launch>> results(programs.size());
    for (int round = 0; round < warmup + pairs; ++round) {
        for (size_t p = 0; p < programs.size(); ++p) {
            auto launch = probe.run(programs[p]);
            // Only a launch watched too late is repeated, up to five times. One that never painted
            // ends the probe at once.
            for (int retry = 0; !launch && probe.late() && retry < 5; ++retry) {
                std::fprintf(stderr, "startup_probe: %s mapped before it was watched; again\n",
                             programs[p].c_str());
                launch = probe.run(programs[p]);
            }
            if (!launch) {
                std::fprintf(stderr, "startup_probe: %s showed no painted window\n",
                             programs[p].c_str());
                return 1;
            }
            // With 2 warm-up rounds and 12 pairs, rounds 0 and 1 are dropped and each program
            // keeps 12 launches.
            if (round >= warmup) {
                results[p].push_back(*launch);
            }
        }
    }
    XCloseDisplay(display);

    const bool paired = programs.size() == 2;
    const std::string a = baseName(programs[0]);
    const std::string b = paired ? baseName(programs[1]) : "";
    std::printf("Per %s (%d after %d warm-up):\n\n", paired ? "pair" : "run", pairs, warmup);
    std::printf("| # |");
    for (const auto& metric : kMetrics) {
        // With one program the shorter format leaves the last argument unused, which printf
        // permits.
        std::printf(paired ? " %s %s | %s | ratio |" : " %s %s |", a.c_str(), metric.name,
                    b.c_str());
    }
    std::printf("\n|---|");
    // The number of cells must match the header: three for each metric with two programs,
    // otherwise one.
    for (size_t m = 0; m < std::size(kMetrics); ++m) {
        std::printf(paired ? "---:|---:|---:|" : "---:|");
    }
    std::printf("\n");
    for (int i = 0; i < pairs; ++i) {
        std::printf("| %d |", i + 1);
        for (const auto& metric : kMetrics) {
            const double va = results[0][i].*metric.field;
            std::printf(" %s |", formatted(metric.format, va).c_str());
            if (paired) {
                // The same index means the same round, so the two launches ran one after the
                // other. 150 against 100 prints 1.500; below 1, A is the lower.
                const double vb = results[1][i].*metric.field;
                std::printf(" %s | %.3f |", formatted(metric.format, vb).c_str(), va / vb);
            }
        }
        std::printf("\n");
    }

    // The joined string is a temporary that lives until printf returns, so its c_str() stays valid
    // for the call.
    std::printf("\nMedians:\n\n| | %s |%s\n|---|---:|%s\n", a.c_str(),
                paired ? (" " + b + " | " + a + " / " + b + " |").c_str() : "",
                paired ? "---:|---:|" : "");
    for (const auto& metric : kMetrics) {
        std::vector<double> va, vb;
        for (int i = 0; i < pairs; ++i) {
            va.push_back(results[0][i].*metric.field);
            if (paired) {
                vb.push_back(results[1][i].*metric.field);
            }
        }
        std::printf("| %s | %s |", metric.name, formatted(metric.format, median(va)).c_str());
        if (paired) {
            // This divides the medians and is not the median of the ratios above. For pairs 1/1,
            // 2/4 and 9/3 it gives 2/3 = 0.667, while the middle ratio is 1.
            std::printf(" %s | %.3f |", formatted(metric.format, median(vb)).c_str(),
                        median(va) / median(vb));
        }
        std::printf("\n");
    }
    return 0;
}
