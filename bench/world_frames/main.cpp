// Frame costs of the 3D street at 1280 x 720: a busy rainy evening at a tier-5 stall in the alley
// (every upgrade and staff member, seven customers waiting, woks cooking, the crowd moving every
// frame), or with --cube a View3D holding one turning cube (the renderer's floor). --no-shadows
// turns the sun's shadows off; LUMBAROKA_NAIVE_3D=1 draws every solid as its own model.
//
// Each frame is drawn and read back at once (grabWindow renders synchronously and waits for the
// software renderer to finish), so no wait for the display's refresh hides a cost. Per frame it
// takes the wall time, the processor time the thread that syncs and renders the scene spends in
// the grab (the scene graph's and Quick 3D's work and the driver's per-draw work, without the
// rasteriser's own threads) and the processor time of the whole process over the frame (the
// game's step, the rasterising threads included), and the main thread's (the game's step and the
// scene's sync: what is neither of these nor the render thread is the rasteriser's). Prints
//   "frames N models M wall_median W wall_p95 W95 render_median R render_p95 R95 cpu_median C cpu_p95 C95
//    main_median M main_p95 M95"
// in milliseconds, and "first_frame_ms T" (from the start of main to the first drawn frame).
// --shot FILE saves the last frame's picture, to look at what was measured.
//   world_frames [--cube] [--no-shadows] [--dry] [--frames N] [--shot FILE]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <pthread.h>
#include <memory>
#include <vector>

#include "game/world/street_world.h"
#include "services/services.h"
#include "street_module.h"
#include "street_scene.h"

namespace {

double cpu_ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The models drawn under the window: every visible Model its View3Ds hold (their nodes hang
// below the window's objects, the scene's root owned by its View3D).
int count_models(QQuickWindow* window) {
    int n = 0;
    for (QObject* o : window->findChildren<QObject*>())
        if (o->inherits("QQuick3DModel") && o->property("visible").toBool()) ++n;
    return n;
}

struct Spread {
    double median, p95;
};
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer since_start;
    since_start.start();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool cube = args.contains("--cube");
    const bool shadows = !args.contains("--no-shadows");
    const bool dry = args.contains("--dry");  // no rain, to see what the drops cost
    int measured = 300;
    if (const auto i = args.indexOf("--frames"); i >= 0 && i + 1 < args.size()) measured = std::max(10, args[i + 1].toInt());
    constexpr int WARM_UP = 20;

    Services svc;
    svc.saves.sync_to_disk = false;
    svc.state.tier = 5;
    svc.state.player["gender"] = "m";
    for (const Json& u : svc.data.upgrades) svc.state.upgrades.push_back(u.value("id", ""));
    for (const Json& s : svc.data.staff) svc.state.staff.push_back(s.value("id", ""));
    StreetWorld world(svc.data, svc.state, svc.economy, 5);
    world.refresh_stall();
    world.set_walk_enabled(true);
    const char* types[] = {"mahasiswa", "ojol", "pekerja", "ibu_ibu", "vlogger", "mahasiswa", "pekerja"};
    for (int k = 1; k <= 7; ++k)
        world.add_customer(k, Json{{"type", types[k - 1]}, {"name", "Pelanggan"}, {"text", k == 2 ? "Level 3 ya!" : ""}});
    StallState state;
    state.pots = {1, 2, 1};
    state.rain = !dry;
    world.set_state(state);
    StreetScene scene;
    scene.set_world(&world);
    scene.set_shadows(shadows);

    QQmlEngine engine;
    add_street_module_path(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(cube ? QByteArray(R"(
        import QtQuick
        import QtQuick3D
        Window {
            property real turn: 0
            width: 1280; height: 720; visible: true
            View3D {
                anchors.fill: parent
                environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "#f3c98b" }
                PerspectiveCamera { position: Qt.vector3d(0, 0, 300) }
                DirectionalLight { castsShadow: false }
                Model { source: "#Cube"; eulerRotation: Qt.vector3d(30, turn, 0); materials: DefaultMaterial { diffuseColor: "#8b5a2b" } }
            }
        })")
                                : QByteArray(R"(
        import QtQuick
        import Lumbaroka
        import Lumbaroka.Street
        Window {
            id: win
            required property StreetScene street
            width: 1280; height: 720; visible: true
            StreetView3D { anchors.fill: parent; street: win.street }
        })"),
                      QUrl(QStringLiteral("qrc:/lumbaroka_bench/world_frames.qml")));
    std::unique_ptr<QObject> root(component.isReady()
                                      ? component.createWithInitialProperties({{"street", QVariant::fromValue(&scene)}})
                                      : nullptr);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    // the thread that syncs and renders the scene, found at its first frame; its processor time
    // is read around each grab
    std::atomic<pthread_t> render_thread{};
    std::atomic<bool> found{false};
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
        if (!found.exchange(true)) render_thread = pthread_self();
    }, Qt::DirectConnection);
    const auto render_cpu = [&] {
        clockid_t clock{};
        return found && pthread_getcpuclockid(render_thread, &clock) == 0 ? cpu_ms(clock) : 0.0;
    };

    const auto shot_at = args.indexOf("--shot");
    const QString shot = shot_at >= 0 && shot_at + 1 < args.size() ? args[shot_at + 1] : QString();
    std::vector<double> wall, render, cpu, main_cpu;
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    for (int frame = 0; frame < WARM_UP + measured; ++frame) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpu_ms(CLOCK_PROCESS_CPUTIME_ID), main0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
        world.move_input = {std::sin(frame * 0.05), 0.3 * std::cos(frame * 0.03)};
        world.update(1.0 / 60.0);
        scene.sync();
        if (cube) window->setProperty("turn", frame);  // the cube turns, so its view is drawn anew too
        const double render0 = render_cpu();
        const QImage picture = window->grabWindow();
        const double render1 = render_cpu();
        if (frame == 0) std::printf("first_frame_ms %lld\n", static_cast<long long>(since_start.elapsed()));
        if (frame >= WARM_UP) {
            wall.push_back(double(t.nsecsElapsed()) / 1e6);
            render.push_back(render1 - render0);
            cpu.push_back(cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
            main_cpu.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID) - main0);
        }
        if (picture.isNull()) return 1;
        if (!shot.isEmpty() && frame + 1 == WARM_UP + measured && !picture.save(shot)) return 1;
        QCoreApplication::processEvents();
    }
    if (wall.empty()) return 1;
    const Spread w = spread(wall), r = spread(render), c = spread(cpu), m = spread(main_cpu);
    std::printf("frames %zu models %d wall_median %.2f wall_p95 %.2f render_median %.2f render_p95 %.2f cpu_median %.2f cpu_p95 %.2f"
                " main_median %.2f main_p95 %.2f\n",
                wall.size(), count_models(window), w.median, w.p95, r.median, r.p95, c.median, c.p95, m.median, m.p95);
    return 0;
}
