#include "app/kvmain.h"

void TfkvMain::ConnectSignalPower()
{
}
