/*
 * Serves the window icon from embedded pictures of fixed sizes: a request picks one, decodes it on
 * first use, keeps it and scales it if the size differs. WindowIcon hands the engine to a QIcon,
 * which owns it.
 */
#include "gui/app/windowicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr std::array kStoredSizes{16, 32, 48, 64, 128, 256};
// What a window system is offered for title bars and switchers; the larger
// pictures are the desktop's to take from the installed icon theme.
constexpr int kLargestOffered = 64;

class TOnDemandIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        // The sizes ascend, so the first that is large enough wins: 40 takes the 48 picture. Above
        // 256 the largest is scaled up.
        int stored = kStoredSizes.back();
        for (const int candidate : kStoredSizes)
            if (candidate >= wanted) {
                stored = candidate;
                break;
            }
        // A picture that fails to load stays null in the map and is tried again at the next
        // request.
        QPixmap& picture = FDecoded[stored];
        if (picture.isNull())
            picture.load(QStringLiteral(":/icons/kavlo-%1.png").arg(stored));
        if (picture.size() == size || picture.isNull())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a device pixel ratio of 2, a rectangle 16 wide asks for 32 pixels, which keeps the
        // icon sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kStoredSizes)
            if (size <= kLargestOffered)
                sizes << QSize(size, size);
        return sizes;
    }

    // Copies the decoded pictures too; QPixmap shares its data, so that costs little.
    QIconEngine* clone() const override { return new TOnDemandIconEngine(*this); }
    QString key() const override { return QStringLiteral("TOnDemandIconEngine"); }

private:
    std::map<int, QPixmap> FDecoded;
};

} // namespace

QIcon WindowIcon()
{
    return QIcon(new TOnDemandIconEngine);
}
