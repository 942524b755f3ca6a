// The 3D street on a real display: the street at every tier in the alley and at the market,
// drawn by the view from a StreetWorld driven here frame by frame, with figures, labels and the
// woks' glow; a screenshot of each, and checks that the picture is the street and not an empty
// or white view.
#include <QQmlListReference>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/world/street_world.h"
#include "services/services.h"
#include "street_scene.h"
#include "ui_support.h"

namespace {

constexpr double DT = 1.0 / 30.0;

// Share of pixels that differ clearly from the given colour.
double share_unlike(const QImage& img, QColor c) {
    int unlike = 0, all = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4, ++all) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) > 60) ++unlike;
        }
    return all ? double(unlike) / all : 0;
}

// Distinct colours, coarsely binned: a drawn street has many, a blank or white view a few.
int colour_bins(const QImage& img) {
    QSet<int> bins;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const QColor p = img.pixelColor(x, y);
            bins.insert((p.red() >> 4) << 8 | (p.green() >> 4) << 4 | (p.blue() >> 4));
        }
    return int(bins.size());
}

}  // namespace

class StreetViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<StreetWorld> world;
    std::unique_ptr<StreetScene> scene;
    std::unique_ptr<ui::TestWindow> win;
    QQuickItem* view = nullptr;

    bool has_label(StreetLabels::Kind kind, const QString& text) const {
        for (const auto& l : scene->labels()->labels())
            if (l.kind == kind && l.text == text) return true;
        return false;
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / DT + 0.5); ++i) world->update(DT);
        scene->sync();
    }
    // A busy evening at the stall: customers at their spots, one with a bubble, woks cooking and ready.
    void fill_the_street() {
        world->clear_customers();
        const char* types[] = {"mahasiswa", "ojol", "pekerja", "ibu_ibu", "vlogger"};
        const char* names[] = {"Rina", "Mas Joko", "Pak Budi", "Bu Sri", "Dimas"};
        for (int k = 1; k <= 5; ++k)
            world->add_customer(k, Json{{"type", types[k - 1]}, {"name", names[k - 1]},
                                        {"text", k == 2 ? "Seblak level 3, ceker ya!" : ""}});
        StallState s;
        s.pots = {1, 2, 1};
        world->set_state(s);
        run(12);
        world->update_customer(1, 0.8);
        world->update_customer(3, 0.25);
        world->popup_text(*world->customer_position(4), "+Rp 18.000", "#c6ff00");
        run(0.5);
    }

