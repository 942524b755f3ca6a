// Renders an SVG icon into a square PNG with a transparent background.
// usage: lumbaroka_icon_render in.svg out.png size
//
// The build runs this for every icon, so a drawing that Qt Svg cannot fully draw stops the build
// here instead of turning up in the game as a half-drawn sticker: any complaint Qt Svg makes while
// reading the file (an unsupported element, a broken reference) fails the render, and so does a
// picture that comes out fully transparent. Some things Qt Svg skips without a word (filters, masks,
// patterns, text that needs a font, pictures by reference), so those are refused by name: an icon is
// drawn with shapes, strokes and flat colours only. A drawing that is not square is centred, not
// stretched.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

int svg_complaints = 0;

void on_message(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg && ctx.category && std::strncmp(ctx.category, "qt.svg", 6) == 0)
        ++svg_complaints;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Elements that Qt Svg ignores or that would make the icon depend on something outside itself.
const char* const REFUSED[] = {"<filter", "<mask", "<pattern", "<text", "<image", "<foreignObject"};

const char* refused_element(const QByteArray& text) {
    for (const char* tag : REFUSED)
        if (text.contains(tag)) return tag;
    return nullptr;
}

bool has_ink(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s in.svg out.png size\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(on_message);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "icon_render: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray text = file.readAll();
    if (const char* tag = refused_element(text)) {
        std::fprintf(stderr, "icon_render: %s uses %s>, which icons do not use\n", argv[1], tag);
        return 1;
    }
    QSvgRenderer svg(text);
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_render: %s is not a valid SVG\n", argv[1]);
        return 1;
    }
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    if (size < 8 || size > 2048) {
        std::fprintf(stderr, "icon_render: size %s out of range\n", argv[3]);
        return 2;
    }
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p);
    p.end();
    if (svg_complaints > 0) {
        std::fprintf(stderr, "icon_render: %s uses something Qt Svg cannot draw (see above)\n", argv[1]);
        return 1;
    }
    if (!has_ink(img)) {
        std::fprintf(stderr, "icon_render: %s draws nothing\n", argv[1]);
        return 1;
    }
    if (!img.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icon_render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
