#include "pages/kvipv4toipv6converter.h"

#include "app/captions.h"
#include "ui_kvipv4toipv6converter.h"

TfkvIPv4toIPv6Converter::TfkvIPv4toIPv6Converter(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4toIPv6Converter>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
}

TfkvIPv4toIPv6Converter::~TfkvIPv4toIPv6Converter() = default;
