// The street screen's controls: the paint time of the action button while it animates (the cook
// wok with its flames, the heaviest picture, and an icon), and of the stick while it is dragged,
// at the size the street shows them (260 x 260), into the scene graph's own image format.
#include <QPainter>

#include "painted_bench.h"
#include "services/services.h"
#include "touch_controls.h"

namespace {

using namespace painted_bench;

void paint_button(benchmark::State& state, const char* label, const char* icon) {
    Services svc;
    TouchControls c;
    c.setSize(QSizeF(260, 260));
    c.set_mode("button");
    c.set_catalog(&svc.data);
    c.set_action(label, icon, QColor("#e64a19"));
    QImage target = backing_image(QSizeF(260, 260));
    for (auto _ : state) {
        c.tick(FRAME);
        target.fill(Qt::transparent);
        QPainter p(&target);
        c.paint(&p);
    }
}

void BM_ButtonCookPaint(benchmark::State& state) { paint_button(state, "Masak", "ui_cook"); }
BENCHMARK(BM_ButtonCookPaint)->Unit(benchmark::kMillisecond);

void BM_ButtonIconPaint(benchmark::State& state) { paint_button(state, "Sajikan", "ui_serve"); }
BENCHMARK(BM_ButtonIconPaint)->Unit(benchmark::kMillisecond);

void BM_StickPaint(benchmark::State& state) {
    Services svc;
    TouchControls c;
    c.setSize(QSizeF(260, 260));
    c.set_catalog(&svc.data);
    QImage target = backing_image(QSizeF(260, 260));
    for (auto _ : state) {
        target.fill(Qt::transparent);
        QPainter p(&target);
        c.paint(&p);
    }
}
BENCHMARK(BM_StickPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return painted_bench::run(argc, argv); }
