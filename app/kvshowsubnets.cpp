#include "app/kvmain.h"

void TfkvMain::ShowSubnets(QWidget*)
{
}
