// SPDX-License-Identifier: MIT
#include "explorer/graphpicture.h"

#include "explorer/graphbox.h"
#include "ui/colours.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

const char *const context = "GraphPicture";

// Around the equation, in pixels: above and below its lines, and at their sides.
constexpr int equationPaddingPixels = 4;
constexpr int equationMarginPixels = 4;

// A PDF page is measured in points, 72 to the inch; the picture in pixels, 96 to the inch.
constexpr double pointsPerPixel = 72.0 / GraphPicture::screenDotsPerInch;

struct FormatEntry {
    GraphPicture::Format format;
    const char *suffix;
    const char *filter; // the file dialog's, translated
};

const FormatEntry formats[] = {
    { GraphPicture::Format::Svg, "svg", QT_TRANSLATE_NOOP("GraphPicture", "SVG picture (*.svg)") },
    { GraphPicture::Format::Pdf, "pdf", QT_TRANSLATE_NOOP("GraphPicture", "PDF document (*.pdf)") },
    { GraphPicture::Format::Png, "png", QT_TRANSLATE_NOOP("GraphPicture", "PNG image (*.png)") },
};

const FormatEntry &entryOf(GraphPicture::Format format)
{
    return *std::find_if(std::begin(formats), std::end(formats),
        [format](const FormatEntry &entry) { return entry.format == format; });
}

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// The equation as it is written beneath the graph, in lines that fit the width: a long one
// wraps between its terms, each sign with its term ("y = -123456789.5x²" over
// "+ 98765432.25x - 0.0001234").
QString inLines(const QString &equation, const QFontMetrics &metrics, int width)
{
    static const QRegularExpression beforeSign(QStringLiteral(" (?=[+-] )"));
    QStringList lines;
    for (const QString &term : equation.split(beforeSign)) {
        if (!lines.isEmpty()
            && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + term) <= width)
            lines.last() += QLatin1Char(' ') + term;
        else
            lines << term;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

GraphPicture::GraphPicture(DisplayList drawing, QString equation)
    : m_drawing(std::move(drawing))
    , m_equation(std::move(equation))
{
    // The picture is as wide as the graph, which stands at its origin, where the box's own
    // drawing stands in the box: at the screen's resolution it is the screen's to the pixel. A
    // long equation takes more lines.
    const QSize graph = GraphBox::geometry().size();
    const QFontMetrics metrics(GraphBox::font());
    const int textWidth = graph.width() - 2 * equationMarginPixels;
    m_equationLines = inLines(m_equation, metrics, textWidth);
    // Measured from the top: centred in a tall rectangle, the measure rounds a pixel larger.
    const QRect written = metrics.boundingRect(
        QRect(0, 0, textWidth, 1 << 16), Qt::AlignHCenter | Qt::AlignTop, m_equationLines);
    const int textHeight = written.height();
    m_graphRect = QRect(QPoint(0, 0), graph);
    m_equationRect
        = QRect(0, graph.height(), graph.width(), textHeight + 2 * equationPaddingPixels);
    m_size = QSize(graph.width(), m_equationRect.bottom() + 1);
}

void GraphPicture::paint(QPainter &painter) const
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), m_size), Colours::white);
    const QFont font = GraphBox::font();
    m_drawing.paint(painter, m_graphRect, font);
    // The captions and edge lines lie over the drawing, inside the box.
    painter.save();
    painter.translate(m_graphRect.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), m_graphRect.size()), Qt::IntersectClip);
    GraphBox::paintOverlay(painter);
    painter.restore();
    painter.setFont(font);
    painter.setPen(Colours::windowText);
    painter.drawText(m_equationRect, Qt::AlignCenter, m_equationLines);
    painter.restore();
}

// The image's pixels are the picture's at dotsPerInch / 96 device pixels each, and the image
// says its resolution, so that it is placed on a page at the picture's size.
QImage GraphPicture::image(int dotsPerInch) const
{
    const double ratio = double(dotsPerInch) / screenDotsPerInch;
    QImage picture(int(std::ceil(m_size.width() * ratio)), int(std::ceil(m_size.height() * ratio)),
        QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Colours::white);
    QPainter painter(&picture);
    paint(painter);
    painter.end();
    return picture;
}

