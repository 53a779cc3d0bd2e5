#include "app/translation.h"

void LoadStartupTranslation(int, char**)
{
}
