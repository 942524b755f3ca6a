#pragma once
// What the paint-time benchmarks of the drawn views share (the wok, the stall picture, the
// street's touch controls): the image a painted item is drawn into by the scene graph, the
// painting thread's own processor time, percentiles of frame times, the backing texture's scale
// for an item shown on a given screen, and the program's main() (offscreen, silent).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "capped_painted_item.h"

namespace painted_bench {

inline constexpr double FRAME = 1.0 / 60.0;

// The image a painted item's paint() draws into (what the scene graph hands it), of scale
// backing pixels per item pixel.
inline QImage backing_image(QSizeF item, double scale = 1.0) {
    return QImage(int(std::ceil(item.width() * scale)), int(std::ceil(item.height() * scale)),
                  QImage::Format_ARGB32_Premultiplied);
}

// Backing pixels per item pixel for an item on a canvas shown at canvas_scale on a screen of
// the given density, as the drawn views ask for them.
inline double texture_scale(double canvas_scale, double dpr) { return CappedPaintedItem::texture_scale(canvas_scale, dpr); }

// This thread's own processor time, in milliseconds: what a frame cost without the time the
// thread waited for a core (the machine may be busy with other work).
inline double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The q-th quantile (0..1) of the values, nearest rank; 0 for none.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

// The benchmark program: offscreen and without a sound device unless told otherwise.
inline int run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace painted_bench
