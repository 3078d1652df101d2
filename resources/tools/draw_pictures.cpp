// draw_pictures: draws Tamrix's pictures (the two logos, the title graphic and the
// help icon) at their normal size and, for high-density screens, at double size
// ("@2x"), and the application icon (the logo's badge on its own, square) at the
// sizes the desktop's icon theme asks for, under icons/. Everything is drawn as
// vectors at the target resolution, never scaled from a smaller bitmap.
//
// This tool is not part of the main build. To redraw the pictures, from the
// repository root:
//
//   g++ -std=c++20 -O2 -fPIC resources/tools/draw_pictures.cpp -o /tmp/draw_pictures
//       $(pkg-config --cflags --libs Qt6Gui)      (all on one command line)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pictures resources
//
// It needs the DejaVu fonts (Debian package fonts-dejavu-core).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString g_sansBold = QStringLiteral("DejaVu Sans");
QString g_serifBoldItalic = QStringLiteral("DejaVu Serif");

void loadFonts()
{
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const int sans = QFontDatabase::addApplicationFont(dir + QStringLiteral("DejaVuSans-Bold.ttf"));
    if (sans >= 0)
        g_sansBold = QFontDatabase::applicationFontFamilies(sans).value(0, g_sansBold);
    const int serif =
        QFontDatabase::addApplicationFont(dir + QStringLiteral("DejaVuSerif-BoldItalic.ttf"));
    if (serif >= 0)
        g_serifBoldItalic =
            QFontDatabase::applicationFontFamilies(serif).value(0, g_serifBoldItalic);
}

QFont sansBold()
{
    QFont font(g_sansBold);
    font.setBold(true);
    font.setPixelSize(100);
    return font;
}

QFont serifBoldItalic()
{
    QFont font(g_serifBoldItalic);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(100);
    return font;
}

// The outline of a text, scaled uniformly so that its ink fits the box and
// centred in it.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-ink.center().x(), -ink.center().y());
    return transform.map(path);
}

// One horizontal and one vertical running-average pass over premultiplied pixels.
void boxBlur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> sums(4);
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        std::vector<QRgb> line(length);
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> QRgb & {
                const int x = horizontal ? i : l;
                const int y = horizontal ? l : i;
                return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
            };
            for (int i = 0; i < length; ++i)
                line[i] = at(i);
            const int window = 2 * radius + 1;
            std::fill(sums.begin(), sums.end(), 0);
            auto add = [&](int i, int sign) {
                if (i < 0 || i >= length)
                    return;
                const QRgb p = line[i];
                sums[0] += sign * qAlpha(p);
                sums[1] += sign * qRed(p);
                sums[2] += sign * qGreen(p);
                sums[3] += sign * qBlue(p);
            };
            for (int i = -radius; i <= radius; ++i)
                add(i, 1);
            for (int i = 0; i < length; ++i) {
                at(i) =
                    qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
                add(i - radius, -1);
                add(i + radius + 1, 1);
            }
        }
    };
    pass(true);
    pass(false);
}

// A soft shadow of a shape, spread over about `blur` units (three box blurs at
// the device resolution) and drawn under what the painter draws next.
void softShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, double blur,
                const QColor &color)
{
    const QTransform device = painter.transform();
    const QSize size =
        painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : QSize();
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(device);
        p.translate(offset);
        p.fillPath(shape, color);
    }
    const int radius = std::max(1, static_cast<int>(std::lround(blur * device.m11() / 3)));
    for (int i = 0; i < 3; ++i)
        boxBlur(layer, radius);
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

// A glossy highlight over the upper part of a shape.
void gloss(QPainter &painter, const QPainterPath &shape, const QRectF &r, double strength)
{
    QPainterPath shine;
    shine.addEllipse(QRectF(r.left() - r.width() * 0.35,
                            r.top() - r.height() * 0.62,
                            r.width() * 1.7,
                            r.height() * 1.08));
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.46));
    g.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(150 * strength)));
    g.setColorAt(1.0, QColor(255, 255, 255, static_cast<int>(18 * strength)));
    painter.fillPath(shine.intersected(shape), g);
}