QByteArray GraphPicture::svg() const
{
    return encoded(Format::Svg, screenDotsPerInch);
}

QByteArray GraphPicture::png(int dotsPerInch) const
{
    return encoded(Format::Png, dotsPerInch);
}

QMimeData *GraphPicture::mimeData() const
{
    auto *data = new QMimeData;
    // Pasted, the image is as many pixels as it has: its density belongs to this program.
    QImage picture = image(defaultDotsPerInch);
    picture.setDevicePixelRatio(1);
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), png(defaultDotsPerInch));
    data->setData(QStringLiteral("image/svg+xml"), svg());
    return data;
}

std::optional<GraphPicture::Format> GraphPicture::formatOf(const QString &fileName)
{
    const QString ending = QFileInfo(fileName).suffix();
    for (const FormatEntry &entry : formats) {
        if (ending.compare(QLatin1String(entry.suffix), Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    return std::nullopt;
}

QString GraphPicture::suffix(Format format)
{
    return QLatin1String(entryOf(format).suffix);
}

QString GraphPicture::nameFilter(Format format)
{
    return text(entryOf(format).filter);
}

std::optional<GraphPicture::Format> GraphPicture::formatOfNameFilter(const QString &filter)
{
    for (const FormatEntry &entry : formats) {
        if (filter == text(entry.filter))
            return entry.format;
    }
    return std::nullopt;
}

// The file's bytes are made in memory: the writers of the three formats do not notice a write
// that stores less than it was given, which is what a full disk does first.
QByteArray GraphPicture::encoded(Format format, int dotsPerInch) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeTo(buffer, format, dotsPerInch))
        return {};
    return bytes;
}

bool GraphPicture::writeTo(QIODevice &device, Format format, int dotsPerInch) const
{
    switch (format) {
    case Format::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setResolution(screenDotsPerInch);
        generator.setSize(m_size);
        generator.setViewBox(QRect(QPoint(0, 0), m_size));
        generator.setTitle(m_equation);
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        paint(painter);
        return painter.end();
    }
    case Format::Pdf: {
        QPdfWriter writer(&device);
        writer.setTitle(m_equation);
        writer.setCreator(QStringLiteral("Parabolix Studio"));
        // A page is a whole number of points: the next one up, so that nothing is cut off.
        const QSizeF points = QSizeF(m_size) * pointsPerPixel;
        writer.setPageSize(QPageSize(QSizeF(std::ceil(points.width()), std::ceil(points.height())),
            QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        const double scale = double(writer.resolution()) / screenDotsPerInch;
        painter.scale(scale, scale);
        paint(painter);
        return painter.end();
    }
    case Format::Png:
        return image(dotsPerInch).save(&device, "PNG");
    }
    return false;
}

QString GraphPicture::write(const QString &fileName, int dotsPerInch) const
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format) {
        return text(QT_TRANSLATE_NOOP("GraphPicture",
                        "The graph was not saved as %1: a picture's name must end in .svg, .pdf "
                        "or .png."))
            .arg(shownName(fileName));
    }
    const auto notWritten = [&fileName](const QString &reason) {
        return text(QT_TRANSLATE_NOOP("GraphPicture",
                        "The graph could not be saved as %1 (%2), and any earlier file of that "
                        "name is unchanged."))
            .arg(shownName(fileName), reason);
    };
    const QByteArray bytes = encoded(*format, dotsPerInch);
    if (bytes.isEmpty())
        return notWritten(
            text(QT_TRANSLATE_NOOP("GraphPicture", "the picture could not be drawn")));
    // The picture goes to a new file beside the old one, which replaces it only when complete. A
    // write that stores only part is tried again for the rest, which then says why it fails;
    // unbuffered, so that every write is one the system answers.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return notWritten(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 stored = file.write(bytes.constData() + written, bytes.size() - written);
        if (stored <= 0)
            break;
        written += stored;
    }
    if (written < bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return notWritten(reason);
    }
    if (!file.commit())
        return notWritten(file.errorString());
    return {};
}
