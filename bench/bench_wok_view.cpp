// The drawn wok's paint time at its classic size (430 x 330), measured around paint() alone,
// frame by frame over a minute of cooking at 60 frames a second: bowls built with flying
// toppings and chili, cooked while stirred, lifted in the green zone, and every third one left
// to burn black (smoke and burnt spots: the heaviest frames). Reports the median, the 99th
// percentile and the slowest frame.
#include <QPainter>

#include <chrono>
#include <vector>

#include "game/cooking_station.h"
#include "painted_bench.h"
#include "services/services.h"
#include "wok_view.h"

namespace {

using namespace painted_bench;

struct Times {
    std::vector<double> wall, cpu;  // milliseconds per frame
};

struct Kitchen {
    Services svc;
    CookingStation station{svc.data, svc.economy};
    WokView view;

    Kitchen() {
        for (const Json* t : svc.data.toppings_for_tier(1)) svc.state.inventory[jsonu::text(*t, "id", "")] = 1000;
        station.setup(svc.data.toppings_for_tier(1), 3, 1);
        view.setSize(QSizeF(430, 330));
        view.set_catalog(&svc.data);
        view.set_station(&station);
    }
};

// One minute of cooking into a backing texture of scale times the view's size; returns the
// paint time of every frame.
Times cooking_minute(Kitchen& k, double scale = 1.0) {
    k.station.reset();
    QImage target = backing_image(QSizeF(430, 330), scale);
    Times ms;
    ms.wall.reserve(3600);
    ms.cpu.reserve(3600);
    const std::vector<std::vector<std::string>> bowls = {{"telur", "sosis", "bakso"}, {"mie", "makaroni"}, {"sosis", "bakso", "mie"}};
    int bowl = 0;
    double phase_t = 0.0;
    enum { BUILD, COOK, READY } phase = BUILD;
    for (int frame = 0; frame < 3600; ++frame) {
        Wajan* w = k.station.active_wajan();
        switch (phase) {
        case BUILD:
            // one ingredient every 0.15 s, then cook
            if (phase_t >= 0.15 * double(k.station.selected.size() + k.station.spice)) {
                const auto& want = bowls[bowl % bowls.size()];
                if (k.station.selected.size() < want.size()) {
                    k.station.add_topping(want[k.station.selected.size()]);
                } else if (k.station.spice < 3) {
                    k.station.add_chili();
                } else {
                    k.station.cook();
                    phase = COOK;
                    phase_t = 0.0;
                }
            }
            break;
        case COOK: {
            k.station.stir_active(0.5 * FRAME);  // half a turn a second
            const bool burn = bowl % 3 == 2;
            if (w && w->doneness >= (burn ? 1.0 : 0.72)) {
                w->lift();
                phase = READY;
                phase_t = 0.0;
            }
            break;
        }
        case READY:
            if (phase_t > 1.0) {
                Order o;
                k.station.take_dish_for(o);
                ++bowl;
                phase = BUILD;
                phase_t = 0.0;
            }
            break;
        }
        for (auto& wok : k.station.wajans) wok->update(FRAME);
        k.station.update(FRAME);
        k.view.tick(FRAME);
        phase_t += FRAME;

        QPainter p(&target);
        p.scale(target.width() / 430.0, target.height() / 330.0);
        const double c0 = thread_cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        k.view.paint(&p);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = thread_cpu_ms();
        p.end();
        ms.wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ms.cpu.push_back(c1 - c0);
    }
    return ms;
}

void BM_WokPaintCookingMinute(benchmark::State& state) {
    Kitchen k;
    cooking_minute(k);  // warm-up: caches, icons, fonts
    std::vector<double> all, cpu;
    for (auto _ : state) {
        const Times ms = cooking_minute(k);
        double total = 0;
        for (double m : ms.wall) total += m;
        state.SetIterationTime(total / 1000.0);
        all.insert(all.end(), ms.wall.begin(), ms.wall.end());
        cpu.insert(cpu.end(), ms.cpu.begin(), ms.cpu.end());
    }
    state.counters["frames"] = double(all.size());
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["max_ms"] = percentile(all, 1.0);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
}
BENCHMARK(BM_WokPaintCookingMinute)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The same minute on a given screen: the backing texture as large as the item asks for there.
// Arguments: the canvas's scale and the screen's density, in hundredths (as in the stall
// picture's benchmark).
void BM_WokPaintOnScreen(benchmark::State& state) {
    const double s = texture_scale(double(state.range(0)) / 100.0, double(state.range(1)) / 100.0);
    Kitchen k;
    cooking_minute(k, s);
    std::vector<double> all, cpu;
    for (auto _ : state) {
        const Times ms = cooking_minute(k, s);
        double total = 0;
        for (double m : ms.wall) total += m;
        state.SetIterationTime(total / 1000.0);
        all.insert(all.end(), ms.wall.begin(), ms.wall.end());
        cpu.insert(cpu.end(), ms.cpu.begin(), ms.cpu.end());
    }
    state.counters["texture_scale"] = s;
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
}
BENCHMARK(BM_WokPaintOnScreen)
    ->ArgNames({"canvas", "dpr"})
    ->Args({100, 100})
    ->Args({67, 100})
    ->Args({50, 200})
    ->Args({33, 300})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The first paint at a new size: both cached layers are drawn again.
void BM_WokPaintNewSize(benchmark::State& state) {
    Kitchen k;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        k.view.setSize(flip ? QSizeF(430, 330) : QSizeF(431, 330));
        QImage target(flip ? 430 : 431, 330, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&target);
        k.view.paint(&p);
    }
}
BENCHMARK(BM_WokPaintNewSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return painted_bench::run(argc, argv); }