// The badge: a rounded blue square holding a histogram under a bell curve and,
// above them, a Greek alpha.
void drawBadge(QPainter &painter, const QRectF &r)
{
    const double u = r.width() / 72.0; // one unit in a 72-wide badge
    const double radius = r.width() * 0.23;
    QPainterPath body;
    body.addRoundedRect(r, radius, radius);

    softShadow(painter, body, QPointF(0, 1.6 * u), 5.5 * u, QColor(40, 30, 0, 110));

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(70, 142, 240));
    fill.setColorAt(0.55, QColor(31, 86, 196));
    fill.setColorAt(1.0, QColor(16, 46, 128));
    painter.fillPath(body, fill);

    // A faint light from below, behind the chart.
    QRadialGradient glow(QPointF(r.center().x(), r.bottom()), r.width() * 0.7);
    glow.setColorAt(0.0, QColor(120, 220, 255, 90));
    glow.setColorAt(1.0, QColor(120, 220, 255, 0));
    painter.fillPath(body, glow);

    painter.save();
    painter.setClipPath(body);

    // The chart: a normal density over the lower part of the badge.
    const double base = r.top() + r.height() * 0.86;
    const double peak = r.height() * 0.32;
    const double left = r.left() + r.width() * 0.10;
    const double right = r.right() - r.width() * 0.10;
    auto density = [](double z) { return std::exp(-0.5 * z * z); };
    auto xOf = [&](double z) { return left + (z + 3.0) / 6.0 * (right - left); };

    const int bars = 7;
    const double barWidth = (right - left) / bars;
    for (int i = 0; i < bars; ++i) {
        const double z0 = -3.0 + 6.0 * i / bars;
        const double z1 = -3.0 + 6.0 * (i + 1) / bars;
        const double h = peak * 0.92 * density((z0 + z1) / 2);
        const QRectF bar(left + i * barWidth + barWidth * 0.12, base - h, barWidth * 0.76, h);
        QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
        barFill.setColorAt(0.0, QColor(150, 230, 255, 150));
        barFill.setColorAt(1.0, QColor(150, 230, 255, 40));
        QPainterPath barPath;
        barPath.addRoundedRect(bar, 0.8 * u, 0.8 * u);
        painter.fillPath(barPath, barFill);
    }

    QPainterPath curve;
    for (int i = 0; i <= 120; ++i) {
        const double z = -3.0 + 6.0 * i / 120.0;
        const QPointF p(xOf(z), base - peak * density(z));
        if (i == 0)
            curve.moveTo(p);
        else
            curve.lineTo(p);
    }
    painter.setPen(
        QPen(QColor(255, 255, 255, 235), 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.2 * u, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left - 2 * u, base + 0.6 * u), QPointF(right + 2 * u, base + 0.6 * u));

    // The alpha, with a dark halo so that it stands clear of the curve.
    const QRectF alphaBox(r.left() + r.width() * 0.25,
                          r.top() + r.height() * 0.08,
                          r.width() * 0.50,
                          r.height() * 0.46);
    const QPainterPath alpha = fittedText(QString(QChar(0x03B1)), serifBoldItalic(), alphaBox);
    softShadow(painter, alpha, QPointF(0, 1.0 * u), 4.5 * u, QColor(5, 20, 70, 170));
    QLinearGradient alphaFill(alphaBox.topLeft(), alphaBox.bottomLeft());
    alphaFill.setColorAt(0.0, QColor(255, 255, 255));
    alphaFill.setColorAt(1.0, QColor(222, 236, 255));
    painter.fillPath(alpha, alphaFill);

    gloss(painter, body, r, 1.0);
    painter.restore();

    // Rim: a dark outline with a light inner edge.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(10, 32, 92, 200), 1.0 * u));
    painter.drawPath(body);
    QPainterPath inner;
    const QRectF ri = r.adjusted(1.2 * u, 1.2 * u, -1.2 * u, -1.2 * u);
    inner.addRoundedRect(ri, radius - 1.2 * u, radius - 1.2 * u);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0.0, QColor(255, 255, 255, 130));
    rim.setColorAt(0.5, QColor(255, 255, 255, 25));
    rim.setColorAt(1.0, QColor(255, 255, 255, 60));
    painter.setPen(QPen(QBrush(rim), 0.9 * u));
    painter.drawPath(inner);
}

