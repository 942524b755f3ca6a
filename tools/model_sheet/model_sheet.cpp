// Model sheet: every model of the street's library, and a few shape figures, in one picture.
//
// Each mesh is drawn by a small software renderer — orthographic, from above at the street
// camera's angle and a little from the side, faces turned away left out, a depth buffer, flat
// shading by one light — with its role and size written under it. The models
// are drawn each to fill its cell, so a reviewer sees at once whether a bench reads as a bench.
//
// usage: lumbaroka_model_sheet out.png
// Exit status 1 when a role of the library has no mesh or its mesh is not closed toward the
// viewer (nothing drawn), 2 on a usage or write error, 0 otherwise.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/world/mesh_builder.h"
#include "game/world/model_library.h"
#include "game/world/shape_figure.h"
#include "game/world/street_kit.h"

namespace {

constexpr int CELL = 230;
constexpr int LABEL = 34;
constexpr int COLUMNS = 8;

// Draws the mesh into the rectangle with a depth buffer, at twice the resolution and smoothed
// down; returns the number of faces drawn.
int draw_mesh(QPainter& painter, const Mesh& m, const QRectF& cell, double yaw_deg, double pitch_deg) {
    const int ss = 2;  // samples per pixel along each side
    const int W = int(cell.width()) * ss, H = int(cell.height()) * ss;
    const double yaw = yaw_deg * M_PI / 180, pitch = pitch_deg * M_PI / 180;
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    auto view = [&](const Vec3f& v) {
        const double x = cy * v[0] + sy * v[2], z = -sy * v[0] + cy * v[2];
        return std::array<double, 3>{x, cp * v[1] - sp * z, sp * v[1] + cp * z};  // z toward the viewer
    };
    std::vector<std::array<double, 3>> pts(m.vertex_count());
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        pts[i] = view(m.position(i));
        x0 = std::min(x0, pts[i][0]), x1 = std::max(x1, pts[i][0]);
        y0 = std::min(y0, pts[i][1]), y1 = std::max(y1, pts[i][1]);
    }
    if (pts.empty()) return 0;
    const double k = 0.86 * std::min(W / std::max(1e-6, x1 - x0), H / std::max(1e-6, y1 - y0));
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    for (auto& p : pts) p = {W / 2.0 + (p[0] - mx) * k, H / 2.0 - (p[1] - my) * k, p[2]};
    std::array<double, 3> light{-0.45, 0.8, 0.55};
    {
        const double n = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
        for (double& c : light) c /= n;
    }
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    std::vector<double> depth(std::size_t(W) * H, -1e30);
    int drawn = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto &a = pts[m.indices[t]], &b = pts[m.indices[t + 1]], &d = pts[m.indices[t + 2]];
        // facing the viewer: counter-clockwise with y up, so clockwise on the image
        const double area = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
        if (area >= 0) continue;
        const Vec3f pa = m.position(m.indices[t]), pb = m.position(m.indices[t + 1]), pc = m.position(m.indices[t + 2]);
        const double ux = pb[0] - pa[0], uy = pb[1] - pa[1], uz = pb[2] - pa[2];
        const double vx = pc[0] - pa[0], vy = pc[1] - pa[1], vz = pc[2] - pa[2];
        double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (nl <= 0) continue;
        nx /= nl, ny /= nl, nz /= nl;
        const double lit = 0.5 + 0.5 * std::max(0.0, nx * light[0] + ny * light[1] + nz * light[2]);
        const Rgba col = m.color(m.indices[t]);
        const QRgb rgb = qRgba(int(std::min(1.0, col.r * lit) * 255), int(std::min(1.0, col.g * lit) * 255),
                               int(std::min(1.0, col.b * lit) * 255), 255);
        ++drawn;
        const int bx0 = std::max(0, int(std::floor(std::min({a[0], b[0], d[0]})))),
                  bx1 = std::min(W - 1, int(std::ceil(std::max({a[0], b[0], d[0]})))),
                  by0 = std::max(0, int(std::floor(std::min({a[1], b[1], d[1]})))),
                  by1 = std::min(H - 1, int(std::ceil(std::max({a[1], b[1], d[1]}))));
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double w0 = ((b[0] - px) * (d[1] - py) - (b[1] - py) * (d[0] - px)) / area;
                const double w1 = ((d[0] - px) * (a[1] - py) - (d[1] - py) * (a[0] - px)) / area;
                const double w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const double z = w0 * a[2] + w1 * b[2] + w2 * d[2];
                double& zb = depth[std::size_t(y) * W + x];
                if (z <= zb) continue;
                zb = z;
                img.setPixel(x, y, rgb);
            }
    }
    painter.drawImage(cell, img.scaled(int(cell.width()), int(cell.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return drawn;
}

struct Entry {
    std::string title;
    std::string note;
    Mesh mesh;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    ModelLibrary lib;
    std::vector<Entry> entries;
    std::vector<std::string> missing;
    for (const auto& s : ModelLibrary::roles()) {
        const Mesh& m = lib.mesh(s.role);
        if (m.vertex_count() == 0) missing.push_back(s.role);
        static const char* axes[] = {"wide", "tall", "deep"};
        char note[96];
        std::snprintf(note, sizeof note, "%.2f %s, %zu vertices", double(s.size), axes[s.axis], m.vertex_count());
        entries.push_back({s.role, note, m});
    }
    // the composed pieces
    const std::pair<const char*, Mesh> kit[] = {
        {"kit: motorbike", StreetKit::motorbike()},          {"kit: vendor cart", StreetKit::vendor_cart(hex("#795548"))},
        {"kit: tent", StreetKit::tent(hex("#2e7d32"))},       {"kit: carousel base", StreetKit::carousel_base()},
        {"kit: carousel top", StreetKit::carousel_top()},     {"kit: stall cart", StreetKit::stall_cart()},
        {"kit: shop, tier 3", StreetKit::shop(3)},            {"kit: shop, tier 5", StreetKit::shop(5)},
    };
    for (const auto& [name, m] : kit) {
        char note[96];
        std::snprintf(note, sizeof note, "%.2f wide, %zu vertices", double(m.bounds.extent(0)), m.vertex_count());
        entries.push_back({name, note, m});
    }
    // the shape figures with their variety
    const std::vector<std::pair<std::string, ShapeFigure::Look>> people = ShapeFigure::sample_looks();
    for (const auto& [name, look] : people) {
        const ShapeFigure fig(look);
        const Mesh m = fig.merged();
        char note[96];
        std::snprintf(note, sizeof note, "%zu parts, %zu vertices", fig.parts().size(), m.vertex_count());
        entries.push_back({"figure: " + name, note, m});
    }

    const int rows = int((entries.size() + COLUMNS - 1) / COLUMNS);
    QImage img(COLUMNS * CELL, rows * (CELL + LABEL), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x2b, 0x2f, 0x36));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title;
    title.setPixelSize(13);
    title.setBold(true);
    QFont small;
    small.setPixelSize(11);
    int blank = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int col = int(i) % COLUMNS, row = int(i) / COLUMNS;
        const QRectF cell(col * CELL, row * (CELL + LABEL), CELL, CELL);
        p.fillRect(cell.adjusted(3, 3, -3, LABEL - 3), (col + row) % 2 ? QColor(0x36, 0x3b, 0x44) : QColor(0x32, 0x37, 0x40));
        const bool house = entries[i].title.rfind("city/building", 0) == 0;
        const int drawn = draw_mesh(p, entries[i].mesh, cell.adjusted(6, 6, -6, -6), house ? 18 : 32, house ? 12 : 26);
        if (drawn == 0) ++blank;
        p.setPen(QColor(0xec, 0xef, 0xf1));
        p.setFont(title);
        p.drawText(QRectF(cell.left() + 6, cell.bottom() - 2, CELL - 12, 16), Qt::AlignLeft, QString::fromStdString(entries[i].title));
        p.setPen(QColor(0xb0, 0xbe, 0xc5));
        p.setFont(small);
        p.drawText(QRectF(cell.left() + 6, cell.bottom() + 14, CELL - 12, 16), Qt::AlignLeft, QString::fromStdString(entries[i].note));
    }
    p.end();
    std::printf("%zu models, %zu vertices in all\n", ModelLibrary::roles().size(), lib.total_vertices());
    if (!img.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }
    for (const auto& r : missing) std::printf("missing: %s\n", r.c_str());
    if (blank) std::printf("%d models drew nothing\n", blank);
    return missing.empty() && blank == 0 ? 0 : 1;
}
