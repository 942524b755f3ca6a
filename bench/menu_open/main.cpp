// Time from a tap on a hub tile to the first frame that shows its screen, with a long game's
// history of settled days: the history screen (three charts of every day) and the ranking (a
// table), each opened from the hub and closed again many times in one run, alternating, so both
// see the same machine. Prints for the history and the ranking the first open's time (its views
// made for the first time) and the median over the measured taps, and the way back's median.
//   menu_open [--days N] [--taps N]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "game/main.h"
#include "game_screen.h"
#include "line_chart_view.h"
#include "services/services.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto arg = [&args](const char* name, int def) {
        const auto i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? std::max(1, args[i + 1].toInt()) : def;
    };
    const int days = arg("--days", 1000), taps = arg("--taps", 25);
    constexpr int WARM_UP = 3;

    QTemporaryDir user;
    qputenv("LUMBAROKA_USER_DIR", user.path().toUtf8());
    Services svc;
    svc.saves.sync_to_disk = false;
    Main game(svc);
    game.start();
    game._choose_gender("f");
    game._finish_tutorial();
    for (int d = 1; d <= days; ++d)
        svc.state.history.push_back(DayRecord{d, 150'000 + 37 * (d % 50) * 1000, 12'000 + d, 18 + d % 9, d % 3, d % 4,
                                              60 + d % 40, std::min(900, 3 * d), 1 + d / 60, 1 + d / 200, d % 7 == 0});
    svc.state.day = days + 1;
    game._history_range = 0;  // the player looked at every day last time: the tile opens on all of them
    game._show_prep();

    GameScreen screen(svc, game);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"game", QVariant::fromValue(&screen)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumbaroka/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    screen.attach(window);
    if (!QTest::qWaitForWindowExposed(window)) return 1;

    // The render thread's signals only note times. The frame that shows the new screen is the
    // first whose scene was taken over (synchronized) after the press had built it; a frame still
    // on its way from before the press does not count.
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> pressed{-1}, swapped{-1};
    std::atomic<bool> synced{false};
    // that frame's steps on the render thread: its sync began and ended, its drawing ended
    std::atomic<qint64> sync_from{-1}, sync_to{-1}, drawn{-1};
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
        const qint64 p = pressed.load();
        if (p >= 0 && !synced.load() && clock.nsecsElapsed() > p) {
            sync_from = clock.nsecsElapsed();
            synced = true;
        }
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [&] {
        if (synced.load() && sync_to.load() < 0) sync_to = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        if (synced.load() && drawn.load() < 0) drawn = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (synced.load() && swapped.load() < 0) swapped = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QTest::qWait(300);  // the hub's first frames are drawn

    double built_ms = 0;  // of the last tap: the part spent building the screen's items
    // of the last tap: from the built screen to its sync (its layout), the sync (the painted
    // items paint), the drawing, and the swap
    struct Steps {
        double layout = 0, sync = 0, draw = 0, swap = 0;
    } steps;
    // One tap: the time from the press to that frame.
    auto tap = [&](const std::function<void()>& press) -> double {
        swapped = sync_from = sync_to = drawn = -1;
        synced = false;
        const qint64 from = clock.nsecsElapsed();
        press();
        pressed = clock.nsecsElapsed();
        if (!QTest::qWaitFor([&] { return swapped.load() >= 0; }, 5000)) return -1;
        const double ms = double(swapped.load() - from) / 1e6;
        built_ms = double(pressed.load() - from) / 1e6;
        steps = {double(sync_from.load() - pressed.load()) / 1e6, double(sync_to.load() - sync_from.load()) / 1e6,
                 double(drawn.load() - sync_to.load()) / 1e6, double(swapped.load() - drawn.load()) / 1e6};
        pressed = -1;
        QTest::qWait(250);  // whatever the screen animates ends before the next tap
        return ms;
    };
    std::vector<double> history, ranking, hub, history_built, ranking_built;
    std::vector<Steps> history_steps, ranking_steps;
    Steps first_history_steps, first_ranking_steps;
    double first_history = -1, first_ranking = -1;  // the first open of each (its views made for the first time)
    double first_history_built = -1, first_ranking_built = -1;
    for (int i = 0; i < WARM_UP + taps; ++i) {
        const double h = tap([&] { game._show_history(game._history_range); });  // the tile's action
        const double h_built = built_ms;
        const Steps h_steps = steps;
        const double back1 = tap([&] { game._show_prep(); });
        const double r = tap([&] { game._show_ranking(); });
        const double r_built = built_ms;
        const Steps r_steps = steps;
        const double back2 = tap([&] { game._show_prep(); });
        if (h < 0 || r < 0 || back1 < 0 || back2 < 0) {
            std::fprintf(stderr, "menu_open: a screen never drew\n");
            return 1;
        }
        if (i == 0) {
            first_history = h;
            first_ranking = r;
            first_history_built = h_built;
            first_ranking_built = r_built;
            first_history_steps = h_steps;
            first_ranking_steps = r_steps;
        }
        if (i < WARM_UP) continue;
        history.push_back(h);
        ranking.push_back(r);
        history_built.push_back(h_built);
        ranking_built.push_back(r_built);
        history_steps.push_back(h_steps);
        ranking_steps.push_back(r_steps);
        hub.push_back(back1);
        hub.push_back(back2);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("days %d taps %d\n", days, taps);
    std::printf("history first_ms %.1f median_ms %.1f built_median_ms %.1f\n", first_history, median(history), median(history_built));
    std::printf("ranking first_ms %.1f median_ms %.1f built_median_ms %.1f\n", first_ranking, median(ranking), median(ranking_built));
    std::printf("hub median_ms %.1f\n", median(hub));
    // where a tap's time goes: the first open, then the medians
    auto print_steps = [&](const char* name, double built, const Steps& first, const std::vector<Steps>& all) {
        auto pick = [&](double Steps::*m) {
            std::vector<double> v;
            for (const Steps& s : all) v.push_back(s.*m);
            return median(v);
        };
        std::printf("%s first steps_ms built %.1f layout %.1f sync %.1f draw %.1f swap %.1f\n", name, built, first.layout,
                    first.sync, first.draw, first.swap);
        std::printf("%s median steps_ms layout %.1f sync %.1f draw %.1f swap %.1f\n", name, pick(&Steps::layout),
                    pick(&Steps::sync), pick(&Steps::draw), pick(&Steps::swap));
    };
    print_steps("history", first_history_built, first_history_steps, history_steps);
    print_steps("ranking", first_ranking_built, first_ranking_steps, ranking_steps);
    // the charts' pictures over the whole run: drawn ahead on a worker, or while a frame waited
    std::printf("charts pictures_ahead %zu in_frame %zu\n", LineChartView::pictures_drawn_ahead(),
                LineChartView::pictures_drawn_in_frame());
    return 0;
}
