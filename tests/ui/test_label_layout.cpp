// The street's label layout on its own: no window, only blocks of label sizes hung from points,
// and where each piece ends up.
#include "ui_support.h"
#include "label_layout.h"

namespace {

using Block = LabelLayout::Block;

// A figure's labels: a name 60×20 with a bar 40×6 above it, and optionally a bubble 100×40.
Block figure(QPointF at, bool bubble = false, bool drop_bubble = true) {
    Block b;
    b.at = at;
    b.pieces = {{QSizeF(60, 20)}, {QSizeF(40, 6)}};
    if (bubble) b.pieces.push_back({QSizeF(100, 40), drop_bubble});
    return b;
}

Block sign(QPointF at) {
    Block b;
    b.at = at;
    b.pieces = {{QSizeF(120, 30)}};
    b.centred = true;
    b.movable = false;
    return b;
}

bool shown(const LabelLayout::Placed& p) {
    return std::any_of(p.begin(), p.end(), [](const QRectF& r) { return !r.isEmpty(); });
}

bool apart(const std::vector<LabelLayout::Placed>& all) {
    std::vector<QRectF> rects;
    for (const auto& p : all)
        for (const QRectF& r : p)
            if (!r.isEmpty()) rects.push_back(r);
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i].intersects(rects[j])) return false;
    return true;
}

}  // namespace

class LabelLayoutTest : public QObject {
    Q_OBJECT

    const QRectF view{0, 0, 800, 600};
    const LabelLayout layout{3, 12};

private slots:
    // One figure alone stands on its point: the name's bottom at the point, the bar just above.
    void a_lone_figure_stands_where_it_hangs() {
        const auto placed = layout.place({figure({400, 300}, true)}, view, {});
        QCOMPARE(placed[0][0], QRectF(370, 280, 60, 20));
        QCOMPARE(placed[0][1], QRectF(380, 271, 40, 6));
        QCOMPARE(placed[0][2], QRectF(350, 228, 100, 40));
    }

    // A crowd of figures at nearly the same point: every one shown is apart from the others, the
    // first keeps its place, and bubbles are let go before a whole figure is.
    void a_crowd_never_overlaps_and_the_first_keeps_its_place() {
        std::vector<Block> crowd;
        for (int i = 0; i < 6; ++i) crowd.push_back(figure({400.0 + 10 * i, 300.0 + 5 * i}, true));
        const auto placed = layout.place(crowd, view, {});
        QVERIFY(apart(placed));
        QCOMPARE(placed[0][0], QRectF(370, 280, 60, 20));
        int names = 0, bubbles = 0;
        for (const auto& p : placed) {
            names += !p[0].isEmpty();
            bubbles += !p[2].isEmpty();
        }
        QVERIFY2(names > bubbles, qPrintable(QString("%1 names, %2 bubbles").arg(names).arg(bubbles)));
        QVERIFY(names >= 4);
    }

    // What may not move or cannot fit stays out: a sign under a figure's labels, a block past the
    // view's edge, a figure under a covered part; a bubble that may not be dropped takes its
    // figure out with it.
    void what_cannot_fit_is_left_out_whole() {
        struct Case {
            const char* what;
            std::vector<Block> blocks;
            std::vector<QRectF> covered;
            std::vector<bool> shown;
        };
        const std::vector<Case> cases{
            {"a sign under a figure", {figure({400, 300}), sign({400, 285})}, {}, {true, false}},
            {"a sign first keeps its board", {sign({400, 285}), figure({400, 300})}, {}, {true, true}},
            {"past the edge", {figure({20, 10})}, {}, {false}},
            {"a figure moves out from under a panel", {figure({400, 300})}, {QRectF(360, 270, 80, 40)}, {true}},
            {"a sign under a panel", {sign({400, 300})}, {QRectF(0, 280, 800, 40)}, {false}},
            {"a bubble that may go", {figure({400, 300}, true, true)}, {QRectF(0, 0, 800, 250)}, {true}},
            {"a bubble that must stay", {figure({400, 300}, true, false)}, {QRectF(0, 0, 800, 250)}, {false}},
        };
        for (const Case& c : cases) {
            const auto placed = layout.place(c.blocks, view, c.covered);
            QVERIFY2(apart(placed), c.what);
            for (std::size_t i = 0; i < c.shown.size(); ++i) {
                QVERIFY2(shown(placed[i]) == c.shown[i], c.what);
                for (const QRectF& r : placed[i])
                    for (const QRectF& cov : c.covered) QVERIFY2(r.isEmpty() || !r.intersects(cov), c.what);
            }
        }
    }

    // The marker's place is kept free of the figures' labels but a sign's board may cross it.
    void the_marker_moves_figures_not_signs() {
        const std::vector<QRectF> marker{QRectF(390, 250, 20, 20)};
        const auto placed = layout.place({sign({400, 260}), figure({600, 300})}, view, {}, marker);
        QVERIFY(shown(placed[0]));
        const auto moved = layout.place({figure({400, 300})}, view, {}, marker);
        QVERIFY(shown(moved[0]));
        for (const QRectF& r : moved[0]) QVERIFY(!r.intersects(marker[0]));
    }
};

LUMBAROKA_UI_TEST_MAIN(LabelLayoutTest)
#include "test_label_layout.moc"
