#include "app/captions.h"

#include <QWidget>

void TranslateCaptions(QWidget*)
{
}
