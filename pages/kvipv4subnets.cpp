#include "pages/kvipv4subnets.h"

#include "app/captions.h"
#include "ui_kvipv4subnets.h"

TfkvIPv4Subnets::TfkvIPv4Subnets(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4Subnets>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
}

TfkvIPv4Subnets::~TfkvIPv4Subnets() = default;
