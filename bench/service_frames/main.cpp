// Frame times of the classic service screen at 1920 x 1080, with and without a serve's
// celebration in flight: three customers waiting, a wok cooking, and in the celebrating frames
// two bursts of coins and stars in the air, the money counting up and a quest toast showing.
// The two kinds alternate in blocks of 30 frames in one run, so a busy machine slows both alike.
// Each frame is drawn and read back at once (grabWindow renders synchronously with the software
// renderer), so a time is the frame's whole cost. Prints the median of each kind and their ratio.
//   service_frames [--rounds N]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "game/main.h"
#include "game_screen.h"
#include "services/services.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    int rounds = 10;
    if (const auto i = args.indexOf("--rounds"); i >= 0 && i + 1 < args.size()) rounds = std::max(1, args[i + 1].toInt());
    constexpr int BLOCK = 30, WARM_UP = 30;
    constexpr double DT = 1.0 / 60.0;

    Services svc;
    svc.saves.sync_to_disk = false;
    Main game(svc);
    game.start(11);
    svc.state.settings["tutorial_done"] = true;
    game._start_day();
    game.spawn_timer = 1e9;
    while (game.cards.size() < 3) game._spawn_customer();
    for (auto& c : game.cards) c->customer()->patience = 1e6;
    for (auto& c : game.cards) c->setup(c->customer());
    Wajan* wok = game.station.free_wajan();
    if (wok) wok->start(game.cards[0]->customer()->order->toppings, 1, 1e6, "", "");

    GameScreen screen(svc, game);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"game", QVariant::fromValue(&screen)}});
    engine.load(QUrl("qrc:/qt/qml/Lumbaroka/qml/Main.qml"));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    window->resize(1920, 1080);
    screen.set_stepped(true);
    screen.attach(window);
    if (!QTest::qWaitForWindowExposed(window)) return 1;

    Json quest = svc.state.quests["items"][0];
    quest["earned_points"] = 10;
    auto frame = [&](bool celebrating, int n) {
        if (celebrating && n % 36 == 0) {  // two bursts always in the air, the count always running
            ServeResult served;
            served.correct = true;
            served.stars = 3;
            served.paid = 15000;
            svc.state.money += served.paid;
            game.celebration.set_serve_slot(n % 72 == 0 ? 0 : 2);
            svc.events.order_served.announce(served);
            if (!game.celebration.toast_shown()) svc.events.quest_completed.announce(quest);
        }
        QElapsedTimer t;
        t.start();
        screen.frame(DT);
        const QImage picture = window->grabWindow();
        QCoreApplication::processEvents();
        return picture.isNull() ? -1.0 : double(t.nsecsElapsed()) / 1e6;
    };
    for (int i = 0; i < WARM_UP; ++i) frame(i % 2, i);
    std::vector<double> plain, joyful;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < BLOCK; ++i) plain.push_back(frame(false, i));
        // let the last flights land before the plain frames are counted again
        for (int i = 0; i < BLOCK; ++i) joyful.push_back(frame(true, i));
        for (int i = 0; i < 90; ++i) frame(false, i);
        game.celebration.clear();
    }
    std::printf("frames %zu + %zu\n", plain.size(), joyful.size());
    std::printf("plain median_ms %.2f\ncelebrating median_ms %.2f\nratio %.3f\n", median(plain), median(joyful),
                median(joyful) / std::max(1e-9, median(plain)));
    return 0;
}