// The name in bold DejaVu Sans: a blue gradient over a soft shadow, with a thin
// light edge along the top of the letters.
void drawName(QPainter &painter, const QRectF &box, const QColor &top, const QColor &bottom,
              const QColor &shadow, double unit)
{
    const QPainterPath name = fittedText(QStringLiteral("Tamrix"), sansBold(), box);
    const QRectF ink = name.boundingRect();
    softShadow(painter, name, QPointF(0.5 * unit, 1.3 * unit), 3.5 * unit, shadow);
    QLinearGradient fill(ink.topLeft(), ink.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.fillPath(name, fill);

    painter.save();
    painter.setClipPath(name);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 0.9 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.translate(0, 0.9 * unit);
    painter.drawPath(name);
    painter.restore();
}

// The logo: the badge above the name. Laid out for a 150 x 118 picture; other
// sizes are scaled from it, keeping its proportions.
void drawLogo(QPainter &painter, QSizeF size)
{
    const double scale = std::min(size.width() / 150.0, size.height() / 118.0);
    painter.translate((size.width() - 150.0 * scale) / 2, (size.height() - 118.0 * scale) / 2);
    painter.scale(scale, scale);
    drawBadge(painter, QRectF(41, 5, 68, 68));
    drawName(painter,
             QRectF(12, 81, 126, 31),
             QColor(38, 96, 210),
             QColor(12, 34, 104),
             QColor(60, 45, 0, 120),
             1.0);
}

void drawTitle(QPainter &painter, QSizeF)
{
    drawName(painter,
             QRectF(5, 4, 176, 38),
             QColor(45, 110, 225),
             QColor(12, 34, 104),
             QColor(0, 20, 60, 70),
             1.1);
}

// The help icon: a glossy blue capsule with a white question mark.
void drawQuest(QPainter &painter, QSizeF)
{
    const QRectF r(4.0, 2.5, 31, 43.5);
    QPainterPath body;
    body.addRoundedRect(r, 11, 11);
    softShadow(painter, body, QPointF(0, 1.4), 3.5, QColor(0, 20, 60, 120));

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(78, 150, 245));
    fill.setColorAt(0.55, QColor(33, 92, 205));
    fill.setColorAt(1.0, QColor(18, 52, 138));
    painter.fillPath(body, fill);

    painter.save();
    painter.setClipPath(body);
    QRadialGradient glow(QPointF(r.center().x(), r.bottom()), r.width() * 0.8);
    glow.setColorAt(0.0, QColor(120, 220, 255, 90));
    glow.setColorAt(1.0, QColor(120, 220, 255, 0));
    painter.fillPath(body, glow);

    const QPainterPath mark =
        fittedText(QStringLiteral("?"), sansBold(), r.adjusted(8, 8.5, -8, -8.5));
    softShadow(painter, mark, QPointF(0, 1.0), 3.0, QColor(5, 20, 70, 170));
    painter.fillPath(mark, QColor(255, 255, 255));
    gloss(painter, body, r, 0.9);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(10, 32, 92, 210), 1.0));
    painter.drawPath(body);
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(1.2, 1.2, -1.2, -1.2), 9.8, 9.8);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0.0, QColor(255, 255, 255, 140));
    rim.setColorAt(0.5, QColor(255, 255, 255, 25));
    rim.setColorAt(1.0, QColor(255, 255, 255, 60));
    painter.setPen(QPen(QBrush(rim), 0.9));
    painter.drawPath(inner);
}

// The application icon: the badge alone, with room around it for its shadow.
// Laid out for a 72 x 72 square.
void drawIcon(QPainter &painter, QSizeF)
{
    drawBadge(painter, QRectF(5, 4, 62, 62));
}

struct Picture
{
    const char *name;
    int width;
    int height;
    std::function<void(QPainter &, QSizeF)> draw;
};

// Draws the picture `scale` times its laid-out size into the file.
bool render(const QString &path, const Picture &picture, double scale)
{
    QImage image(static_cast<int>(std::lround(picture.width * scale)),
                 static_cast<int>(std::lround(picture.height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        picture.draw(painter, QSizeF(picture.width, picture.height));
    }
    const bool ok = image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    std::printf("%s %s (%d x %d)\n",
                ok ? "wrote" : "FAILED",
                qPrintable(path),
                image.width(),
                image.height());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    loadFonts();
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    const std::vector<Picture> pictures = {
        {"TamrixBig2.png", 150, 118, drawLogo},
        {"Tamrix2.png", 100, 80, drawLogo},
        {"Tamrix48.png", 188, 49, drawTitle},
        {"Quest.png", 39, 52, drawQuest},
    };
    bool ok = true;
    const QDir out(directory);
    for (const Picture &picture : pictures) {
        const QString file = QString::fromLatin1(picture.name);
        ok = render(out.filePath(file), picture, 1) && ok;
        const QString doubled = file.left(file.size() - 4) + QStringLiteral("@2x.png");
        ok = render(out.filePath(doubled), picture, 2) && ok;
    }

    // The icon theme's sizes, each drawn at its own resolution.
    const Picture icon = {"tamrix", 72, 72, drawIcon};
    ok = out.mkpath(QStringLiteral("icons")) && ok;
    for (int size : {48, 128, 256}) {
        const QString file = QStringLiteral("icons/tamrix-%1.png").arg(size);
        ok = render(out.filePath(file), icon, size / 72.0) && ok;
    }
    return ok ? 0 : 1;
}
