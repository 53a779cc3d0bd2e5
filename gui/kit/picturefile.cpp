/*
 * Renders a widget through a caller's paint function into an image or a file, and asks for the
 * file's name. The widget supplies the size, font and resolution.
 */
#include "gui/kit/picturefile.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

QImage WidgetPicture(const QWidget& widget, const TPicturePainter& paint)
{
    const qreal ratio = widget.devicePixelRatioF();
    // A widget of 200 by 100 at ratio 2 gets 400 by 200 pixels; with the ratio set, painting still
    // uses widget coordinates.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(widget.font());
    paint(painter, widget.size());
    return image;
}

bool SaveWidgetPicture(const QWidget& widget, const TPicturePainter& paint, const QString& path)
{
    // QSaveFile replaces the target only at commit, so an early return leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QBuffer buffer;
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(widget.size());
        svg.setViewBox(widget.rect());
        // Its font sizes in points, as on screen.
        svg.setResolution(widget.logicalDpiX());
        {
            // The generator finishes its document when painting ends, so the painter must be gone
            // before the buffer is read.
            QPainter painter(&svg);
            painter.setFont(widget.font());
            paint(painter, widget.size());
        }
        if (file.write(buffer.data()) != buffer.data().size())
            return false;
    } else if (!WidgetPicture(widget, paint).save(&file, "PNG")) {
        return false;
    }
    return file.commit();
}

QString ChoosePicturePath(QWidget* parent, const QString& title, const QString& types)
{
    QString type;
    QString path = QFileDialog::getSaveFileName(parent, title, {}, types, &type);
    if (path.isEmpty())
        return path;
    if (QFileInfo(path).suffix().isEmpty())
        path += type.contains(QStringLiteral("*.svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    return path;
}
