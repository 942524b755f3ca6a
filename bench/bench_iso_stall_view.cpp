// The stall picture's paint time during service at the last tier: six customers whose patience
// runs down, three of the four woks cooking (steam every frame), staff and every decoration,
// the picture at the classic size (560 x 340). Measured around paint() alone, frame by frame
// over ten seconds at 60 frames a second, into an image as large as the backing texture the
// item asks for on a given screen: the window's scale of the 1920 x 1080 canvas times the
// screen's pixel density. Reports the median, the 99th percentile and the thread's own
// processor time.
#include <QPainter>

#include <chrono>
#include <vector>

#include "game/iso_stall.h"
#include "iso_stall_view.h"
#include "painted_bench.h"
#include "services/services.h"

namespace {

using namespace painted_bench;

constexpr QSize PICTURE(560, 340);

struct Shop {
    Services svc;
    IsoStall stall{svc.data, svc.state};
    IsoStallView view;
    StallState state;

    Shop() {
        svc.state.tier = 5;
        svc.state.upgrades = {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kompor_cepat", "kipas_angin"};
        svc.state.staff = {"asisten", "pelayan", "tukang_belanja"};
        svc.state.player["gender"] = "f";
        stall.reset_seller();
        stall.set_walk_enabled(true);
        view.setSize(QSizeF(PICTURE));
        view.set_fonts(svc.data.heading_font(), svc.data.body_font());
        view.set_stall(&stall, &svc.state, &svc.data);
        for (const char* type : {"ojol", "vlogger", "vip", "rewel", "mahasiswa", "ibu_ibu"})
            state.customers.push_back({type, 1.0});
        state.pots = {1, 1, 1, 0};
    }

    // One frame of service as the game runs it: patience runs down (a customer leaving comes
    // back fresh), the picture gets the day's state, the stall moves on.
    void frame() {
        for (size_t i = 0; i < state.customers.size(); ++i) {
            double& r = state.customers[i].ratio;
            r -= FRAME / (30.0 + 6.0 * double(i));
            if (r <= 0.0) r = 1.0;
        }
        stall.set_state(state);
        stall.update(FRAME);
        view.tick(FRAME);
    }
};

void BM_StallPaintService(benchmark::State& st) {
    const double canvas = double(st.range(0)) / 100.0, dpr = double(st.range(1)) / 100.0;
    const double s = texture_scale(canvas, dpr);
    Shop shop;
    QImage target = backing_image(QSizeF(PICTURE), s);
    std::vector<double> wall, cpu;
    auto one = [&](bool keep) {
        shop.frame();
        QPainter p(&target);
        p.scale(double(target.width()) / PICTURE.width(), double(target.height()) / PICTURE.height());
        const double c0 = thread_cpu_ms();
        const auto t0 = std::chrono::steady_clock::now();
        shop.view.paint(&p);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = thread_cpu_ms();
        p.end();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (keep) {
            wall.push_back(ms);
            cpu.push_back(c1 - c0);
        }
        return ms;
    };
    for (int i = 0; i < 60; ++i) one(false);  // warm-up: the floor layer, fonts
    for (auto _ : st) {
        double total = 0;
        for (int i = 0; i < 600; ++i) total += one(true);
        st.SetIterationTime(total / 1000.0);
    }
    st.counters["texture_scale"] = s;
    st.counters["frames"] = double(wall.size());
    st.counters["median_ms"] = percentile(wall, 0.5);
    st.counters["p99_ms"] = percentile(wall, 0.99);
    st.counters["cpu_median_ms"] = percentile(cpu, 0.5);
}
// Arguments: the canvas's scale and the screen's density, in hundredths. A desktop window of
// 1920 x 1080 and of 1280 x 720; a phone of density 2 (960 x 540 points) and of 3 (a
// 2400 x 1080 screen, 800 x 360 points).
BENCHMARK(BM_StallPaintService)
    ->ArgNames({"canvas", "dpr"})
    ->Args({100, 100})
    ->Args({67, 100})
    ->Args({50, 200})
    ->Args({33, 300})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return painted_bench::run(argc, argv); }
