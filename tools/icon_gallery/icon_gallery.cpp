// Icon gallery: one picture showing every icon of the game the way the screens show it.
//
// Each icon is drawn at 40, 92 and 140 pixels (the tray, the tiles and the market buttons) on the
// game's dark panel and again on its light panel, so a reviewer sees at a glance whether a sticker
// still reads at tray size and whether its outline holds on both backgrounds. The icons are taken
// through the same catalog lookup the game uses, from the embedded content, so an icon that did not
// make it into the build shows up here as missing.
//
// usage: lumbaroka_icon_gallery out.png [content folder]
// The content folder (holding data/ and assets/icons/) defaults to the embedded content.
// Exit status 1 when an icon the game looks up (every topping and drink of the shipped catalog,
// the chili and the interface icons) is missing, 2 on a usage or write error, 0 otherwise.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "services/data.h"
#include "services/game_state.h"

namespace {

// The interface icons the screens name, besides the toppings, the drinks and the chili.
const char* const UI_IDS[] = {
    "ui_bag",   "ui_branch", "ui_cart",  "ui_clock", "ui_coin",     "ui_cook",
    "ui_help",  "ui_history", "ui_leaf", "ui_level",  "ui_lift",  "ui_move",  "ui_promo",    "ui_rank",
    "ui_serve", "ui_settings", "ui_staff", "ui_star", "ui_stock",   "ui_upgrade",
};

const int SIZES[] = {40, 92, 140};
const QColor DARK_PANEL(0x2b, 0x1a, 0x14);
const QColor LIGHT_PANEL(0xff, 0xf3, 0xe0);
const QColor LABEL(0xff, 0xe0, 0xb2);
const QColor MISSING(0xe5, 0x39, 0x35);

struct Entry {
    std::string id;
    std::string group;  // "chili", "topping", "drink", "ui" or "other"
    bool named;         // looked up by the game, so it must exist
};

std::vector<Entry> gather(const Data& data, const QStringList& embedded) {
    std::vector<Entry> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& id, const char* group, bool named) {
        if (id.empty() || !seen.insert(id).second) return;
        out.push_back({id, group, named});
    };
    add("cabai", "chili", true);
    for (const Json& t : data.toppings) add(jsonu::text(t, "id"), "topping", true);
    for (const Json& d : jsonu::list(data.menu, "drinks")) add(jsonu::text(d, "id"), "drink", true);
    for (const char* id : UI_IDS) add(id, "ui", true);
    // whatever else was drawn, so a stray icon is seen too
    for (const QString& f : embedded) add(QFileInfo(f).completeBaseName().toStdString(), "other", false);
    return out;
}

// The game shows the 192-pixel picture scaled down smoothly; do the same.
QImage at_size(const QImage& img, int px) {
    return img.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void draw_missing(QPainter& p, const QRect& r) {
    QPen pen(MISSING, 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.drawLine(r.topLeft() + QPoint(6, 6), r.bottomRight() - QPoint(6, 6));
    p.drawLine(r.topRight() + QPoint(-6, 6), r.bottomLeft() + QPoint(6, -6));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s out.png [content folder]\n", argv[0]);
        return 2;
    }
    // a picture needs no screen: run without one unless told otherwise
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    GameState state;
    QString root = QStringLiteral(":/");  // the embedded content, as the game loads it
    if (argc == 3) {
        root = QString::fromLocal8Bit(argv[2]);
        if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    }
    Data data(state, root);
    const QStringList embedded =
        QDir(root + QStringLiteral("assets/icons")).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const std::vector<Entry> entries = gather(data, embedded);

    // layout: one row per icon, two columns of rows
    const int pad = 14, gap = 12, label_w = 190;
    int panel_w = gap;
    for (int s : SIZES) panel_w += s + gap;
    const int row_h = SIZES[2] + 2 * gap;
    const int col_w = label_w + 2 * panel_w + gap;
    const int cols = 2;
    const int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    const int title_h = 56;
    QImage sheet(pad * 2 + cols * col_w + (cols - 1) * pad, title_h + pad + rows * (row_h + 6) + pad,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x1c, 0x10, 0x0b));

    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont head = data.heading_font();
    head.setPixelSize(30);
    QFont body = data.body_font();
    body.setPixelSize(20);
    QFont small = body;
    small.setPixelSize(15);

    std::vector<std::string> missing;
    for (const Entry& e : entries)
        if (e.named && data.icon(e.id).isNull()) missing.push_back(e.id);

    p.setFont(head);
    p.setPen(LABEL);
    p.drawText(QRect(pad, 0, sheet.width() - 2 * pad, title_h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Lumbaroka icons: %1 shown, %2 missing  (40 / 92 / 140 px, dark and light panel)")
                   .arg(entries.size())
                   .arg(missing.size()));

    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        const int x0 = pad + col * (col_w + pad);
        const int y0 = title_h + pad + row * (row_h + 6);
        const QImage img = data.icon(e.id);

        p.setFont(body);
        p.setPen(img.isNull() && e.named ? MISSING : LABEL);
        p.drawText(QRect(x0, y0, label_w - 8, row_h / 2 + 10), Qt::AlignBottom | Qt::AlignLeft,
                   QString::fromStdString(e.id));
        p.setFont(small);
        p.setPen(QColor(0xbc, 0xaa, 0xa4));
        p.drawText(QRect(x0, y0 + row_h / 2 + 12, label_w - 8, row_h / 2 - 12), Qt::AlignTop | Qt::AlignLeft,
                   QString::fromStdString(img.isNull() ? (e.named ? "MISSING" : "unreadable") : e.group));

        for (int k = 0; k < 2; ++k) {
            const QRect panel(x0 + label_w + k * (panel_w + gap), y0, panel_w, row_h);
            p.setPen(Qt::NoPen);
            p.setBrush(k == 0 ? DARK_PANEL : LIGHT_PANEL);
            p.drawRoundedRect(panel, 14, 14);
            int x = panel.left() + gap;
            for (int s : SIZES) {
                const QRect cell(x, panel.top() + (row_h - s) / 2, s, s);
                if (img.isNull())
                    draw_missing(p, cell);
                else
                    p.drawImage(cell.topLeft(), at_size(img, s));
                x += s + gap;
            }
        }
    }
    p.end();

    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "icon_gallery: cannot write %s\n", argv[1]);
        return 2;
    }
    std::printf("icon_gallery: %zu icons drawn into %s\n", entries.size(), argv[1]);
    if (!missing.empty()) {
        std::fprintf(stderr, "icon_gallery: %zu icon(s) the game looks up are missing:", missing.size());
        for (const std::string& id : missing) std::fprintf(stderr, " %s", id.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }
    return 0;
}