private slots:
    void initTestCase() {
        svc = std::make_unique<Services>();
        svc->saves.sync_to_disk = false;
        svc->state.player["gender"] = "f";
        world = std::make_unique<StreetWorld>(svc->data, svc->state, svc->economy, 7);
        scene = std::make_unique<StreetScene>();
        scene->set_world(world.get());
        win = std::make_unique<ui::TestWindow>(QSize(1280, 720));
        view = win->load("import QtQuick\nimport Lumbaroka\nimport Lumbaroka.Street\nStreetView3D { anchors.fill: parent }",
                         {{"street", QVariant::fromValue(scene.get())}});
        QVERIFY(view);
        QVERIFY(win->show());
    }

    // Every tier's alley and market, busy, drawn from the merged scenery.
    void every_tier_in_the_alley_and_at_the_market() {
        for (int tier = 1; tier <= 5; ++tier) {
            svc->state.tier = tier;
            svc->state.upgrades = tier >= 3 ? std::vector<std::string>{"kursi_plastik", "spanduk", "lampu_hias"}
                                            : std::vector<std::string>{};
            world->refresh_stall();
            world->set_walk_enabled(true);
            fill_the_street();
            QCOMPARE(scene->map(), QString("gang"));
            QVERIFY(scene->scenery_vertices() > 1000);
            QVERIFY2(scene->figure_count() >= 6, "the seller and five customers");
            win->frames(3);
            const QImage gang = win->grab();
            ui::save_screenshot(gang, QString("world_t%1_gang").arg(tier));
            QVERIFY2(share_unlike(gang, scene->background()) > 0.6, "the street fills the view, not the background");
            QVERIFY2(colour_bins(gang) > 120, "a drawn scene, not a flat or white view");
            for (const char* who : {"Rina", "Mas Joko", "Pak Budi", "Bu Sri", "Dimas", "Kamu"})
                QVERIFY2(has_label(StreetLabels::Kind::name, who), who);
            QVERIFY2(has_label(StreetLabels::Kind::bubble, "Seblak level 3, ceker ya!"), "the order's bubble");

            // the seller's name hangs over the seller near the middle of the view
            const QVector3D head = QVector3D(float(world->player.position.x), float(world->player.name_height()),
                                             float(world->player.position.z));
            QQuickItem* view3d = nullptr;
            for (QQuickItem* c : view->childItems())
                if (c->inherits("QQuick3DViewport")) view3d = c;
            QVERIFY(view3d);
            QVector3D at;
            QVERIFY(QMetaObject::invokeMethod(view3d, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, at), Q_ARG(QVector3D, head)));
            QVERIFY2(at.x() > 0.3 * 1280 && at.x() < 0.7 * 1280 && at.y() > 0.15 * 720 && at.y() < 0.8 * 720,
                     qPrintable(QString("the seller's name at %1, %2").arg(at.x()).arg(at.y())));

            world->gate_locked = false;
            world->walk_to_pasar();
            for (int i = 0; i < 1200 && (world->current_map() != "pasar" || world->is_walking()); ++i) world->update(DT);
            run(1);
            QCOMPARE(scene->map(), QString("pasar"));
            QVERIFY2(!has_label(StreetLabels::Kind::name, "Rina"), "the alley's customers are not drawn at the market");
            QVERIFY(has_label(StreetLabels::Kind::name, "Kamu"));
            win->frames(3);
            const QImage pasar = win->grab();
            ui::save_screenshot(pasar, QString("world_t%1_pasar").arg(tier));
            QVERIFY(share_unlike(pasar, scene->background()) > 0.6);
            QVERIFY(colour_bins(pasar) > 120);
            world->reset_seller();
        }
    }

    // Shadows go off only after seconds of missed frames, not for a few slow ones.
    void shadows_go_off_when_frames_keep_missing() {
        struct Case {
            const char* what;
            std::vector<std::pair<int, double>> frames;  // count, seconds each
            bool shadows;
        };
        const std::vector<Case> cases = {
            {"smooth", {{600, 1 / 60.0}}, true},
            {"a slow patch paid back", {{40, 0.05}, {400, 1 / 60.0}, {40, 0.05}}, true},
            {"missed for three seconds", {{61, 0.05}}, false},
            {"slow, with good frames between", {{10, 0.05}, {5, 1 / 60.0}, {10, 0.05}, {5, 1 / 60.0}, {10, 0.05}, {5, 1 / 60.0},
                                                {10, 0.05}, {5, 1 / 60.0}, {10, 0.05}, {5, 1 / 60.0}, {10, 0.05}, {5, 1 / 60.0},
                                                {10, 0.05}, {5, 1 / 60.0}, {10, 0.05}}, false},
        };
        for (const Case& c : cases) {
            StreetScene s;
            for (const auto& [n, dt] : c.frames)
                for (int i = 0; i < n; ++i) s.note_frame(dt);
            QVERIFY2(s.shadows() == c.shadows, c.what);
        }
    }

    // Five customers of five kinds side by side, seen close: each looks like a different person
    // (clothes, skin, hair or scarf, build), and the picture of them is the street's own.
    void five_customers_close_up() {
        svc->state.tier = 1;
        world->refresh_stall();
        fill_the_street();
        QQuickItem* view3d = nullptr;
        for (QQuickItem* c : view->findChildren<QQuickItem*>())
            if (c->inherits("QQuick3DViewport")) view3d = c;
        QVERIFY(view3d);
        win->frames(3);
        const QImage shot = win->grab();
        QRectF around;
        QSet<QString> looks;
        for (int k = 1; k <= 5; ++k) {
            const auto at = world->customer_position(k);
            QVERIFY(at);
            for (double up : {0.0, 1.9}) {
                QVector3D p;
                QVERIFY(QMetaObject::invokeMethod(view3d, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, p),
                                                  Q_ARG(QVector3D, QVector3D(float(at->x), float(at->y + up), float(at->z)))));
                around = around.isNull() ? QRectF(p.toPointF(), QSizeF(1, 1)) : around.united(QRectF(p.toPointF(), QSizeF(1, 1)));
            }
        }
        for (const auto& c : world->customers()) {
            const ShapeFigure::Look l = StreetScene::figure_look(*c.fig, false);
            const auto rgb = [](const Rgba& x) { return QColor::fromRgbF(x.r, x.g, x.b).name(); };
            looks.insert(rgb(l.body) + rgb(l.legs) + rgb(l.hair) + rgb(l.skin) + (l.hijab ? "h" : "") + QString::number(l.height));
        }
        QCOMPARE(int(looks.size()), 5);
        const QRect crop = around.adjusted(-60, -40, 60, 30).toAlignedRect().intersected(shot.rect());
        QVERIFY2(crop.width() > 40 && crop.height() > 40, "the five stand in view");
        const QImage close = shot.copy(crop).scaledToHeight(std::max(540, crop.height()), Qt::SmoothTransformation);
        ui::save_screenshot(close, "world_customers");
        QVERIFY(colour_bins(close) > 60);
    }

    // Rain darkens the evening and falls over the view; a blackout leaves the stall's lamp; steam
    // rises over the cooking woks.
    void rain_and_blackout() {
        svc->state.tier = 2;
        world->refresh_stall();
        fill_the_street();
        StallState s;
        s.pots = {1, 1, 2};
        s.rain = true;
        world->set_state(s);
        run(0.2);
        QVERIFY(scene->raining());
        const QColor clear_sky = scene->background();
        win->frames(12);  // the drops and the puffs run on the renderer's clock
        const QImage rain = win->grab();
        ui::save_screenshot(rain, "world_rain");
        QVERIFY(colour_bins(rain) > 120);
        s.rain = false;
        s.blackout = true;
        world->set_state(s);
        run(0.2);
        QVERIFY(scene->blackout());
        QVERIFY(!scene->raining());
        QVERIFY(scene->background() != clear_sky);
        win->frames(6);
        const QImage dark = win->grab();
        ui::save_screenshot(dark, "world_blackout");
        QVERIFY2(dark.pixelColor(dark.width() - 5, 5).lightness() < 90, "a blackout night behind the street");
        world->set_state(StallState{});
        run(0.2);
    }

    // Without the sun's shadows the painted meshes (the ground, the scenery, the figures) are drawn
    // with the street's own material, which must light them as Quick 3D's own material does: in
    // the rain (the stall's lamp against a grey evening) and in a blackout (the lamp brighter, the
    // sun low) the two pictures are the same but for a rounding here and there.
    void own_material_lights_the_street_as_quick3d_does() {
        svc->state.tier = 5;
        world->refresh_stall();
        fill_the_street();
        QObject* ground = nullptr;
        for (QObject* o : view->findChildren<QObject*>())
            if (o->inherits("QQuick3DModel") && o->property("geometry").value<QObject*>() == scene->ground()) ground = o;
        QVERIFY(ground);
        const auto own_drawn = [&] {
            QQmlListReference materials(ground, "materials");
            return materials.count() == 1 && materials.at(0)->inherits("QQuick3DCustomMaterial");
        };
        QVERIFY2(!own_drawn(), "with shadows Quick 3D's own material, which takes them");
        scene->set_shadows(false);
        view->setProperty("live", false);  // no drops or puffs moving between the two pictures
        struct Weather {
            const char* what;
            bool rain, blackout;
        };
        for (const Weather w : {Weather{"rain", true, false}, Weather{"blackout", false, true}}) {
            StallState s;
            s.pots = {1, 2, 1};
            s.rain = w.rain;
            s.blackout = w.blackout;
            world->set_state(s);
            run(0.2);
            win->frames(3);
            QVERIFY2(own_drawn(), w.what);
            const QImage own = win->grab();
            view->setProperty("ownMaterial", false);
            win->frames(3);
            QVERIFY2(!own_drawn(), w.what);
            const QImage theirs = win->grab();
            view->setProperty("ownMaterial", true);
            QCOMPARE(own.size(), theirs.size());
            long unlike = 0, off = 0, all = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x, ++all) {
                    const QColor p = own.pixelColor(x, y), q = theirs.pixelColor(x, y);
                    const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
                    off += d;
                    if (d > 6) ++unlike;
                }
            QVERIFY2(unlike < all / 500 && off < all,
                     qPrintable(QString("%1: %2 pixels differ, by %3 on average").arg(w.what).arg(unlike).arg(double(off) / double(all))));
        }
        world->set_state(StallState{});
        run(0.2);
        view->setProperty("live", true);
        scene->set_shadows(true);
    }

    // (last: it leaves the camera's culling set by hand)
    // Without shadows the slices of scenery out of the camera's sight are left out, and nothing
    // in sight goes missing: at the alley's middle and both ends the picture is the one drawn
    // with every slice in it.
    void leaving_out_what_is_out_of_sight_changes_nothing_seen() {
        svc->state.tier = 5;
        world->refresh_stall();
        world->set_walk_enabled(true);
        fill_the_street();
        QVERIFY2(scene->scenery().size() > 3, "the scenery in slices along the street");
        QQuickItem* view3d = nullptr;
        for (QQuickItem* c : view->findChildren<QQuickItem*>())
            if (c->inherits("QQuick3DViewport")) view3d = c;
        QVERIFY(view3d);
        auto* cam = view3d->property("camera").value<QObject*>();
        QVERIFY(cam);
        scene->set_shadows(false);
        view->setProperty("live", false);  // no drops or puffs moving between the two pictures
        QVERIFY(cam->property("frustumCullingEnabled").toBool());
        const auto missing = [](const QImage& a, const QImage& b) {
            int n = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                    if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30) ++n;
                }
            return n;
        };
        for (const double walk : {0.0, -1.0, 1.0}) {
            world->move_input = {walk, 0};
            run(walk == 0 ? 0.1 : 6);
            world->move_input = {0, 0};
            run(1.5);  // the camera settles over the seller
            win->frames(3);
            const QImage culled = win->grab();
            cam->setProperty("frustumCullingEnabled", false);
            win->frames(3);
            const QImage whole = win->grab();
            cam->setProperty("frustumCullingEnabled", true);
            QCOMPARE(culled.size(), whole.size());
            QVERIFY2(missing(culled, whole) < culled.width() * culled.height() / 1000,
                     qPrintable(QString("walked %1: %2 pixels differ").arg(walk).arg(missing(culled, whole))));
        }
        view->setProperty("live", true);
        scene->set_shadows(true);
        world->reset_seller();
    }
};

LUMBAROKA_UI_TEST_MAIN(StreetViewTest)
#include "test_street_view.moc"
