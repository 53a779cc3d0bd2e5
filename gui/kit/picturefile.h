#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// Draws a widget's picture at its present size; the same code paints the
// screen, the clipboard's picture and the saved file.
using TPicturePainter = std::function<void(QPainter& painter, const QSize& size)>;

// The picture at the widget's size and pixel ratio, on its window colour.
QImage WidgetPicture(const QWidget& widget, const TPicturePainter& paint);

// Writes the picture to `path`: SVG for a name ending ".svg", else PNG.
// Answers whether the file was written; a failed write leaves no file.
bool SaveWidgetPicture(const QWidget& widget, const TPicturePainter& paint, const QString& path);

// Asks for a file name in a save dialog offering PNG and SVG; a name without
// an ending takes the one of the type chosen. Empty when cancelled.
QString ChoosePicturePath(QWidget* parent, const QString& title, const QString& types);
