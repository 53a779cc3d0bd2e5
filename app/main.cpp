#include "app/kavloapplication.h"
#include "app/kvmain.h"
#include "app/translation.h"

#include <QIcon>

int main(int argc, char** argv)
{
    KavloApplication application(argc, argv);
    LoadStartupTranslation(argc, argv);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kavlo-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
    TfkvMain fkvMain;
    fkvMain.show();
    return application.exec();
}
