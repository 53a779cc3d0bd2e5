#include "app/kavloapplication.h"
#include "app/kvmain.h"
#include "app/translation.h"
#include "app/windowicon.h"

int main(int argc, char** argv)
{
    KavloApplication application(argc, argv);
    LoadStartupTranslation(argc, argv);
    application.setWindowIcon(WindowIcon());
    TfkvMain fkvMain(nullptr, TPageBuild::AfterFirstFrame);
    fkvMain.show();
    return application.exec();
}
